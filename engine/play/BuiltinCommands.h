#pragma once
#include <vector>

#include "engine/play/PlayCommands.h"

namespace engine {

class SceneObject;
class Component;

// The engine's own play-script commands, in the groups the help lists them.
namespace builtin {

std::vector<PlayCommand> timeAndInputCommands();  // wait, click, press, key, axis, touch, move
std::vector<PlayCommand> settingCommands();       // pref, device, timescale, show, hide, call
std::vector<PlayCommand> expectCommands();        // expect ...
std::vector<PlayCommand> objectCommands();        // enable, disable, destroy, and expectations of objects

// Shared by the groups: a check that the line has `count` words (or between the two counts).
PlayFailure wordCount(const PlayWords& words, std::size_t least, std::size_t most);
// "expect KIND PATH X Y Z [TOLERANCE]": three numbers and a tolerance of 0 or more.
PlayFailure checkVectorLine(const PlayWords& words);
// "no object PATH" / "PATH is inactive" for a path that names no usable object.
std::string notFound(PlaySession& session, const std::string& path, bool activeOnly);
// The object at PATH, active or not, or nullptr with the report set.
SceneObject* objectAt(PlaySession& session, const std::string& path, PlayFailure& report);

// "Class.member" split at its last dot; false when either side is empty.
bool splitMember(const std::string& word, std::string& cls, std::string& member);

// "PATH Class.member": the object, the class's component on it (none for "SceneObject") and the
// member's name. False with the report set when the object is missing.
struct MemberTarget {
    SceneObject* object = nullptr;
    Component* component = nullptr;
    std::string cls;
    std::string member;
};
bool memberTarget(PlaySession& session, const std::string& path, const std::string& classMember, MemberTarget& out,
                  PlayFailure& report);

}  // namespace builtin

}  // namespace engine
