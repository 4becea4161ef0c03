#pragma once
#include <string>

#include "engine/core/Component.h"

// A trigger that adds the scene named `level` to the running ones, asynchronously, the first time the
// player's car (tagged "Player") enters it after the component started; a reload of its scene arms
// it again.
class AdditiveLoad : public engine::Component {
public:
    std::string level;

    void onTriggerEnter(engine::Collider& other) override;
    bool loaded() const { return loaded_; }

protected:
    void start() override;

private:
    bool loaded_ = false;
};
