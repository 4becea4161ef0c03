/*
 * Schedules its object's destruction on waking; zero, negative or NaN seconds mean no delay.
 */
#include "gameplay/actors/ShotLifetime.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"

void ShotLifetime::awake() { runtime().destroy(object(), seconds > 0.0f ? seconds : 0.0); }

ENGINE_CLASS(ShotLifetime) { c.field("seconds", &ShotLifetime::seconds); }
