#pragma once
#include <string>

#include "engine/core/CachedPart.h"
#include "engine/core/Component.h"

class WalkerCharacter;

// Traffic and vehicle package: the player's control of the on-foot character on the same object.
// Each frame it turns the two move axes into a walk along the world's x (sideways) and z (ahead).
class WalkerUserControl : public engine::Component {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";

protected:
    void update() override;

private:
    engine::CachedPart<WalkerCharacter> character_;
};
