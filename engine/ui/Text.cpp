/*
 * Registers the label's fields and traces text changes made by code.
 */
#include "engine/ui/Text.h"

#include <utility>

#include "engine/runtime/Runtime.h"

namespace engine {

void Text::describe(ClassBuilder<Text>& c) {
    c.base<Graphic>()
        .field("text", &Text::text_)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment);
}

ENGINE_CLASS(Text) { Text::describe(c); }

// The colour member belongs to Graphic, so the label's dark grey default is assigned here.
Text::Text() { color = Color(0.196f, 0.196f, 0.196f, 1.0f); }

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // The text is already stored, so a label that is not live still changes and only the trace is
    // skipped.
    if (!isActiveAndEnabled() || !runtime().trace().active()) return;
    std::string line = object().path() + " = ";
    for (char ch : text_) {
        if (ch == '\n')
            line += "\\n";
        else
            line += ch;
    }
    runtime().trace().emit("text", line);
}

}  // namespace engine
