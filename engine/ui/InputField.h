#pragma once
#include <string>
#include <string_view>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// A one-line text entry. Fields: text, characterLimit (0: none), interactable, onValueChanged,
// onEndEdit.
//
// The limit counts characters (UTF-8 code points, not bytes); a longer text is cut to it,
// whether it is set, typed or read from content (content is cut when the field wakes).
// onValueChanged is raised with the new text whenever the text changes; onEndEdit with the text
// when the player finishes editing.
class InputField : public Component {
public:
    static void describe(ClassBuilder<InputField>& c);

    const std::string& text() const { return text_; }
    // Sets the text from code, interactable or not; raises onValueChanged when it changed.
    void setText(std::string text);
    int characterLimit() const { return characterLimit_; }
    // A negative limit counts as none; the current text is cut to a new limit.
    void setCharacterLimit(int limit);

    // The player at the keyboard: typing appends to the text, submitting ends the edit. Both
    // need a live, interactable field that is drawn (no disabled canvas above it), and
    // otherwise do nothing.
    void type(std::string_view typed);
    void submit();

    bool interactable = true;
    EventOf<std::string> onValueChanged;
    EventOf<std::string> onEndEdit;

protected:
    void awake() override;

private:
    std::string limited(std::string text) const;

    std::string text_;
    int characterLimit_ = 0;
};

}  // namespace engine
