#pragma once
#include "gameplay/actors/MonsterBase.h"

// A spider with no mission role: it chases and attacks like the others from 2.5 m, takes a
// twentieth of its bar per shot, drops no first-aid kit and is gone 3 s after its death.
class MonstrSpider : public MonsterBase {
public:
    static const Kind kKind;

    MonstrSpider() : MonsterBase(kKind) {}

protected:
    void died() override;
};
