#pragma once
#include "gameplay/actors/MonsterBase.h"

// The claw monster of the Egypt chain: it chases within its radius on the bool "Run", attacks with
// "ClawsAttackRightForward" and takes 0.03 of its bar per shot. Its death moves the chain on and
// hides the bar; the body stays where it fell.
class MonstrAction2 : public MonsterBase {
public:
    static const Kind kKind;

    MonstrAction2() : MonsterBase(kKind) {}

protected:
    void died() override;
};
