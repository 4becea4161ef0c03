/*
 * Stores the text of a component and traces a change of it when the component is live.
 */
#include "engine/render/TextMesh.h"

#include "engine/runtime/Runtime.h"

namespace engine {

void TextMesh::describe(ClassBuilder<TextMesh>& c) {
    c.field("text", &TextMesh::text_).field("color", &TextMesh::color_).field("fontSize", &TextMesh::fontSize_);
}

ENGINE_CLASS(TextMesh) { TextMesh::describe(c); }

void TextMesh::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // The text is already stored, so a hidden component takes it too, without a trace line.
    if (!isActiveAndEnabled() || !runtime().trace().active()) return;
    std::string line = object().path() + " = ";
    for (char ch : text_) line += ch == '\n' ? std::string("\\n") : std::string(1, ch);
    runtime().trace().emit("text", line);
}

}  // namespace engine
