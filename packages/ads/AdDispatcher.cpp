/*
 * Calls the running game's ad network from its own frame update and keeps no state itself.
 */
#include "packages/ads/AdDispatcher.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "packages/ads/AdNetwork.h"

namespace ads {

void AdDispatcher::update() { AdNetwork::of(runtime()).deliver(); }

}  // namespace ads

ENGINE_CLASS_NAMED(ads::AdDispatcher, AdDispatcher, "AdDispatcher") {}
