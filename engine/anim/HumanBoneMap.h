#pragma once
#include <array>
#include <string>

#include "engine/anim/HumanBone.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"

namespace engine {

class Transform;

// Where a humanoid rig's standard bones are: a path below this object for each bone it has.
// An animator on the same object is humanoid and finds its bones here.
//
// Field: bones, a record from bone names to paths: {"Hips": "Armature/Hips", "Spine": "Armature/Hips/Spine"}.
class HumanBoneMap : public Component {
public:
    struct Paths {
        std::array<std::string, kHumanBoneCount> byBone;
    };
    static void describe(ClassBuilder<HumanBoneMap>& c);

    // The bone's transform, or nullptr when the rig lacks it (no path, nothing at the path, or
    // not a bone id).
    Transform* bone(HumanBone bone) const;
    const std::string& path(HumanBone bone) const;
    void setPath(HumanBone bone, std::string path);

private:
    Paths paths_;
};

}  // namespace engine
