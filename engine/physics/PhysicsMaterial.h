#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/core/ClassRegistry.h"

namespace engine {

class Value;
class ResourceReader;

// How two touching surfaces' values make the pair's: when the two sides ask for different rules, the
// later one in this list wins (Maximum over Multiply over Minimum over Average).
enum class PhysicsCombine { Average, Minimum, Multiply, Maximum };

template <>
struct EnumNames<PhysicsCombine> {
    static constexpr std::pair<PhysicsCombine, const char*> values[] = {{PhysicsCombine::Average, "Average"},
                                                                       {PhysicsCombine::Minimum, "Minimum"},
                                                                       {PhysicsCombine::Multiply, "Multiply"},
                                                                       {PhysicsCombine::Maximum, "Maximum"}};
};

// A surface: friction (0 slides freely) and bounce (0 none, 1 gives the speed back), each with its
// combine rule. A collider without one has friction 0.6 and no bounce, combined by average.
//
// As a resource: content/resources/NAME.json
//   {"kind": "physicsMaterial", "friction": 0.2, "bounce": 0.8, "frictionCombine": "Minimum",
//    "bounceCombine": "Maximum"}
class PhysicsMaterial {
public:
    static constexpr const char* kResourceKind = "physicsMaterial";
    static constexpr float kDefaultFriction = 0.6f;

    explicit PhysicsMaterial(std::string name = "") : name_(std::move(name)) {}
    static std::shared_ptr<PhysicsMaterial> fromDescription(const Value& d, std::string name, ResourceReader& r);

    const std::string& name() const { return name_; }
    float friction = kDefaultFriction;  // held at 0 or more
    float bounce = 0.0f;                // held within 0..1
    PhysicsCombine frictionCombine = PhysicsCombine::Average;
    PhysicsCombine bounceCombine = PhysicsCombine::Average;

    // The pair's value from the two sides' values and rules.
    static float combine(float a, PhysicsCombine ra, float b, PhysicsCombine rb);

private:
    std::string name_;
};

}  // namespace engine
