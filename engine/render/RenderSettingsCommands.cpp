// Play-script expectations about the scene-wide look:
//   expect render ambient R G B [A] | expect render skybox PROPERTY V
#include <cmath>

#include "engine/play/BuiltinCommands.h"
#include "engine/play/PlaySession.h"
#include "engine/play/PlayText.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// Colours are floats but script numbers are compared as doubles: 0.212f is not exactly 0.212, so
// plain equality would fail.
constexpr double kTolerance = 0.0001;

// True when there are no words from that index on, so callers check the count first.
bool allNumbers(const PlayWords& w, std::size_t from) {
    for (std::size_t i = from; i < w.size(); ++i)
        if (!playtext::number(w[i])) return false;
    return true;
}

PlayFailure checkRender(const PlayWords& w) {
    // Six words give R G B and seven add A; the upper limit also keeps runRender within its
    // four-element array.
    if (w.size() >= 6 && w.size() <= 7 && w[2] == "ambient" && allNumbers(w, 3)) return std::nullopt;
    if (w.size() == 5 && w[2] == "skybox" && playtext::number(w[4])) return std::nullopt;
    return std::string("expected expect render ambient R G B [A] or expect render skybox PROPERTY V");
}

PlayFailure runRender(PlaySession& s, const PlayWords& w) {
    const RenderSettings& settings = RenderSettings::of(s.runtime());
    if (w[2] == "ambient") {
        const Color c = settings.ambientLight;
        const double found[4] = {c.r, c.g, c.b, c.a};
        bool same = true;
        // Word 3 is compared with red, word 4 with green and so on. With six words the loop ends
        // at blue and alpha is not compared. The optional is dereferenced directly because
        // checkRender has already parsed each word.
        for (std::size_t i = 3; i < w.size(); ++i)
            same = same && std::fabs(found[i - 3] - *playtext::number(w[i])) <= kTolerance;
        if (same) return std::nullopt;
        return "found " + playtext::shown(c.r) + " " + playtext::shown(c.g) + " " + playtext::shown(c.b) + " " +
               playtext::shown(c.a);
    }
    // The skybox may be unset, which is reported as a failed expectation before the pointer is
    // used.
    if (!settings.skybox) return std::string("found no skybox");
    // A property with neither a value on the material nor a float default in its shader reads as
    // 0.
    const double v = settings.skybox->getFloat(w[3]);
    if (std::fabs(v - *playtext::number(w[4])) <= kTolerance) return std::nullopt;
    return "found " + playtext::shown(v);
}

[[maybe_unused]] const bool registered = PlayCommands::addEngine(PlayCommand{
    "expect render", "expect render ambient R G B [A]\nexpect render skybox PROPERTY V",
    "the ambient light has that colour / the skybox material's float PROPERTY reads V (within 0.0001)", checkRender,
    runRender});

}  // namespace

}  // namespace engine
