#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/play/PlayCommands.h"

using namespace engine;

namespace {

// The forms in the first cell of every table row of docs/play-scripts.md: "`wait S`",
// "`press PATH` / `release PATH`", ... with "\|" read as "|".
std::vector<std::string> documentedForms() {
    std::ifstream in(std::string(CITYGAME_SOURCE_DIR) + "/docs/play-scripts.md");
    EXPECT_TRUE(in) << "docs/play-scripts.md is missing";
    std::vector<std::string> forms;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("| `", 0) != 0) continue;
        std::string cell;
        for (std::size_t i = 2; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|') {
                cell += '|';
                ++i;
            } else if (line[i] == '|') {
                break;
            } else {
                cell += line[i];
            }
        }
        for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
            std::size_t close = cell.find('`', open + 1);
            if (close == std::string::npos) break;
            forms.push_back(cell.substr(open + 1, close - open - 1));
            open = close + 1;
        }
    }
    return forms;
}

PlayWords wordsOf(const std::string& form) {
    PlayWords words;
    std::istringstream in(form);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

// The commands page and the runner agree: every command the game registers (the engine's and the
// packages') has a row, and every form a row shows is a command the game knows.
TEST(PlayScriptsDoc, EveryCommandIsDocumentedAndEveryDocumentedOneExists) {
    std::vector<std::string> forms = documentedForms();
    ASSERT_FALSE(forms.empty());
    std::set<std::string> documented;
    for (const std::string& form : forms) {
        const PlayCommand* c = PlayCommands::find(wordsOf(form));
        EXPECT_NE(c, nullptr) << "documented but not a command: " << form;
        if (c) documented.insert(c->name);
    }
    for (const PlayCommand* c : PlayCommands::all())
        EXPECT_TRUE(documented.count(c->name)) << "a command the page does not show: " << c->usage;
}
