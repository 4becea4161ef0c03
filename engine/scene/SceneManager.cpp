/*
 * Queues scene loads and carries them out later, in the order asked. The load calls only check
 * that the scene is in the build and append a request; processRequests takes requests from the
 * front and perform swaps or adds the scene, builds it and brings its components to life. An
 * asynchronous request shares its AsyncLoad with the caller, who can hold it back and see when it
 * is done.
 */
#include "engine/scene/SceneManager.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {

SceneManager::SceneManager(Runtime& runtime) : runtime_(runtime) {
    // Until the first load, objects made by code live in an untitled scene.
    loaded_.push_back({nextId_++, "", -1});
}

int SceneManager::sceneCountInBuild() const { return runtime_.content().sceneCount(); }

bool SceneManager::checkIndex(int buildIndex) {
    if (buildIndex >= 0 && buildIndex < sceneCountInBuild()) return true;
    runtime_.log().error("scene with build index " + std::to_string(buildIndex) +
                         " cannot be loaded: it is not in the build");
    return false;
}

// Gives a negative index, after logging, when the build has no such scene; callers then queue
// nothing.
int SceneManager::resolve(std::string_view name) {
    int index = runtime_.content().indexOf(name);
    if (index < 0)
        runtime_.log().error("scene '" + std::string(name) + "' cannot be loaded: it is not in the build");
    return index;
}

void SceneManager::loadScene(int buildIndex, LoadMode mode) {
    if (checkIndex(buildIndex)) requests_.push_back({buildIndex, mode, nullptr});
}

void SceneManager::loadScene(std::string_view name, LoadMode mode) {
    int index = resolve(name);
    if (index >= 0) requests_.push_back({index, mode, nullptr});
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(int buildIndex, LoadMode mode) {
    if (!checkIndex(buildIndex)) return nullptr;
    auto op = std::make_shared<AsyncLoad>();
    // The caller holds the same object, so it can clear allowSceneActivation until this request's
    // turn comes.
    requests_.push_back({buildIndex, mode, op});
    return op;
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(std::string_view name, LoadMode mode) {
    int index = resolve(name);
    if (index < 0) return nullptr;
    auto op = std::make_shared<AsyncLoad>();
    requests_.push_back({index, mode, op});
    return op;
}

void SceneManager::reloadActiveScene() {
    const SceneInfo& s = activeScene();
    if (s.buildIndex < 0) {
        runtime_.log().error("the active scene is not in the build and cannot be reloaded");
        return;
    }
    // The index is taken now: with A active, loading B and then calling this opens B and
    // afterwards A again.
    requests_.push_back({s.buildIndex, LoadMode::Single, nullptr});
}

const SceneInfo& SceneManager::activeScene() const {
    static const SceneInfo none;
    return active_ < loaded_.size() ? loaded_[active_] : none;
}

void SceneManager::processRequests() {
    // Loads asked for while these run (in awake, onEnable, onDestroy ...) wait for the next call.
    const std::size_t asked = requests_.size();
    std::size_t done = 0;
    for (; done < asked; ++done) {
        const Request& r = requests_[done];
        // With three requests and the second held, the first is performed and erased and two
        // remain queued.
        if (r.async && !r.async->allowSceneActivation) break;  // held: later loads wait behind it
        // A copy, because hooks run by perform may append to requests_ and move its elements,
        // leaving r dangling.
        Request copy = r;
        perform(copy);
        if (copy.async) copy.async->done_ = true;
    }
    // Erases just the requests carried out; those added meanwhile sit behind them and stay.
    requests_.erase(requests_.begin(), requests_.begin() + static_cast<std::ptrdiff_t>(done));
}

void SceneManager::perform(const Request& r) {
    Content& content = runtime_.content();
    SceneInfo info{nextId_++, content.sceneName(r.buildIndex), r.buildIndex};
    // The new scene is open (and active) before the old ones go, so whatever their onDestroy makes
    // belongs to it.
    std::vector<SceneInfo> old;
    // The swap empties loaded_, so the new scene becomes its sole entry, at index 0. An additive
    // load leaves active_ alone unless no scene was open.
    if (r.mode == LoadMode::Single) old.swap(loaded_);
    loaded_.push_back(info);
    if (r.mode == LoadMode::Single || loaded_.size() == 1) active_ = loaded_.size() - 1;
    for (const SceneInfo& s : old) runtime_.destroyScene(s.id);
    SceneBuilder builder(runtime_, content.sceneFile(r.buildIndex), info.id);
    // Without a description the scene is still open, but empty.
    if (const Value* d = content.sceneDescription(r.buildIndex)) builder.buildScene(*d);
    runtime_.trace().emit("scene", "loaded " + info.name + " (index " + std::to_string(info.buildIndex) + ")");
    // Comes last, so hooks find the whole scene built and its fields read.
    runtime_.bringToLife(builder.born());
}

// Builds into kTemplateScene and does not bring the components to life. An unknown name gives
// nullptr.
SceneObject* SceneManager::buildTemplate(std::string_view name) {
    std::string file;
    const Value* d = runtime_.content().templateDescription(name, &file);
    if (!d) return nullptr;
    SceneBuilder builder(runtime_, file, kTemplateScene);
    return builder.buildObject(*d);
}

}  // namespace engine
