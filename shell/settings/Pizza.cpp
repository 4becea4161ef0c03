/*
 * Reads the stored progress once at start and, past the threshold, runs the same swap that the
 * scene can also call as Button_save.
 */
#include "shell/settings/Pizza.h"

#include "engine/core/ClassRegistry.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"

void Pizza::start() {
    // A missing key reads as 0; 6 still keeps Button1, while 7 swaps.
    if (runtime().prefs().getInt(kClubProgressKey, 0) > kSwitchAbove) Button_save();
}

// A button the scene left unset is skipped quietly.
void Pizza::Button_save() {
    if (engine::SceneObject* first = Button1.get()) first->setActive(false);
    if (engine::SceneObject* second = Button2.get()) second->setActive(true);
}

void Pizza::Clear_Save() { runtime().prefs().deleteAll(); }

ENGINE_CLASS(Pizza) {
    c.field("Button1", &Pizza::Button1)
        .field("Button2", &Pizza::Button2)
        .op("Button_save", &Pizza::Button_save)
        .op("Clear_Save", &Pizza::Clear_Save);
}
