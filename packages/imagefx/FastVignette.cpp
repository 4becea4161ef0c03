/*
 * Registers the vignette's class with its centre as a field.
 */
#include "packages/imagefx/FastVignette.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(FastVignette) { c.field("center", &FastVignette::center); }
