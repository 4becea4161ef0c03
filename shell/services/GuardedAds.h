#pragma once

namespace engine {
class Runtime;
}

// The requests a scene makes of the ad manager unless "noAds" is stored. Without a manager
// they cost only the ad.
namespace guardedads {

void interstitial(engine::Runtime& runtime);
void banner(engine::Runtime& runtime);

}  // namespace guardedads
