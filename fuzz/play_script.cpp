// Fuzzes the play-script reader: the input is read as a script, and every line's command looked up and
// its words checked as before a run.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/play/PlayCommands.h"
#include "engine/play/PlayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::PlayScript script;
    std::string error;
    if (!engine::PlayScript::parse(text, "fuzzed.play", script, error)) return 0;
    for (const engine::PlayLine& line : script.lines())
        if (const engine::PlayCommand* command = engine::PlayCommands::find(line.words))
            if (command->check) command->check(line.words);
    return 0;
}
