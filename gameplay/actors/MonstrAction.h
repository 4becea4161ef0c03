#pragma once
#include "gameplay/actors/MonsterBase.h"

// The big green tongue monster of the Egypt chain: it chases only strictly within its radius, runs
// on the bool "Run", attacks with "TongueAttack" and takes 0.03 of its bar per shot. Its death hides
// the bar and opens the green-monster doors through the chain; the body stays where it fell.
class MonstrAction : public MonsterBase {
public:
    static const Kind kKind;

    MonstrAction() : MonsterBase(kKind) {}

protected:
    void died() override;
};
