/*
 * Schedules its object's removal once, at start, with the delay set by then.
 */
#include "gameplay/world/Destroy_Time.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"

void Destroy_Time::start() { runtime().destroy(object(), Destroy_MyTime); }

ENGINE_CLASS(Destroy_Time) { c.field("Destroy_MyTime", &Destroy_Time::Destroy_MyTime); }
