/*
 * Checks how play commands are registered, looked up, run and listed in the help, using two sample
 * commands in a table separate from the process-wide one. A script run through
 * playWithTestCommands finds its commands in that table, which also knows the engine's commands.
 * The remaining tests look at the tables directly: which names are refused, which name wins when
 * several fit, and where each command stands in the help text.
 */
#include "engine/play/PlayCommands.h"

#include "engine/play/PlayFixture.h"
#include "engine/play/PlaySession.h"

using namespace engine;
using enginetest::journal;
using enginetest::PlayTest;
using enginetest::Probe;

namespace {

// Commands a package would add next to its code: a plain one, and a longer name beside it that
// checks its line and runs a frame. They go in a table of the tests' own, beside the engine's.
PlayCommandTable& testCommands() {
    // Both statics are set up on the first call and shared by the tests in this process. Adding
    // the commands on each call would fail the second time, because their names would be taken
    // already.
    static PlayCommandTable table;
    static const bool added = [] {
        bool ok = table.add(PlayCommands::simple(
            "echo",
            [](Runtime& rt, const PlayWords& words) -> PlayFailure {
                // The words include the command's own name, so words[0] is "echo" and a bare
                // "echo" has size 1. The arguments start at index 1.
                if (words.size() < 2) return std::string("nothing to say");
                for (std::size_t i = 1; i < words.size(); ++i) rt.log().log(words[i]);
                return std::nullopt;
            },
            "echo WORD...", "logs each word"));
        // Using &= on the result still makes this call when the first add has failed, so both
        // commands are tried.
        ok &= table.add(PlayCommand{
            "echo ping", "echo ping LABEL", "pings the probe labelled LABEL, then runs a frame",
            [](const PlayWords& words) -> PlayFailure {
                // This check sees the words without a session. "echo ping menu" is three words and
                // passes; "echo ping a b" is four, and the returned text becomes a bad script
                // report with the usage added.
                return words.size() == 3 ? PlayFailure() : std::string("one label");
            },
            [](PlaySession& s, const PlayWords& words) -> PlayFailure {
                for (Probe* p : s.runtime().findObjectsOfType<Probe>())
                    if (p->label == words[2]) {
                        p->Ping();
                        // The command runs a frame itself, which is why the script below counts
                        // one frame although it has no wait.
                        s.advance(1);
                        return std::nullopt;
                    }
                return "found no probe " + words[2];
            }});
        return ok;
    }();
    EXPECT_TRUE(added);
    return table;
}

PlayResult playWithTestCommands(Runtime& rt, const std::string& script) {
    PlaySession session(rt);
    return runPlay(session, script, "t.play", testCommands());
}

}  // namespace

TEST_F(PlayTest, PackageCommandsRunBesideTheEngineOnes) {
    // The quoted "a b" is one word, so echo logs two lines, "a b" and "c". The last command must
    // go to "echo ping"; plain echo would log "ping" and "menu" and never reach the probe.
    PlayResult r = playWithTestCommands(
        rt, "echo \"a b\" c\nexpect log \"a b\"\nexpect log c\necho ping menu\nexpect error count 0");
    ASSERT_TRUE(r.passed()) << r.message;
    EXPECT_TRUE(journal(rt).has("Ping menu")) << "the longer name wins";
    EXPECT_EQ(r.frames, 1);
}

TEST_F(PlayTest, PackageCommandsReportLikeTheEngineOnes) {
    EXPECT_EQ(playWithTestCommands(rt, "echo ping nobody").message, "t.play:1: echo ping nobody: found no probe nobody");
    EXPECT_EQ(playWithTestCommands(rt, "echo").message, "t.play:1: echo: nothing to say");
    PlayResult bad = playWithTestCommands(rt, "echo ping a b");
    // Exit code 2 marks a script refused for its form, as opposed to a command that failed while
    // running.
    EXPECT_EQ(bad.exitCode(), 2);
    EXPECT_EQ(bad.message, "t.play:1: echo ping a b: one label (usage: echo ping LABEL)");
}

// Packages register their commands from static initialisers; a name claimed twice would leave one
// package's command silently unused.
TEST(PlayCommands, NoPackageClaimsANameAlreadyTaken) {
    EXPECT_EQ(PlayCommands::refusedNames(), std::vector<std::string>{});
}

// On a table of its own, so the process-wide one keeps no refusal behind.
TEST(PlayCommands, ANameIsTakenOnce) {
    auto nothing = [](Runtime&, const PlayWords&) -> PlayFailure { return std::nullopt; };
    PlayCommandTable table;
    EXPECT_TRUE(table.add(PlayCommands::simple("echo", nothing)));
    // The table has just been created and "wait" is refused all the same, so a new table already
    // holds the engine's names.
    EXPECT_FALSE(table.add(PlayCommands::simple("wait", nothing)));
    EXPECT_FALSE(table.add(PlayCommands::simple("echo", nothing)));
    // A command without a name and one without a function to run are refused as well, but they do
    // not appear in refusedNames(), which here lists just the two name clashes, in the order they
    // happened.
    EXPECT_FALSE(table.add(PlayCommands::simple("", nothing)));
    EXPECT_FALSE(table.add(PlayCommand{"never run", "", "", nullptr, nullptr}));
    EXPECT_EQ(table.find({"never", "run"}), nullptr);
    EXPECT_EQ(table.refusedNames(), (std::vector<std::string>{"wait", "echo"}));
    EXPECT_EQ(PlayCommands::refusedNames(), std::vector<std::string>{});
}

TEST(PlayCommands, LookUpTakesTheLongestName) {
    const PlayCommandTable& t = testCommands();
    ASSERT_NE(t.find({"echo", "ping", "x"}), nullptr);
    EXPECT_EQ(t.find({"echo", "ping", "x"})->name, "echo ping");
    // No command is called "echo pong", so the lookup falls back to the shorter name that fits and
    // leaves "pong" as an argument.
    EXPECT_EQ(t.find({"echo", "pong"})->name, "echo");
    EXPECT_EQ(PlayCommands::find({"echo", "pong"}), nullptr) << "the process-wide table has none of the tests'";
    EXPECT_EQ(PlayCommands::find({"expect", "no", "log", "x"})->name, "expect no log");
    // The start of a longer name is not a command: "expect" alone finds nothing, and neither does
    // an empty list of words.
    EXPECT_EQ(PlayCommands::find({"expect"}), nullptr);
    EXPECT_EQ(PlayCommands::find({}), nullptr);
}

TEST(PlayCommands, HelpListsEveryCommandWithItsUsage) {
    std::string help = testCommands().helpText();
    for (const PlayCommand* c : testCommands().all()) {
        // A usage may hold several forms, one per line, and the first is looked for. With a single
        // form find() gives npos and substr() takes the whole text.
        std::string firstForm = c->usage.substr(0, c->usage.find('\n'));
        EXPECT_NE(help.find("  " + firstForm + "\n"), std::string::npos) << c->name;
    }
    EXPECT_LT(help.find("  wait S\n  wait N frames\n"), help.find("Commands of the game's packages:"))
        << "the engine's own come first";
    EXPECT_NE(help.find("  echo ping LABEL\n      pings the probe labelled LABEL, then runs a frame\n"),
              std::string::npos);
    // find() gives npos, the largest value, for a missing text, and that would satisfy the
    // EXPECT_GT that follows. The entry must therefore be shown to exist first.
    ASSERT_NE(help.find("  echo WORD...\n"), std::string::npos);
    EXPECT_GT(help.find("  echo WORD...\n"), help.find("Commands of the game's packages:"));

    // The engine's expectations that live beside their classes are listed with the engine's.
    std::string game = PlayCommands::helpText();
    std::size_t packages = game.find("Commands of the game's packages:");
    ASSERT_NE(packages, std::string::npos);
    for (const char* engineOwn : {"  expect animator PATH state NAME\n", "  expect audio PATH", "  expect camera PATH"})
        EXPECT_LT(game.find(engineOwn), packages) << engineOwn << " is the engine's own";
    ASSERT_NE(game.find("  expect marker INDEX"), std::string::npos);
    EXPECT_GT(game.find("  expect marker INDEX"), packages);
}
