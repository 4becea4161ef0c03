// Play-script commands that script the analytics SDK's dependency check and check its collection switch.
#include <string>

#include "engine/play/PlayCommands.h"
#include "engine/play/PlaySession.h"
#include "engine/play/PlayText.h"
#include "packages/analytics/AnalyticsSdk.h"

namespace {

using engine::PlayFailure;
using engine::PlaySession;
using engine::PlayWords;

analytics::AnalyticsSdk& sdkOf(PlaySession& s) { return analytics::AnalyticsSdk::of(s.runtime()); }

// Joins the words from index from onwards with single spaces: for "analytics answer fail no
// network", rest(w, 3) gives "no network".
std::string rest(const PlayWords& w, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < w.size(); ++i) out += (out.empty() ? "" : " ") + w[i];
    return out;
}

// Accepts fail with at least one message word, or exactly one known status name. runAnswer depends
// on this check, because it dereferences the status lookup without testing it.
PlayFailure checkAnswer(const PlayWords& w) {
    if (w.size() >= 4 && w[2] == "fail") return std::nullopt;
    if (w.size() == 3 && analytics::dependencyStatusFromName(w[2])) return std::nullopt;
    return std::string("expected analytics answer available|missing|disabled|update-required, or analytics answer fail MESSAGE");
}

// Fills either the error or the status. After fail the status still has its default, Available, so
// a receiver has to look at error first.
PlayFailure runAnswer(PlaySession& s, const PlayWords& w) {
    analytics::CheckResult result;
    if (w[2] == "fail")
        result.error = rest(w, 3);
    else
        result.status = *analytics::dependencyStatusFromName(w[2]);
    // answer() stops holding even when it returns false. A script that answers before the game has
    // begun its check fails here, and needs a new hold to catch the check that follows.
    if (!sdkOf(s).answer(result)) return std::string("no dependency check is waiting");
    return std::nullopt;
}

PlayFailure checkCollection(const PlayWords& w) {
    if (w.size() == 4 && (w[3] == "on" || w[3] == "off")) return std::nullopt;
    return std::string("expected expect analytics collection on|off");
}

// The words are strings, so this compares text and not pointers; checkCollection has already
// limited w[3] to on or off.
PlayFailure expectCollection(PlaySession& s, const PlayWords& w) {
    const char* now = sdkOf(s).analyticsCollectionEnabled() ? "on" : "off";
    return w[3] == now ? PlayFailure() : std::string("found ") + now;
}

PlayFailure checkChecks(const PlayWords& w) {
    if (w.size() == 4 && engine::playtext::integer(w[3])) return std::nullopt;
    return std::string("expected expect analytics checks N");
}

// The match is exact, not a minimum: with two checks begun, N = 1 fails with "found 2". The count
// starts at zero and goes up, so the fallback of -1 stands for no match.
PlayFailure expectChecks(PlaySession& s, const PlayWords& w) {
    const int begun = sdkOf(s).checksBegun();
    if (begun == engine::playtext::integer(w[3]).value_or(-1)) return std::nullopt;
    return "found " + std::to_string(begun);
}

bool registerAnalyticsCommands() {
    using engine::PlayCommand;
    using engine::PlayCommands;
    // &= does not short-circuit, so the later commands are still added when an earlier add reports
    // false.
    bool ok = true;
    ok &= PlayCommands::add(PlayCommand{
        "analytics hold", "analytics hold",
        "the next dependency check waits for analytics answer (by itself a check ends as available at once)",
        [](const PlayWords& w) { return w.size() == 2 ? PlayFailure() : std::string("expected analytics hold"); },
        [](PlaySession& s, const PlayWords&) -> PlayFailure {
            sdkOf(s).hold();
            return std::nullopt;
        }});
    ok &= PlayCommands::add(PlayCommand{
        "analytics answer", "analytics answer available|missing|disabled|update-required|fail MESSAGE",
        "ends the waiting dependency check with that status, or with the error MESSAGE; the game hears of it in "
        "the next frame",
        checkAnswer, runAnswer});
    ok &= PlayCommands::add(PlayCommand{"expect analytics collection", "expect analytics collection on|off",
                                        "analytics collection is switched on / off", checkCollection,
                                        expectCollection});
    ok &= PlayCommands::add(PlayCommand{"expect analytics checks", "expect analytics checks N",
                                        "the game began N dependency checks so far", checkChecks, expectChecks});
    return ok;
}

}  // namespace

// Initialising this constant is what registers the commands. Its value is not read here, hence
// maybe_unused.
[[maybe_unused]] static const bool analyticsCommands = registerAnalyticsCommands();
