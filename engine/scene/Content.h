#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

class Log;

// The demo build on disk (or made by a test): the build list of scenes, templates and resources,
// read from JSON files into the engine's own Value trees. Every scene of the build list and every
// template is read when the build is opened, so a missing or broken file is a content error from the
// start, named. Resources are read then too, but a broken one is reported only when first asked for
// (as if it were read then): an unused one costs nothing but its reading. Files are kept once read.
//
//   content/build.json      {"scenes": [{"name": "Menu", "file": "scenes/menu.json"}, ...],
//                            "tour": "plays/tour.play"}
//   content/templates/N.json  one object tree, found by the name N
//   content/resources/N.json  a resource description, found by the name N
class Content {
public:
    Content(std::string directory, Log& log);

    const std::string& directory() const { return directory_; }
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    // -1 when the name is not in the build.
    int indexOf(std::string_view sceneName) const;
    const std::string& sceneName(int index) const;
    const std::string& sceneFile(int index) const;
    // The scene's description, or nullptr (a load error is logged once) when it cannot be read.
    const Value* sceneDescription(int index);
    const Value* templateDescription(std::string_view name, std::string* file = nullptr);
    const Value* resource(std::string_view name);
    // The play script that the build names as its tour, as a path ("" when none).
    std::string tourPath() const;

    // For tests and tools: scenes and templates given as JSON text.
    void addScene(std::string name, std::string_view json);
    void addTemplate(std::string name, std::string_view json);
    void addResource(std::string name, std::string_view json);

    // Every content error logged so far (the runner fails a run that had any).
    int errorCount() const { return errors_; }
    void reportError(const std::string& message);

private:
    struct Entry {
        std::string name;
        std::string file;
        std::optional<Value> value;
        bool failed = false;
        std::string unreported;  // why reading failed, held until the entry is first asked for
    };
    // Reads the entry's file once; a failure is reported, or held in the entry when asked to.
    const Value* load(Entry& entry, bool holdError = false);
    // An entry added from code, labelled FILE in its errors; a text that is no JSON is reported.
    Entry entryFromCode(std::string name, std::string file, std::string_view json);
    void readBuildList();
    std::vector<std::string> jsonNamesIn(const char* folder) const;
    void readEveryFile();

    std::string directory_;
    Log& log_;
    std::vector<Entry> scenes_;
    std::map<std::string, Entry, std::less<>> templates_;
    std::map<std::string, Entry, std::less<>> resources_;
    std::string tour_;
    int errors_ = 0;
};

// Lists and records in content nest at most this deep; deeper text is refused as a content error.
constexpr int kMaxJsonDepth = 256;

// Parses JSON text into a Value; on failure (nesting deeper than kMaxJsonDepth too) returns nullopt and
// sets the message.
std::optional<Value> parseJson(std::string_view text, std::string& error);

}  // namespace engine
