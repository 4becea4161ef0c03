#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

enum class PrefType { None, Int, Float, String };

// The save game: integer, float and string values by key, kept in one SQLite file.
//
// Each key holds one type; setting a value of another type replaces it, and reading a key as another type
// gives the default. Every write is committed to the file before the call returns, so nothing set is lost
// when the process is killed afterwards. Reads come from a copy held in memory. A write the file refuses (a
// full disk) is logged once, and the value still holds in memory until the game quits.
class Prefs {
  public:
    // What onWrite shows for a key that was deleted.
    static constexpr std::string_view kDeletedShown = "(deleted)";

    // Opens (or creates) the save at path; ":memory:" keeps it in memory only. A file that is not a save
    // (not a database, damaged, or a database of another kind) is moved aside (see moveAside) with one
    // warning line, and the game starts with an empty save in its place. Any other trouble (a full disk, an
    // I/O error, a read-only folder or mount) leaves the file as it is: one error line is logged and the
    // save lives in memory, with the values that could be read. A save busy or locked by another game is
    // waited for and tried again. Never fails.
    static std::unique_ptr<Prefs> open(const std::string& path, Log& log);

    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0.0f) const;
    std::string getString(std::string_view key, std::string_view def = {}) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Every write is committed already; this only folds the journal into the main file.
    void save();

    std::vector<std::string> keys() const;  // sorted byte by byte
    PrefType typeOf(std::string_view key) const;
    // The value as onWrite shows it: integers in decimal, floats in the shortest text that reads back the
    // same ("0.1", "1", "inf"), strings as they are; "" when absent.
    std::string shown(std::string_view key) const;

    bool onDisk() const;  // false for ":memory:" and when no file could be used
    const std::string& path() const { return path_; }

    // Called after every set (even of the same value) and every deleteKey with the value as shown text
    // (kDeletedShown for a delete); deleteAll reports each key it removed, in order.
    std::function<void(std::string_view key, std::string_view shownValue)> onWrite;

  private:
    using Value = std::variant<int, float, std::string>;
    struct Store;
    struct Failure;

    explicit Prefs(LogRef log);
    bool openRetrying(const std::string& path, Failure& failure);
    bool openFile(const std::string& path, Failure& failure);
    bool readOnly(const std::string& path, bool asIs, bool& empty, Failure& failure);
    bool readSave(Store& store, bool& empty, Failure& failure);
    void openMemory();
    void write(std::string_view key, Value value);
    void reportWrite(bool ok, std::string_view what);

    LogRef log_;
    std::string path_;
    std::unique_ptr<Store> store_;  // null only when not even memory could be had: the copy below rules
    std::map<std::string, Value, std::less<>> values_;
    bool failing_ = false;  // the last write failed and was logged
};

}  // namespace engine
