#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/HumanBone.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"

namespace engine {

class Transform;

// Plays the states of a state graph and keeps its parameters. Nothing is posed; what the game sees
// is the current state, its clock, the parameters and the animation events.
//
// - Parameters: bool, int, float and trigger. With a controller only its parameters exist (others,
//   and a value of the wrong type, are logged as warnings and ignored); without one a parameter is
//   made by the first set. A trigger stays set until a transition uses it or resetTrigger.
// - play(state) enters the state at its start, unless it is the current state: that one goes on.
//   With a controller an unknown state is logged as a warning and nothing changes; without one any
//   name is a state of length 1 that does not loop.
// - The clock runs in lateUpdate while the animator is live, by scaled frame time times the
//   animator's speed and the state's; a disabled animator keeps its state and clock where they are.
//   A state that does not loop stops at its end.
// - Animation events of the current state run when its clock passes their time (a state entered
//   afresh also runs the events at its very start), in time order; each calls the named operation
//   on every component of this object that has one, enabled or not; none logs an error.
// - After the clock and the events, the first transition whose conditions hold (and exit time has
//   come) moves to its state, using up the triggers it tested. At most one transition a frame.
// - The animator enters the controller's default state when it first wakes.
//
// Fields: controller (an animator resource), speed (1).
class Animator : public Component {
public:
    static void describe(ClassBuilder<Animator>& c);

    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
    // Puts the graph in place and enters its default state.
    void setController(std::shared_ptr<AnimatorController> controller);

    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool hasParameter(std::string_view name) const;
    // The parameter's value for reports: true/false, a whole number or a number; null when absent.
    Value parameterValue(std::string_view name) const;

    void play(std::string_view state);
    const std::string& currentState() const { return state_; }
    bool isInState(std::string_view state) const { return state_ == state; }
    // Seconds in the current state, and the same as a fraction of its length (counting the loops
    // of a looping state: 2.5 is halfway through the third pass).
    float stateTime() const { return static_cast<float>(time_); }
    float normalizedTime() const;

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    // Humanoid rigs: the bone map on this object gives the bones.
    bool isHuman() const;
    Transform* boneTransform(HumanBone bone) const;

protected:
    void awake() override;
    void lateUpdate() override;

private:
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        double value;
    };
    Parameter* findParameter(std::string_view name);
    const Parameter* findParameter(std::string_view name) const;
    Parameter* parameterForWrite(std::string_view name, AnimatorParameterType type);
    void resetParameters();
    void enter(const std::string& state);
    const AnimatorState* stateInfo() const;
    double stateLength() const;
    bool stateLoops() const;
    void runEvents(double from, double to, bool inclusive);
    void fireEvent(const AnimationEvent& event);
    bool conditionHolds(const AnimatorCondition& c) const;
    void takeTransition();

    std::shared_ptr<AnimatorController> controller_;
    float speed_ = 1.0f;
    std::vector<Parameter> parameters_;
    std::string state_;
    double time_ = 0.0;
    bool fresh_ = false;       // entered and not yet advanced
    std::uint64_t entries_ = 0;  // counts state entries, so events can tell that one moved on
};

}  // namespace engine
