#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class EgyptMissions;
class Items;

namespace egypttest {

// Readable values for the snapshots: numbers to three decimals, rotations as normalised quaternions.
std::string at(float x, float y, float z);
std::string at(const engine::Vector3& v);
std::string turned(float x, float y, float z);  // a rotation given as Euler angles
std::string turned(const engine::Quaternion& q);
std::string yaw(float degrees);
std::string number(float x);
std::string kv(const std::string& key, const std::string& value);
std::vector<std::string> sorted(std::vector<std::string> lines);

struct Options {
    std::optional<int> gameSaves;  // stored before the scene loads
    bool adsManager = true;
    bool noAds = false;
    bool introShown = false;  // TimeLine_START as the scene places it
};

// The Egypt scene of the tests, in a build whose indices 0, 4 and 5 are the scenes the chain's
// exits open: 0 "Menu", 1 "Loading", 2, 3, 4 "LoadingStory", 5 "Dambaran3", 6 "Egypt". Loaded,
// with its creation hooks run; frame() runs the first frame (the restore).
class EgyptGame {
public:
    explicit EgyptGame(Options options = {});

    engine::Runtime rt;
    engine::LogCapture capture{rt.log()};

    void frame(float seconds = 1.0f / 60.0f) { rt.advance(seconds); }
    void run(float seconds);  // frames of 1/60 s

    EgyptMissions& chain();
    Items& item();
    engine::SceneObject* object(const std::string& path);  // inactive ones too
    bool shown(const std::string& path);

    // The player character (tag "Animal") or another collider entering the chain's trigger.
    void enter();
    void strangerEnters();
    void enterItem();
    // A registered operation of the chain, as a button, signal or monster would call it.
    void call(const std::string& operation);

    // What can be seen of the chain and its scene: one value a key.
    std::map<std::string, std::string> snapshot();
    // The keys that changed ("key=new value") and the ad requests made ("ad load interstitial"),
    // sorted, while `move` ran.
    std::vector<std::string> changesOf(const std::function<void()>& move);

    // "ad ..." lines with what was stored and pending when each request was made, and the scene loads.
    std::vector<std::string> journal;
    std::vector<std::string> errors() { return capture.lines(engine::LogLevel::Error); }

private:
    engine::SceneObject* player_ = nullptr;
    engine::SceneObject* stranger_ = nullptr;
};

}  // namespace egypttest
