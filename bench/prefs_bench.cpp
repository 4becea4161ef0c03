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
#include "support/PeerTimer.h"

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

// One committed write of an integer, beside a raw write() and fsync() of the same bytes to a file in the
// same folder, timed in the same run.
void BM_PrefsSetInt(benchmark::State& state) {
    BenchDir dir;
    if (!dir.ok()) return state.SkipWithError("no temp folder");
    engine::Log log;
    auto prefs = engine::Prefs::open(dir.file("save.db"), log);
    if (!prefs->onDisk()) return state.SkipWithError("no save file");
    const int fd = ::open(dir.file("raw.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return state.SkipWithError("cannot open file");
    bench::PeerTimer timer;
    bool written = true;
    int value = 0;
    for (auto _ : state) {
        timer.ours([&] { prefs->setInt(kKey, value); });
        timer.peer([&] {
            const std::string bytes = std::string(kKey) + "=" + std::to_string(value);
            written = ::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()) &&
                      ::fsync(fd) == 0;
        });
        if (!written) {
            state.SkipWithError("write failed");
            break;
        }
        value = value == 1000000 ? 0 : value + 1;
    }
    ::close(fd);
    timer.report(state, "ours_us", "raw_fsync_us", static_cast<double>(state.iterations()), 1e-6);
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
