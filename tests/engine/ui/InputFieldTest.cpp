/*
 * Drives a text field as a player would, with type and submit, and as code would, with setText and
 * setCharacterLimit. The fixture's listeners write each event into one list, so the tests can
 * check the order of events as well as their text. A change event is raised only when the held
 * text really differs after the limit has been applied.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"

using namespace engine;

namespace {

// A name entry that records every event it raises.
struct NameEntry : ::testing::Test {
    Runtime rt;
    InputField* field = nullptr;
    std::vector<std::string> events;
    NameEntry() {
        field = rt.createObject("Input").addComponent<InputField>();
        field->onValueChanged.addListener([this](std::string s) { events.push_back("changed " + s); });
        field->onEndEdit.addListener([this](std::string s) { events.push_back("end " + s); });
    }
};

}  // namespace

TEST_F(NameEntry, TheLimitCutsLongerTexts) {
    struct Case {
        int limit;
        const char* given;
        const char* held;
    };
    // The limit applies from 1 up; 0 and below mean none. In UTF-8 each Cyrillic letter here takes
    // two bytes and the euro sign three, so a cut by bytes would split a character.
    const Case cases[] = {
        {0, "no limit at all", "no limit at all"},
        {-3, "negative is none", "negative is none"},
        {3, "abcdef", "abc"},
        {3, "ab", "ab"},
        {3, "Привет", "При"},       // characters, not bytes
        {2, "a€b", "a€"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        field->setCharacterLimit(c.limit);
        field->setText(c.given);
        EXPECT_EQ(field->text(), c.held);
        // Leaves nothing for the next case's limit to cut.
        field->setText("");
    }
}

TEST_F(NameEntry, TypingAppendsAndRaisesOnValueChangedOnlyOnChange) {
    field->setCharacterLimit(5);
    field->type("Ar");
    field->type("am");
    field->type("is!!");  // cut to "Arami"
    field->type("x");     // full: no change, no event
    // Setting the text already held raises nothing either.
    field->setText("Arami");
    EXPECT_EQ(field->text(), "Arami");
    EXPECT_EQ(events, (std::vector<std::string>{"changed Ar", "changed Aram", "changed Arami"}));
}

TEST_F(NameEntry, SubmitRaisesOnEndEditWithTheText) {
    field->type("Nina");
    field->submit();
    EXPECT_EQ(events, (std::vector<std::string>{"changed Nina", "end Nina"}));
}

TEST_F(NameEntry, ALowerLimitCutsTheCurrentText) {
    field->setText("Samvel");
    field->setCharacterLimit(3);
    // Lowering the limit cuts at once, without waiting for the next edit, and the cut counts as a
    // change.
    EXPECT_EQ(field->text(), "Sam");
    EXPECT_EQ(events, (std::vector<std::string>{"changed Samvel", "changed Sam"}));
}

TEST_F(NameEntry, ThePlayerCannotEditAFieldThatIsNotInteractableHiddenOrUndrawn) {
    field->interactable = false;
    field->type("a");
    field->submit();
    // Each block is lifted before the next is set, so each attempt meets one obstacle only.
    field->interactable = true;
    field->object().setActive(false);
    field->type("b");
    field->submit();
    field->object().setActive(true);
    Canvas* canvas = field->object().addComponent<Canvas>();
    canvas->setEnabled(false);
    field->type("c");
    field->submit();
    EXPECT_TRUE(events.empty());
    // The canvas is still disabled here: the block applies to typing and submitting, not to
    // setText.
    field->setText("from code");
    EXPECT_EQ(field->text(), "from code") << "code may still set the text";
    EXPECT_EQ(events, (std::vector<std::string>{"changed from code"}));
}
