#include "engine/ui/Gui.h"

#include <utility>

#include "engine/runtime/Runtime.h"

namespace engine {

// Each frame's GUI pass starts a fresh list: labels are stamped with the frame that drew them.
Gui::Frame& Gui::current(Runtime& runtime) {
    Frame& f = runtime.shared<Frame>();
    std::uint64_t now = runtime.time().frameCount();
    if (f.frame != now) {
        f.frame = now;
        f.labels.clear();
    }
    return f;
}

void Gui::label(Runtime& runtime, const Rect& rect, std::string text, const GuiStyle& style) {
    current(runtime).labels.push_back({rect, std::move(text), style});
}

const std::vector<GuiLabel>& Gui::labels(Runtime& runtime) { return current(runtime).labels; }

}  // namespace engine
