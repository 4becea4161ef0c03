#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Runtime;
class SceneObject;
class Text;
}  // namespace engine

// The pirate item, collected twice on the Egypt road: the first pickup moves it to its second
// place, the second ends with the counter at "2/2" and the item's trigger off. Each pickup shows
// its animation for a while with the model hidden.
class Items : public engine::Component {
public:
    struct Shared {
        engine::Handle<Items> instance;  // the item created last
    };
    static engine::Handle<Items>& instance(engine::Runtime& runtime);

    engine::Handle<engine::SceneObject> PirateItem_Anim;
    engine::Handle<engine::SceneObject> PirateItem_Object;
    engine::Handle<engine::SceneObject> Rotate_PirateItem_Object;
    engine::Handle<engine::Text> ItemText;
    int PiratItem_number = 0;

    // Its own delayed calls; the first two also put the item straight into its final state when
    // the Egypt chain restores a checkpoint.
    void itemfalse();
    void itemfalse_2();
    void itemTrue();

    void onTriggerEnter(engine::Collider& other) override;

protected:
    void awake() override;

private:
    bool showModel(bool shown);
    bool showAnim(bool shown);
    bool setCount(const char* text);
};
