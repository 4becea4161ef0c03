#pragma once
#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

// Text shown in the 3D scene. A change of text made by code on a live component is written to the
// trace as kind "text": "PATH = TEXT" (line breaks written as "\n").
//
// Fields: text, color (white), fontSize (0: the font's own).
class TextMesh : public Component {
public:
    static void describe(ClassBuilder<TextMesh>& c);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }

private:
    std::string text_;
    Color color_ = Color::white();
    int fontSize_ = 0;
};

}  // namespace engine
