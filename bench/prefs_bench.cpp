// What one committed save-game write costs, beside the floor set by the disk: a plain write() and fsync()
// of the same bytes to a file in the same folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace {

constexpr const char* kKey = "HighScore";

// A temp folder for one benchmark, removed afterwards.
class BenchDir {
  public:
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "citygame-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;
    bool ok() const { return !path_.empty(); }
    std::string file(const char* name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

void BM_PrefsSetInt(benchmark::State& state) {
    BenchDir dir;
    if (!dir.ok()) return state.SkipWithError("no temp folder");
    engine::Log log;
    auto prefs = engine::Prefs::open(dir.file("save.db"), log);
    if (!prefs->onDisk()) return state.SkipWithError("no save file");
    int value = 0;
    for (auto _ : state) {
        prefs->setInt(kKey, value);
        value = value == 1000000 ? 0 : value + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsSetInt);

void BM_RawWriteFsync(benchmark::State& state) {
    BenchDir dir;
    if (!dir.ok()) return state.SkipWithError("no temp folder");
    const int fd = ::open(dir.file("raw.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return state.SkipWithError("cannot open file");
    int value = 0;
    for (auto _ : state) {
        // The key and the value as text: what the save write carries.
        const std::string bytes = std::string(kKey) + "=" + std::to_string(value);
        if (::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()) ||
            ::fsync(fd) != 0) {
            state.SkipWithError("write failed");
            break;
        }
        value = value == 1000000 ? 0 : value + 1;
    }
    ::close(fd);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawWriteFsync);

}  // namespace

BENCHMARK_MAIN();
