#pragma once
#include "gameplay/world/AutoUdar.h"

// The knock-over prop of the race roads: the race opponent knocks it over besides a vehicle.
class AutoUdar1 : public AutoUdar {
protected:
    const char* secondTag() const override { return "RacingCar"; }
};
