#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAlignment.h"

namespace engine {

// A UI text label. Fields: text, fontSize, color, alignment.
//
// Texts changed by code on a live label go to the trace as kind "text", "PATH = TEXT" (a line
// break shows as "\n"), so that a run reads as what the player was shown. Texts from content, and
// changes made while the label is not live, are not traced; setting the same text again is no change.
class Text : public Graphic {
public:
    static void describe(ClassBuilder<Text>& c);
    Text();

    const std::string& text() const { return text_; }
    void setText(std::string text);

    int fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;

private:
    std::string text_;
};

}  // namespace engine
