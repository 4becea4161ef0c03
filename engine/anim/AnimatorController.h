#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

class ResourceReader;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    double defaultValue = 0.0;  // bools and triggers: non-zero is set
};

// An operation called on the animator's object when a state's clock passes `time`, a fraction of
// the state's length (0 its start, 1 its end).
struct AnimationEvent {
    float time = 0.0f;
    std::string operation;
    Value argument;  // null: none (an operation that takes one gets its type's default)
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;  // in time order
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    double threshold = 0.0;
};

struct AnimatorTransition {
    std::string from;  // "" : from any state (never into the state it is in)
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1.0f;  // >= 0: only once the state's normalized time has reached it
};

// The state graph of an animator, read from content:
//   content/resources/NAME.json {"kind": "animator", "defaultState": "Idle",
//     "parameters": [{"name": "Run", "type": "bool"}, {"name": "Jump", "type": "trigger"},
//                    {"name": "Speed", "type": "float", "default": 0}],
//     "states": [{"name": "Idle", "length": 2, "loop": true},
//                {"name": "Walk", "length": 1, "loop": true,
//                 "events": [{"time": 0.5, "operation": "feetsfx"}]}],
//     "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Run", "mode": "if"}]},
//                     {"from": "Any", "to": "Jump", "conditions": [{"parameter": "Jump", "mode": "if"}]},
//                     {"from": "Jump", "to": "Idle", "exitTime": 1}]}
// Condition modes: "if" and "ifNot" (bools, triggers), "greater" and "less" (numbers), "equals"
// and "notEqual" (ints). The default state is the first one unless named.
// A component field of type std::shared_ptr<...> of this class reads from content once the
// registration's file includes engine/scene/Resources.h.
class AnimatorController {
public:
    static constexpr const char* kResourceKind = "animator";

    static std::shared_ptr<AnimatorController> fromDescription(const Value& d, std::string name, ResourceReader& r);

    const std::string& name() const { return name_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    const std::string& defaultState() const { return defaultState_; }

    const AnimatorState* state(std::string_view name) const;
    const AnimatorParameter* parameter(std::string_view name) const;

    // For code and tests that build a graph by hand.
    AnimatorController& addParameter(AnimatorParameter p);
    AnimatorController& addState(AnimatorState s);
    AnimatorController& addTransition(AnimatorTransition t);
    void setName(std::string name) { name_ = std::move(name); }
    void setDefaultState(std::string name) { defaultState_ = std::move(name); }

private:
    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
};

}  // namespace engine
