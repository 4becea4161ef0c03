/*
 * Turns the JSON files of a build into Value trees and keeps them, one Entry per scene, template
 * or resource. The constructor reads the build list and then the files, and later look-ups go
 * through load(), which gives the kept tree or nullptr. Parsing passes through parseJson(), which
 * limits the nesting and then converts the library's tree with fromJson(). Errors are logged and
 * counted in reportError(); those of resources read at the start wait in their entry until it is
 * asked for.
 */
#include "engine/scene/Content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

Value fromJson(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null: return Value();
        case nlohmann::json::value_t::boolean: return Value(j.get<bool>());
        case nlohmann::json::value_t::number_integer: return Value(j.get<std::int64_t>());
        // The parser gives non-negative integers as unsigned, so a plain 5 arrives here and -5 in
        // the case above. Values up to INT64_MAX stay integers; 9223372036854775808, one more,
        // becomes a double instead of wrapping to a negative number.
        case nlohmann::json::value_t::number_unsigned: {
            auto u = j.get<std::uint64_t>();
            return u > static_cast<std::uint64_t>(INT64_MAX) ? Value(static_cast<double>(u))
                                                             : Value(static_cast<std::int64_t>(u));
        }
        case nlohmann::json::value_t::number_float: return Value(j.get<double>());
        case nlohmann::json::value_t::string: return Value(j.get<std::string>());
        case nlohmann::json::value_t::array: {
            ValueList l;
            for (const auto& item : j) l.push_back(fromJson(item));
            return Value(std::move(l));
        }
        case nlohmann::json::value_t::object: {
            // {"ref": path, "component": name}, {"template": name} and {"resource": name} are references.
            auto only = [&](std::initializer_list<const char*> keys) {
                // Counts how many of the given keys are present; equal to the size means there are
                // no others. {"ref": "A", "component": "B"} gives 2 of 2 and is a reference, while
                // {"ref": "A", "x": 1} gives 1 of 2 and stays a plain record.
                std::size_t n = 0;
                for (const char* k : keys) n += j.contains(k) ? 1 : 0;
                return n == j.size();
            };
            if (j.contains("ref") && j["ref"].is_string() && only({"ref", "component"})) {
                ValueRef r;
                r.path = j["ref"].get<std::string>();
                if (j.contains("component") && j["component"].is_string()) r.component = j["component"].get<std::string>();
                return Value(r);
            }
            if (j.size() == 1 && j.contains("template") && j["template"].is_string()) {
                ValueRef r;
                r.templateName = j["template"].get<std::string>();
                return Value(r);
            }
            if (j.size() == 1 && j.contains("resource") && j["resource"].is_string()) {
                ValueRef r;
                r.resource = j["resource"].get<std::string>();
                return Value(r);
            }
            ValueRecord rec;
            for (auto it = j.begin(); it != j.end(); ++it) rec[it.key()] = fromJson(it.value());
            return Value(std::move(rec));
        }
        default: return Value();
    }
}

// How deep lists and records nest in JSON text, counted outside strings (the text need not be valid).
int nesting(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // [[1], {"a": "[["}] reaches 2: the brackets inside the string are not counted.
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closer at depth 0 is ignored; otherwise "]][[" would go down to -2 and hide
            // the two levels that follow.
            --depth;
        }
    }
    return deepest;
}

}  // namespace

// Exactly kMaxJsonDepth levels pass, one more is refused. The message is set only on failure.
std::optional<Value> parseJson(std::string_view text, std::string& error) {
    // Reading a tree is recursive: refuse a depth no content needs before reading any of it.
    if (nesting(text) > kMaxJsonDepth) {
        error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    try {
        return fromJson(nlohmann::json::parse(text.begin(), text.end()));
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

Content::Content(std::string directory, Log& log) : directory_(std::move(directory)), log_(log) {
    // With no directory nothing is read, and entries come only from the add functions.
    if (directory_.empty()) return;
    readBuildList();
    readEveryFile();
}

void Content::readEveryFile() {
    // Needs the build list read first, as scenes_ is filled from it.
    for (Entry& scene : scenes_) load(scene);
    for (const std::string& name : jsonNamesIn("templates")) templateDescription(name);
    for (const std::string& name : jsonNamesIn("resources")) {
        if (name.find("..") != std::string::npos) continue;  // a name resource() never accepts
        auto at = resources_.emplace(name, Entry{name, "resources/" + name + ".json", std::nullopt, false, {}}).first;
        // Holds a failure back in the entry; resource() calls load() without the hold and so
        // reports it.
        load(at->second, true);
    }
}

// The names of the JSON files in a folder of the build, sorted; none when it cannot be read.
std::vector<std::string> Content::jsonNamesIn(const char* folder) const {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code forms do not throw: a missing folder ends the loop at once and gives an empty
    // list.
    for (auto it = std::filesystem::directory_iterator(std::filesystem::path(directory_) / folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".json") names.push_back(it->path().stem().string());
    // Directory order is unspecified; sorting keeps the order of reading, and so of logged errors,
    // the same everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

void Content::reportError(const std::string& message) {
    ++errors_;
    log_.error("content error: " + message);
}

// An unreadable or malformed list leaves both the scenes and the tour empty.
void Content::readBuildList() {
    std::string path = directory_ + "/build.json";
    std::ifstream in(path);
    if (!in) {
        reportError(path + ": cannot be read");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto v = parseJson(text.str(), error);
    if (!v) {
        reportError(path + ": " + error);
        return;
    }
    const Value* scenes = v->find("scenes");
    if (!scenes || scenes->kind() != Value::Kind::List) {
        reportError(path + ": \"scenes\" must be a list of {name, file}");
        return;
    }
    for (const Value& s : scenes->asList()) {
        const Value* name = s.find("name");
        const Value* file = s.find("file");
        if (!name || !file || name->kind() != Value::Kind::String || file->kind() != Value::Kind::String) {
            reportError(path + ": a scene needs a name and a file");
            // The rest of the list is still taken, but later scenes move up: if the second of
            // three is bad, the third gets index 1.
            continue;
        }
        scenes_.push_back({name->asString(), file->asString(), std::nullopt, false, {}});
    }
    if (const Value* tour = v->find("tour")) tour_ = tour->asString();
}

// When two scenes share a name, the first one wins.
int Content::indexOf(std::string_view sceneName) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == sceneName) return static_cast<int>(i);
    return -1;
}

const std::string& Content::sceneName(int index) const {
    // Gives the returned reference something lasting to point at, so the -1 of indexOf() may be
    // passed straight in.
    static const std::string none;
    return index >= 0 && index < sceneCount() ? scenes_[static_cast<std::size_t>(index)].name : none;
}

const std::string& Content::sceneFile(int index) const {
    static const std::string none;
    return index >= 0 && index < sceneCount() ? scenes_[static_cast<std::size_t>(index)].file : none;
}

// The pointer leads into the entry itself. Adding a scene can move the entries of scenes_, and
// adding a template or resource under a used name replaces its tree, so don't hold the pointer
// across those calls.
const Value* Content::load(Entry& e, bool holdError) {
    // Emptying the held message as it is reported makes it count once: the first request for a
    // broken resource logs it, the second only gets nullptr from the failed check below.
    if (!e.unreported.empty() && !holdError) reportError(std::exchange(e.unreported, std::string()));
    if (e.value) return &*e.value;
    if (e.failed) return nullptr;
    const auto fail = [&](std::string message) -> const Value* {
        e.failed = true;
        if (holdError) e.unreported = std::move(message);
        else reportError(message);
        return nullptr;
    };
    std::filesystem::path path = std::filesystem::path(directory_) / e.file;
    std::ifstream in(path);
    if (!in) return fail(e.file + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    e.value = parseJson(text.str(), error);
    if (!e.value) return fail(e.file + ": " + error);
    return &*e.value;
}

const Value* Content::sceneDescription(int index) {
    if (index < 0 || index >= sceneCount()) return nullptr;
    return load(scenes_[static_cast<std::size_t>(index)]);
}

// Gives the tree of a template, and its file label through the optional pointer, which is left
// alone when no entry is found.
const Value* Content::templateDescription(std::string_view name, std::string* file) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        // Checked only for names not yet in the map, before a path is built from them; entries
        // added from code are found above whatever their name.
        if (directory_.empty() || name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos)
            return nullptr;
        std::string f = "templates/" + std::string(name) + ".json";
        // A missing file is neither logged nor remembered, so the next request looks on disk
        // again.
        if (!std::filesystem::exists(std::filesystem::path(directory_) / f)) return nullptr;
        it = templates_.emplace(std::string(name), Entry{std::string(name), f, std::nullopt, false, {}}).first;
    }
    if (file) *file = it->second.file;
    return load(it->second);
}

// Finds entries as templateDescription() does; asking here is also what brings out an error held
// since the start.
const Value* Content::resource(std::string_view name) {
    auto it = resources_.find(name);
    if (it == resources_.end()) {
        if (directory_.empty() || name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos)
            return nullptr;
        std::string f = "resources/" + std::string(name) + ".json";
        if (!std::filesystem::exists(std::filesystem::path(directory_) / f)) return nullptr;
        it = resources_.emplace(std::string(name), Entry{std::string(name), f, std::nullopt, false, {}}).first;
    }
    return load(it->second);
}

// Only joins the path; whether the file exists is not checked.
std::string Content::tourPath() const {
    if (tour_.empty()) return "";
    return (std::filesystem::path(directory_) / tour_).string();
}

Content::Entry Content::entryFromCode(std::string name, std::string file, std::string_view json) {
    std::string error;
    Entry e{std::move(name), std::move(file), parseJson(json, error), false, {}};
    if (!e.value) {
        // Marked as failed so that load() returns nullptr and never tries to open the label as a
        // file.
        e.failed = true;
        reportError(e.file + ": " + error);
    }
    return e;
}

void Content::addScene(std::string name, std::string_view json) {
    // Appended without a look for the same name, so earlier indexes keep their meaning.
    scenes_.push_back(entryFromCode(name, "<" + name + ">", json));
}

void Content::addTemplate(std::string name, std::string_view json) {
    // Replaces an entry of the same name, including one read from disk.
    templates_[name] = entryFromCode(name, "<template " + name + ">", json);
}

void Content::addResource(std::string name, std::string_view json) {
    resources_[name] = entryFromCode(name, "<resource " + name + ">", json);
}

}  // namespace engine
