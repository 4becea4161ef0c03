#pragma once
#include <string>

#include "engine/core/Component.h"

// Stand-in for the rich-text UI label: a text with inline markup, shown while the component is
// enabled on an active object. Headless nothing is drawn, so it is its text and its enabled flag.
//
// Fields: text.
class RichText : public engine::Component {
public:
    std::string text;

    bool shown() const { return isActiveAndEnabled(); }
};
