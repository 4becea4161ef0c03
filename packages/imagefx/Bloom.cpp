/*
 * Registers the component's class, with no fields to expose.
 */
#include "packages/imagefx/Bloom.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(Bloom) {}
