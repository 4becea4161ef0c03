#pragma once

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

// The notice-then-ad cycle of the timed ad notices: a first notice some seconds into the scene,
// shown for a while; when it hides, an interstitial is asked for (skipped while "noAds" is
// stored) and the next notice follows. Each notice keeps its own timings and its own operations.
struct AdNoticeCycle {
    double firstNotice;
    double shown;
    double between;  // from a notice's end to the next notice
    // While "noAds" is stored: true, the notices never start; false, they still show.
    bool noAdsStopsNotices;
    const char* showOperation;  // the component's operation that shows the notice
    const char* hideOperation;  // ... and the one that hides it
};

namespace adnotice {

// From the component's start: schedules the first notice.
void begin(engine::Component& owner, const AdNoticeCycle& cycle);
// Shows the notice and schedules its end.
void show(engine::Component& owner, engine::SceneObject& notice, const AdNoticeCycle& cycle);
// Hides the notice, schedules the next one and asks for an interstitial unless "noAds" is stored.
void hide(engine::Component& owner, engine::SceneObject& notice, const AdNoticeCycle& cycle);

}  // namespace adnotice
