#pragma once
#include <memory>

namespace engine {

class Component;
class Log;
class ObjectTable;
class Scheduler;
class SceneObject;
class Time;
class Transform;

// What objects and components reach of the game that runs them: the object table, the log, the
// clock, the scheduler and the lifecycle hooks. The Runtime implements it; core knows no more of it.
class ObjectHost {
public:
    virtual ObjectTable& objectTable() = 0;
    virtual Log& log() = 0;
    virtual Time& time() = 0;
    virtual Scheduler& scheduler() = 0;
    virtual void attachComponent(SceneObject& object, std::unique_ptr<Component> component, bool bringToLife) = 0;
    virtual void syncComponent(Component& component) = 0;
    virtual void hierarchyActiveChanged(SceneObject& root) = 0;
    // A watched transform, or a parent of one, moved (once until it is taken: Transform::clearMoved).
    virtual void transformMoved(Transform& moved) = 0;
    // A transform was moved under another parent (after its pose is set).
    virtual void transformReparented(Transform& /*moved*/) {}

protected:
    ~ObjectHost() = default;
};

}  // namespace engine
