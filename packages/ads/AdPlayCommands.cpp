// Play-script commands that script the ad network's answers and check what the game asked of it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/play/PlayCommands.h"
#include "engine/play/PlaySession.h"
#include "engine/play/PlayText.h"
#include "packages/ads/AdNetwork.h"
#include "packages/ads/AdType.h"
#include "packages/ads/BannerView.h"
#include "packages/ads/MediationManager.h"

namespace {

using engine::PlayCommand;
using engine::PlayFailure;
using engine::PlaySession;
using engine::PlayWords;

constexpr const char* kNoManager = "no ad manager has been built";

// The words from `from` on, one blank between them.
std::string joined(const PlayWords& w, std::size_t from) {
    std::string out;
    // The blank is added only once something is in the result, so there is none in front; a `from`
    // past the last word gives an empty string.
    for (std::size_t i = from; i < w.size(); ++i) out += (out.empty() ? "" : " ") + w[i];
    return out;
}

// A command of the stand-in whose line has `least` to `most` words; its usage, written once, is
// what a line of another length is told it should read (the runner adds it after the report).
PlayCommand adCommand(std::string name, std::string usage, std::string help, std::size_t least, std::size_t most,
                      std::function<PlayFailure(const PlayWords&)> more,
                      std::function<PlayFailure(PlaySession&, const PlayWords&)> run) {
    // The length is tested before `more` runs, so a command's own check may index any word below
    // `least` without testing the size again. The command's name counts too: in "ads ready
    // rewarded" the type is w[2], which is why that command asks for three words.
    auto check = [least, most, more = std::move(more)](const PlayWords& w) -> PlayFailure {
        if (w.size() < least || w.size() > most) return std::string("wrong number of words");
        // A command with nothing else to check passes nullptr, and its line is then accepted on
        // length alone.
        return more ? more(w) : PlayFailure();
    };
    return PlayCommand{std::move(name), std::move(usage), std::move(help), std::move(check), std::move(run)};
}

PlayFailure adType(const std::string& word) {
    // An empty PlayFailure means the word is accepted; a text is the report of what is wrong with
    // it.
    if (ads::adTypeFromName(word)) return std::nullopt;
    return "expected interstitial or rewarded, not " + word;
}

// Each command that uses this also puts the same word through adType in its check, so the fallback
// to Interstitial is not a default that a script can rely on.
ads::AdType typeOf(const std::string& word) { return ads::adTypeFromName(word).value_or(ads::AdType::Interstitial); }

// Commands address the manager built last; once a second one is built, the earlier one can no
// longer be scripted from here. The result is null before the first is built, so callers test it.
ads::MediationManager* managerOf(PlaySession& s) { return ads::AdNetwork::of(s.runtime()).current(); }

// "load interstitial, show rewarded" as a list; "nothing" is the empty one.
std::vector<std::string> requestList(const std::string& text) {
    std::vector<std::string> out;
    if (text == "nothing") return out;
    std::size_t start = 0;
    // The comparison includes the end of the text so that a trailing comma counts: "load banner,"
    // has 12 characters, the second round starts at 12 and adds an empty item. That list cannot
    // equal a log holding just "load banner", so the stray comma makes the line fail instead of
    // passing unnoticed.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        std::string item = text.substr(start, comma - start);
        const std::size_t first = item.find_first_not_of(' ');
        const std::size_t last = item.find_last_not_of(' ');
        // An item of blanks only has no first character to cut from, and substr at npos would
        // throw, so it becomes an empty item. For " show rewarded" first is 1 and last is 13,
        // which keeps 13 characters.
        out.push_back(first == std::string::npos ? "" : item.substr(first, last - first + 1));
        start = comma + 1;
    }
    return out;
}

// Writes a list in the form requestList reads, so a failure report can be compared directly with
// the script line or copied into it.
std::string shownList(const std::vector<std::string>& items) {
    if (items.empty()) return "nothing";
    std::string out;
    for (const std::string& i : items) out += (out.empty() ? "" : ", ") + i;
    return out;
}

// Complete, close and click have the same signature and the same meaning of false, so one function
// taking a member pointer serves all three commands.
PlayFailure onScreenEnding(PlaySession& s, bool (ads::MediationManager::*end)()) {
    ads::MediationManager* m = managerOf(s);
    if (!m) return std::string(kNoManager);
    if (!(m->*end)()) return std::string("no ad is on screen");
    return std::nullopt;
}

PlayFailure runBanner(PlaySession& s, const PlayWords& w) {
    ads::MediationManager* m = managerOf(s);
    if (!m) return std::string(kNoManager);
    // The manager learns of a banner when its load is called, so a view that was merely handed out
    // or positioned is not found here. The view stays the latest one after its load has been
    // answered.
    ads::BannerView* banner = m->latestBanner();
    if (!banner) return std::string("no banner has been asked to load");
    const std::string& what = w[2];
    if (what == "ready") return banner->fill() ? PlayFailure() : "no banner load is pending";
    if (what == "fail") return banner->failLoad(joined(w, 3)) ? PlayFailure() : "no banner load is pending";
    // Only click is left at this point, because checkBanner lets no other word through; a new word
    // there needs a branch here as well.
    return banner->click() ? PlayFailure() : "the banner is not on screen";
}

PlayFailure checkBanner(const PlayWords& w) {
    // Ready and click take nothing after them, while fail needs at least one word of message, so
    // the permitted length depends on the third word.
    if (w.size() == 3 && (w[2] == "ready" || w[2] == "click")) return std::nullopt;
    if (w.size() >= 4 && w[2] == "fail") return std::nullopt;
    return std::string("expected ready, click, or fail and a message");
}

PlayFailure runExpectBanner(PlaySession& s, const PlayWords& w) {
    ads::MediationManager* m = managerOf(s);
    const ads::BannerView* banner = m ? m->latestBanner() : nullptr;
    // The state is put into words once and serves both the comparison and the report. Without a
    // manager, or before any banner has been asked to load, it reads as hidden.
    const std::string now = banner && banner->visible()
                                ? "shown " + std::string(ads::bannerPositionName(banner->position()))
                                : "hidden";
    if (w[3] == "hidden") return now == "hidden" ? PlayFailure() : "found " + now;
    if (now == "hidden") return std::string("found hidden");
    // A bare "shown" has four words and accepts any position. With "shown top left" the words from
    // the fifth on are joined and the whole text must match, so a banner at the bottom centre is
    // reported as "found shown bottom centre".
    if (w.size() > 4 && now != "shown " + joined(w, 4)) return "found " + now;
    return std::nullopt;
}

bool registerAdCommands() {
    using engine::PlayCommands;
    // The &= operator does not short-circuit, so a command that cannot be added does not keep the
    // later ones from being tried; the result is true only if every add succeeded.
    bool ok = true;
    ok &= PlayCommands::add(adCommand(
        "ads ready", "ads ready interstitial|rewarded",
        "an ad of the type has loaded: it answers the pending load, or arrives unasked; the game hears of "
        "it in the next frame",
        3, 3, [](const PlayWords& w) { return adType(w[2]); },
        [](PlaySession& s, const PlayWords& w) -> PlayFailure {
            ads::MediationManager* m = managerOf(s);
            if (!m) return std::string(kNoManager);
            // This has no failure to report, since fill also accepts an ad that nobody asked for.
            m->fill(typeOf(w[2]));
            return std::nullopt;
        }));
    // A line starting "ads fail show" would not pass this check, because "show" is no ad type;
    // that keeps it apart from the next command.
    ok &= PlayCommands::add(adCommand(
        "ads fail", "ads fail interstitial|rewarded MESSAGE",
        "the pending load of the type fails with the message (the rest of the line)", 4, SIZE_MAX,
        [](const PlayWords& w) { return adType(w[2]); },
        [](PlaySession& s, const PlayWords& w) -> PlayFailure {
            ads::MediationManager* m = managerOf(s);
            if (!m) return std::string(kNoManager);
            if (!m->failLoad(typeOf(w[2]), joined(w, 3))) return "no " + w[2] + " load is pending";
            return std::nullopt;
        }));
    // The name takes three words here, so the type is w[3] and the reason starts at w[4], one
    // further on than in "ads fail". The reason is kept until a show of that type uses it up.
    ok &= PlayCommands::add(adCommand(
        "ads fail show", "ads fail show interstitial|rewarded REASON",
        "the next show of the type fails with the reason (the rest of the line)", 5, SIZE_MAX,
        [](const PlayWords& w) { return adType(w[3]); },
        [](PlaySession& s, const PlayWords& w) -> PlayFailure {
            ads::MediationManager* m = managerOf(s);
            if (!m) return std::string(kNoManager);
            m->failNextShow(typeOf(w[3]), joined(w, 4));
            return std::nullopt;
        }));
    ok &= PlayCommands::add(adCommand(
        "ads complete", "ads complete",
        "the ad on screen is watched to the end: a rewarded one pays its reward, then it closes", 2, 2, nullptr,
        [](PlaySession& s, const PlayWords&) { return onScreenEnding(s, &ads::MediationManager::complete); }));
    ok &= PlayCommands::add(adCommand(
        "ads close", "ads close", "the ad on screen is closed before its end (no reward)", 2, 2, nullptr,
        [](PlaySession& s, const PlayWords&) { return onScreenEnding(s, &ads::MediationManager::close); }));
    ok &= PlayCommands::add(adCommand(
        "ads click", "ads click", "the ad on screen is clicked", 2, 2, nullptr,
        [](PlaySession& s, const PlayWords&) { return onScreenEnding(s, &ads::MediationManager::click); }));
    // Built without adCommand because one pair of length limits cannot describe its three forms;
    // checkBanner does the whole check.
    ok &= PlayCommands::add(PlayCommand{"ads banner", "ads banner ready\nads banner fail MESSAGE\nads banner click",
                                        "the banner asked to load last loads, fails to load, or is clicked",
                                        checkBanner, runBanner});
    ok &= PlayCommands::add(adCommand(
        "expect ads requested", "expect ads requested REQUEST, REQUEST, ...\nexpect ads requested nothing",
        "exactly these requests reached the ad network since the previous such line (or the start), in "
        "order: load interstitial|rewarded, show interstitial|rewarded, load banner, show banner",
        4, SIZE_MAX, nullptr,
        [](PlaySession& s, const PlayWords& w) -> PlayFailure {
            // Taking moves the network's mark even when the comparison below fails, so the next
            // such line looks only at requests made after this one. The comparison is exact: an
            // extra, missing or reordered request fails it.
            std::vector<std::string> made = ads::AdNetwork::of(s.runtime()).takeRequests();
            if (made == requestList(joined(w, 3))) return std::nullopt;
            return "found " + shownList(made);
        }));
    ok &= PlayCommands::add(adCommand(
        "expect ads showing", "expect ads showing interstitial|rewarded|nothing", "the full-screen ad on screen now",
        4, 4, [](const PlayWords& w) { return w[3] == "nothing" ? PlayFailure() : adType(w[3]); },
        [](PlaySession& s, const PlayWords& w) -> PlayFailure {
            ads::MediationManager* m = managerOf(s);
            // A missing manager and a manager with no ad on screen both read as "nothing", so this
            // can be expected before any manager is built.
            const std::string now =
                m && m->showing() ? std::string(ads::adTypeName(*m->showing())) : std::string("nothing");
            return now == w[3] ? PlayFailure() : "found " + now;
        }));
    ok &= PlayCommands::add(PlayCommand{
        "expect ads banner", "expect ads banner hidden\nexpect ads banner shown [POSITION]",
        "whether the banner is on screen, and where (top centre, bottom left, ...)",
        [](const PlayWords& w) -> PlayFailure {
            if (w.size() == 4 && w[3] == "hidden") return std::nullopt;
            if (w.size() >= 4 && w[3] == "shown") return std::nullopt;
            return std::string("expected hidden, or shown and a position");
        },
        runExpectBanner});
    ok &= PlayCommands::add(adCommand(
        "expect ads built", "expect ads built N", "this many ad managers have been built in the run", 4, 4,
        [](const PlayWords& w) -> PlayFailure {
            return engine::playtext::count(w[3]) ? PlayFailure() : "expected a count, not " + w[3];
        },
        [](PlaySession& s, const PlayWords& w) -> PlayFailure {
            // Counts all managers adopted so far, not just the current one, so a game that builds
            // a second one is noticed.
            const int built = ads::AdNetwork::of(s.runtime()).managersBuilt();
            if (engine::playtext::count(w[3]) == built) return std::nullopt;
            return "found " + std::to_string(built);
        }));
    return ok;
}

// The initialiser does the registering during start-up, without any call from elsewhere. The value
// itself is not read, hence the attribute.
[[maybe_unused]] const bool adCommandsRegistered = registerAdCommands();

}  // namespace
