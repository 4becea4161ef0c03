#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class Runtime;

enum class LoadMode { Single, Additive };

struct SceneInfo {
    SceneId id = kNoScene;
    std::string name;
    int buildIndex = -1;
};

// An asynchronous load. While activation is held the load waits (progress 0.9); once released it
// is carried out at the end of that frame.
class AsyncLoad {
public:
    bool allowSceneActivation = true;
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.9f; }

private:
    friend class SceneManager;
    bool done_ = false;
};

// The open scenes and the requests to change them. Every request is carried out at the end of the
// frame, in the order made, so code after a request still runs in the old scene.
class SceneManager {
public:
    explicit SceneManager(Runtime& runtime);

    void loadScene(int buildIndex, LoadMode mode = LoadMode::Single);
    void loadScene(std::string_view name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<AsyncLoad> loadSceneAsync(int buildIndex, LoadMode mode = LoadMode::Single);
    std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    void reloadActiveScene();

    const SceneInfo& activeScene() const;
    SceneId activeSceneId() const { return activeScene().id; }
    const std::vector<SceneInfo>& loadedScenes() const { return loaded_; }
    int sceneCountInBuild() const;
    bool hasPendingLoads() const { return !requests_.empty(); }

    // Carries out the requests now (the frame's end; tests may call it before the first frame).
    void processRequests();
    // Builds a template of the build by name (kept by the Runtime).
    SceneObject* buildTemplate(std::string_view name);

private:
    struct Request {
        int buildIndex;
        LoadMode mode;
        std::shared_ptr<AsyncLoad> async;
    };
    int resolve(std::string_view name);
    bool checkIndex(int buildIndex);
    void perform(const Request& r);

    Runtime& runtime_;
    std::vector<SceneInfo> loaded_;
    std::size_t active_ = 0;
    std::vector<Request> requests_;
    SceneId nextId_ = 1;
};

}  // namespace engine
