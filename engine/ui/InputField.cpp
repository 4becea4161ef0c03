/*
 * Keeps a text entry within its character limit and raises its events. Code and typing both go
 * through setText, which cuts, compares, stores and then notifies. awake cuts the content text
 * directly, so waking raises no event.
 */
#include "engine/ui/InputField.h"

#include <cstddef>
#include <utility>

#include "engine/ui/Canvas.h"

namespace engine {

void InputField::describe(ClassBuilder<InputField>& c) {
    c.field("text", &InputField::text_)
        .field("characterLimit", &InputField::characterLimit_)
        .field("interactable", &InputField::interactable)
        .field("onValueChanged", &InputField::onValueChanged)
        .field("onEndEdit", &InputField::onEndEdit);
}

ENGINE_CLASS(InputField) { InputField::describe(c); }

namespace {

// Byte length of the first `limit` code points of a UTF-8 text.
std::size_t prefixBytes(const std::string& text, int limit) {
    int points = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool startsPoint = (static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u;
        // With limit 2, the bytes 61 C3 A9 62 ("aéb") return 3, the start of the third code point,
        // so the two-byte é is kept whole.
        if (startsPoint && points++ == limit) return i;
    }
    return text.size();
}

}  // namespace

std::string InputField::limited(std::string text) const {
    if (characterLimit_ > 0) text.resize(prefixBytes(text, characterLimit_));
    return text;
}

void InputField::setText(std::string text) {
    text = limited(std::move(text));
    // Compared after the cut, so typing into a full field changes nothing and raises no event.
    if (text == text_) return;
    text_ = std::move(text);
    onValueChanged.invoke(text_);
}

void InputField::setCharacterLimit(int limit) {
    characterLimit_ = limit > 0 ? limit : 0;
    setText(text_);
}

void InputField::type(std::string_view typed) {
    if (!interactable || !isActiveAndEnabled() || !Canvas::drawn(object())) return;
    setText(text_ + std::string(typed));
}

void InputField::submit() {
    if (!interactable || !isActiveAndEnabled() || !Canvas::drawn(object())) return;
    onEndEdit.invoke(text_);
}

void InputField::awake() {
    // Content fills the member without passing through setCharacterLimit, so a negative limit is
    // brought to 0 here.
    if (characterLimit_ < 0) characterLimit_ = 0;
    text_ = limited(std::move(text_));
}

}  // namespace engine
