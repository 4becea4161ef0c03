#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAlignment.h"

namespace engine {

class Runtime;

// How an immediate-mode label is drawn. A font size of 0 is the default size.
struct GuiStyle {
    int fontSize = 0;
    Color textColor = Color::white();
    TextAlignment alignment = TextAlignment::UpperLeft;
};

struct GuiLabel {
    Rect rect;
    std::string text;
    GuiStyle style;
};

// The immediate-mode GUI: components draw from their onGUI hook, every frame anew. Nothing is
// shown; what a frame drew is kept so that tests and the runner can read it.
class Gui {
public:
    static void label(Runtime& runtime, const Rect& rect, std::string text, const GuiStyle& style = {});
    // The labels of the latest frame's GUI pass, in drawing order; empty when it drew none.
    static const std::vector<GuiLabel>& labels(Runtime& runtime);

private:
    struct Frame {
        std::uint64_t frame = 0;
        std::vector<GuiLabel> labels;
    };
    static Frame& current(Runtime& runtime);
};

}  // namespace engine
