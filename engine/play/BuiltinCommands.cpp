/*
 * Helpers shared by the play-script commands: checks that look at a line's words alone, and
 * lookups that resolve a path in the session. A check returns an empty PlayFailure for success; a
 * lookup fills the caller's report only when the object is missing.
 */
#include "engine/play/BuiltinCommands.h"

#include "engine/core/SceneObject.h"
#include "engine/play/PlaySession.h"
#include "engine/play/PlayText.h"

namespace engine::builtin {

PlayFailure wordCount(const PlayWords& words, std::size_t least, std::size_t most) {
    if (words.size() >= least && words.size() <= most) return std::nullopt;
    return std::string("wrong number of words");
}

PlayFailure checkVectorLine(const PlayWords& w) {
    if (auto bad = wordCount(w, 6, 7)) return bad;
    for (std::size_t i = 3; i < w.size(); ++i)
        if (!playtext::number(w[i])) return "not a number: " + w[i];
    // The loop has already parsed w[6], so the dereference cannot meet an empty result.
    if (w.size() == 7 && *playtext::number(w[6]) < 0.0) return std::string("a tolerance is 0 or more");
    return std::nullopt;
}

std::string notFound(PlaySession& session, const std::string& path, bool activeOnly) {
    if (activeOnly && session.findAny(path)) return path + " is inactive";
    return "no object " + path;
}

SceneObject* objectAt(PlaySession& session, const std::string& path, PlayFailure& report) {
    SceneObject* o = session.findAny(path);
    if (!o) report = notFound(session, path, false);
    return o;
}

bool splitMember(const std::string& word, std::string& cls, std::string& member) {
    std::size_t dot = word.rfind('.');
    // "A.B.c" gives "A.B" and "c"; "c", ".c" and "A." are refused with both outputs untouched.
    if (dot == std::string::npos || dot == 0 || dot + 1 == word.size()) return false;
    cls = word.substr(0, dot);
    member = word.substr(dot + 1);
    return true;
}

bool memberTarget(PlaySession& session, const std::string& path, const std::string& classMember, MemberTarget& out,
                  PlayFailure& report) {
    out.object = objectAt(session, path, report);
    if (!out.object) return false;
    splitMember(classMember, out.cls, out.member);
    // A null component still counts as success here; the caller has to test for it.
    out.component = out.cls == "SceneObject" ? nullptr : out.object->getComponent(out.cls);
    return true;
}

}  // namespace engine::builtin
