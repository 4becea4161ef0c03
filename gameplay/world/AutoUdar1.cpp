/*
 * Registers the variant with AutoUdar as its base, adding no fields.
 */
#include "gameplay/world/AutoUdar1.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(AutoUdar1) { c.base<AutoUdar>(); }
