/*
 * Defines the numbering of the humanoid bones and the table that ties each number to its text
 * name. The enum order, the count taken from the end marker and the table rows depend on one
 * another: a bone's id is also its row in the table and its slot in arrays sized by the count. A
 * new bone therefore has to go into the enum before the marker and into the table at the same
 * position.
 */
#pragma once
#include <string_view>
#include <utility>

#include "engine/core/FieldTraits.h"

namespace engine {

// The standard bones of a humanoid rig, by id: 0 to 54 from the hips onward, then the end marker
// LastBone (55), which is not a bone.
enum class HumanBone {
    // Id 0; the ones below count up from here without gaps, so inserting or reordering a bone
    // shifts the ids after it.
    Hips,
    LeftUpperLeg,
    RightUpperLeg,
    LeftLowerLeg,
    RightLowerLeg,
    LeftFoot,
    RightFoot,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    RightShoulder,
    LeftUpperArm,
    RightUpperArm,
    LeftLowerArm,
    RightLowerArm,
    LeftHand,
    RightHand,
    LeftToes,
    RightToes,
    LeftEye,
    RightEye,
    Jaw,
    // Fingers start at id 24, three joints each from thumb to little finger. The left hand takes
    // 24 to 38 and the right 39 to 53, so a right joint is its left counterpart plus 15.
    LeftThumbProximal,
    LeftThumbIntermediate,
    LeftThumbDistal,
    LeftIndexProximal,
    LeftIndexIntermediate,
    LeftIndexDistal,
    LeftMiddleProximal,
    LeftMiddleIntermediate,
    LeftMiddleDistal,
    LeftRingProximal,
    LeftRingIntermediate,
    LeftRingDistal,
    LeftLittleProximal,
    LeftLittleIntermediate,
    LeftLittleDistal,
    RightThumbProximal,
    RightThumbIntermediate,
    RightThumbDistal,
    RightIndexProximal,
    RightIndexIntermediate,
    RightIndexDistal,
    RightMiddleProximal,
    RightMiddleIntermediate,
    RightMiddleDistal,
    RightRingProximal,
    RightRingIntermediate,
    RightRingDistal,
    RightLittleProximal,
    RightLittleIntermediate,
    RightLittleDistal,
    // Id 54, placed after the fingers and not beside Chest, which is id 8.
    UpperChest,
    LastBone
};

// Equals 55 because the ids start at 0 and the marker follows the last bone.
constexpr int kHumanBoneCount = static_cast<int>(HumanBone::LastBone);

// "Hips", "LeftUpperLeg", ...; "" for LastBone and ids out of range.
std::string_view humanBoneName(HumanBone bone);

}  // namespace engine

template <>
struct engine::EnumNames<engine::HumanBone> {
// Makes the text from the identifier itself, so the two can't differ: ENGINE_BONE(Hips) becomes
// {HumanBone::Hips, "Hips"}.
#define ENGINE_BONE(b) {HumanBone::b, #b}
    // Rows must stay in enum order, since humanBoneName uses the id as the index.
    static constexpr std::pair<HumanBone, const char*> values[] = {
        ENGINE_BONE(Hips), ENGINE_BONE(LeftUpperLeg), ENGINE_BONE(RightUpperLeg), ENGINE_BONE(LeftLowerLeg),
        ENGINE_BONE(RightLowerLeg), ENGINE_BONE(LeftFoot), ENGINE_BONE(RightFoot), ENGINE_BONE(Spine),
        ENGINE_BONE(Chest), ENGINE_BONE(Neck), ENGINE_BONE(Head), ENGINE_BONE(LeftShoulder),
        ENGINE_BONE(RightShoulder), ENGINE_BONE(LeftUpperArm), ENGINE_BONE(RightUpperArm),
        ENGINE_BONE(LeftLowerArm), ENGINE_BONE(RightLowerArm), ENGINE_BONE(LeftHand), ENGINE_BONE(RightHand),
        ENGINE_BONE(LeftToes), ENGINE_BONE(RightToes), ENGINE_BONE(LeftEye), ENGINE_BONE(RightEye),
        ENGINE_BONE(Jaw), ENGINE_BONE(LeftThumbProximal), ENGINE_BONE(LeftThumbIntermediate),
        ENGINE_BONE(LeftThumbDistal), ENGINE_BONE(LeftIndexProximal), ENGINE_BONE(LeftIndexIntermediate),
        ENGINE_BONE(LeftIndexDistal), ENGINE_BONE(LeftMiddleProximal), ENGINE_BONE(LeftMiddleIntermediate),
        ENGINE_BONE(LeftMiddleDistal), ENGINE_BONE(LeftRingProximal), ENGINE_BONE(LeftRingIntermediate),
        ENGINE_BONE(LeftRingDistal), ENGINE_BONE(LeftLittleProximal), ENGINE_BONE(LeftLittleIntermediate),
        ENGINE_BONE(LeftLittleDistal), ENGINE_BONE(RightThumbProximal), ENGINE_BONE(RightThumbIntermediate),
        ENGINE_BONE(RightThumbDistal), ENGINE_BONE(RightIndexProximal), ENGINE_BONE(RightIndexIntermediate),
        ENGINE_BONE(RightIndexDistal), ENGINE_BONE(RightMiddleProximal), ENGINE_BONE(RightMiddleIntermediate),
        ENGINE_BONE(RightMiddleDistal), ENGINE_BONE(RightRingProximal), ENGINE_BONE(RightRingIntermediate),
        ENGINE_BONE(RightRingDistal), ENGINE_BONE(RightLittleProximal), ENGINE_BONE(RightLittleIntermediate),
        ENGINE_BONE(RightLittleDistal), ENGINE_BONE(UpperChest)};
#undef ENGINE_BONE
};
