/*
 * Tests the parser alone, without a Runtime or scene. splitWords turns one line into words, and
 * parse turns a whole text into numbered command lines. Line numbers must stay those of the source
 * text, because error reports use them to point at a line.
 */
#include <gtest/gtest.h>

#include "engine/play/PlayScript.h"

using namespace engine;

namespace {

struct SplitCase {
    const char* line;
    PlayWords words;
};

class SplitWords : public testing::TestWithParam<SplitCase> {};

}  // namespace

TEST_P(SplitWords, KeepsQuotedWordsWholeAndDropsComments) {
    PlayWords words;
    std::string error;
    ASSERT_TRUE(PlayScript::splitWords(GetParam().line, words, error)) << error;
    EXPECT_EQ(words, GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SplitWords,
    testing::Values(SplitCase{"wait 0.5", {"wait", "0.5"}},
                    SplitCase{"  \twait   2 frames  \r", {"wait", "2", "frames"}},
                    SplitCase{R"(expect text Canvas/Label = "$ 150")", {"expect", "text", "Canvas/Label", "=", "$ 150"}},
                    SplitCase{R"(expect log "")", {"expect", "log", ""}},
                    SplitCase{R"(expect log "say \"hi\" \\o/")", {"expect", "log", R"(say "hi" \o/)"}},
                    SplitCase{R"(expect log "a\b")", {"expect", "log", R"(a\b)"}},
                    SplitCase{R"(expect text T = "one\ntwo" \n)", {"expect", "text", "T", "=", "one\ntwo", R"(\n)"}},
                    SplitCase{R"(call "Rove Divi"/Gate Probe.Ping)", {"call", "Rove Divi/Gate", "Probe.Ping"}},
                    SplitCase{"wait 1 # let the fade finish", {"wait", "1"}},
                    SplitCase{R"(expect text Score = "#1 # not a comment")", {"expect", "text", "Score", "=",
                                                                              "#1 # not a comment"}},
                    SplitCase{"click Canvas/Button#2", {"click", "Canvas/Button#2"}},
                    SplitCase{"# only a comment", {}}, SplitCase{"", {}}));

TEST(PlayScript, SkipsBlankLinesAndCommentsButKeepsLineNumbers) {
    PlayScript script;
    std::string error;
    ASSERT_TRUE(PlayScript::parse("# a tour\n\nwait 0.5\r\n   \n  click Start  # go\nexpect quit", "t.play",
                                  script, error))
        << error;
    ASSERT_EQ(script.lines().size(), 3u);
    EXPECT_EQ(script.lines()[0].number, 3);
    EXPECT_EQ(script.lines()[0].text, "wait 0.5");
    EXPECT_EQ(script.lines()[1].number, 5);
    EXPECT_EQ(script.lines()[1].text, "click Start") << "the comment is not part of the command";
    EXPECT_EQ(script.lines()[2].number, 6) << "the last line needs no line break";
    EXPECT_EQ(script.name(), "t.play");
}

TEST(PlayScript, UnterminatedQuoteNamesFileAndLine) {
    PlayScript script;
    std::string error;
    int line = 0;
    EXPECT_FALSE(PlayScript::parse("wait 1\n\nexpect log \"half\nwait 2\n", "plays/t.play", script, error, &line));
    EXPECT_EQ(error, "plays/t.play:3: unterminated quote");
    EXPECT_EQ(line, 3);
}
