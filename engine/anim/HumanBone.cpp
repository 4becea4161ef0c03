/*
 * Turns a bone id into its name by indexing the name table.
 */
#include "engine/anim/HumanBone.h"

namespace engine {

// Stops the build if a bone lacks a table row.
static_assert(std::size(EnumNames<HumanBone>::values) == static_cast<std::size_t>(kHumanBoneCount));

std::string_view humanBoneName(HumanBone bone) {
    int id = static_cast<int>(bone);
    if (id < 0 || id >= kHumanBoneCount) return "";
    return EnumNames<HumanBone>::values[id].second;
}

}  // namespace engine
