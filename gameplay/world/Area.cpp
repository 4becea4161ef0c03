/*
 * Registers the area's two data fields by name, without behaviour.
 */
#include "gameplay/world/Area.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(Area) { c.field("name", &Area::name).field("isCreated", &Area::isCreated); }
