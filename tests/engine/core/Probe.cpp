/*
 * Registers Probe's five fields and three operations under string names, each tied to its member
 * by a member pointer.
 */
#include "engine/core/Probe.h"

#include "engine/core/ClassRegistry.h"

using enginetest::Probe;

ENGINE_CLASS(Probe) {
    c.field("label", &Probe::label)
        .field("count", &Probe::count)
        .field("other", &Probe::other)
        .field("peer", &Probe::peer)
        .field("recordFrames", &Probe::recordFrames)
        .op("Ping", &Probe::Ping)
        .op("PingWith", &Probe::PingWith)
        .op("HideSelf", &Probe::HideSelf);
}
