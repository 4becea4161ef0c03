/*
 * Registers the filter with an empty field list: it adds no data of its own to Component.
 */
#include "packages/imagefx/VintageFilter.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(VintageFilter) {}
