/*
 * Steps a state graph: each update moves the state's clock, fires the events it passed and then
 * looks for a transition. Parameters of every type are stored as doubles in the animator's own
 * list, which setters write and transition conditions read. Each entry into a state goes through
 * enter, which restarts the clock and raises entries_. Event operations may change the state or
 * destroy the animator, so the code that called them compares that count and a handle before going
 * on.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/HumanBoneMap.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"

namespace engine {

void Animator::describe(ClassBuilder<Animator>& c) {
    c.field("controller", &Animator::controller_).field("speed", &Animator::speed_);
}

ENGINE_CLASS(Animator) { Animator::describe(c); }

namespace {
const char* typeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}
}  // namespace

void Animator::awake() {
    resetParameters();
    // A state entered before waking is kept; the default only fills an empty one.
    if (controller_ && state_.empty()) enter(controller_->defaultState());
}

void Animator::setController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    // Cleared first, so that a null controller leaves no state and lateUpdate has nothing to run.
    state_.clear();
    resetParameters();
    if (controller_) enter(controller_->defaultState());
}

void Animator::resetParameters() {
    parameters_.clear();
    if (!controller_) return;
    // Values are copied out of the graph, so animators sharing one graph do not share parameter
    // values.
    for (const AnimatorParameter& p : controller_->parameters())
        parameters_.push_back({p.name, p.type, p.defaultValue});
}

Animator::Parameter* Animator::findParameter(std::string_view name) {
    for (Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

const Animator::Parameter* Animator::findParameter(std::string_view name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

// The returned pointer goes into parameters_, where a later insertion may move the entries, so
// callers write through it at once.
Animator::Parameter* Animator::parameterForWrite(std::string_view name, AnimatorParameterType type) {
    Parameter* p = findParameter(name);
    if (!p) {
        if (controller_) {
            log().warning("animator has no parameter \"" + std::string(name) + "\"", object().path());
            return nullptr;
        }
        parameters_.push_back({std::string(name), type, 0.0});
        return &parameters_.back();
    }
    if (p->type != type) {
        log().warning("animator parameter \"" + std::string(name) + "\" is a " + typeName(p->type) + ", not a " +
                          typeName(type),
                      object().path());
        return nullptr;
    }
    return p;
}

void Animator::setBool(std::string_view name, bool value) {
    if (Parameter* p = parameterForWrite(name, AnimatorParameterType::Bool)) p->value = value ? 1.0 : 0.0;
}
bool Animator::getBool(std::string_view name) const {
    const Parameter* p = findParameter(name);
    return p && p->value != 0.0;
}
void Animator::setInteger(std::string_view name, int value) {
    if (Parameter* p = parameterForWrite(name, AnimatorParameterType::Int)) p->value = value;
}
int Animator::getInteger(std::string_view name) const {
    const Parameter* p = findParameter(name);
    // Casting a double outside the range of int is undefined, hence the clamp: 3e9 reads as
    // 2147483647. NaN and infinities read as 0, and fractions are cut off.
    if (!p || !std::isfinite(p->value)) return 0;
    return static_cast<int>(std::clamp(p->value, -2147483648.0, 2147483647.0));
}
void Animator::setFloat(std::string_view name, float value) {
    if (Parameter* p = parameterForWrite(name, AnimatorParameterType::Float)) p->value = value;
}
float Animator::getFloat(std::string_view name) const {
    const Parameter* p = findParameter(name);
    return p ? static_cast<float>(p->value) : 0.0f;
}
void Animator::setTrigger(std::string_view name) {
    if (Parameter* p = parameterForWrite(name, AnimatorParameterType::Trigger)) p->value = 1.0;
}
void Animator::resetTrigger(std::string_view name) {
    if (Parameter* p = parameterForWrite(name, AnimatorParameterType::Trigger)) p->value = 0.0;
}
bool Animator::hasParameter(std::string_view name) const { return findParameter(name) != nullptr; }

Value Animator::parameterValue(std::string_view name) const {
    const Parameter* p = findParameter(name);
    if (!p) return Value();
    switch (p->type) {
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger: return p->value != 0.0;
        case AnimatorParameterType::Int: return static_cast<std::int64_t>(getInteger(name));
        case AnimatorParameterType::Float: return p->value;
    }
    return Value();
}

void Animator::play(std::string_view state) {
    if (state == state_) return;
    if (controller_ && !controller_->state(state)) {
        log().warning("animator has no state \"" + std::string(state) + "\"", object().path());
        return;
    }
    enter(std::string(state));
}

void Animator::enter(const std::string& state) {
    state_ = state;
    time_ = 0.0;
    fresh_ = true;
    ++entries_;
}

const AnimatorState* Animator::stateInfo() const { return controller_ ? controller_->state(state_) : nullptr; }

double Animator::stateLength() const {
    const AnimatorState* s = stateInfo();
    // A missing state or a length that is not positive counts as 1, so dividing by the result is
    // never a division by zero.
    return s && s->length > 0.0f ? s->length : 1.0;
}

bool Animator::stateLoops() const {
    const AnimatorState* s = stateInfo();
    return s && s->loop;
}

float Animator::normalizedTime() const { return static_cast<float>(time_ / stateLength()); }

void Animator::lateUpdate() {
    if (state_.empty()) return;
    const AnimatorState* info = stateInfo();
    double rate = static_cast<double>(speed_) * (info ? info->speed : 1.0f);
    // A negative rate holds the clock still; states do not run backwards.
    double dt = runtime().time().deltaTime() * std::max(rate, 0.0);
    double length = stateLength();
    double before = time_ / length;
    time_ += dt;
    // A looping state's time is not wrapped, so the whole part of the normalized time counts its
    // passes. Other states stop at exactly 1, where an exit time of 1 is still met.
    if (!stateLoops()) time_ = std::min(time_, length);
    double after = time_ / length;
    bool inclusive = fresh_;
    fresh_ = false;
    // Taken before the events run. Afterwards the handle must be tested first, since reading
    // entries_ of a destroyed animator would be invalid.
    Handle<Animator> self(this);
    std::uint64_t entry = entries_;
    runEvents(before, after, inclusive);
    if (!self || entry != entries_) return;  // an event moved the animator on
    takeTransition();
}

void Animator::runEvents(double from, double to, bool inclusive) {
    const AnimatorState* info = stateInfo();
    // A state resting at its end has equal times, so its last events do not repeat each frame.
    if (!info || info->events.empty() || (to <= from && !inclusive)) return;
    // Passes of a looping state: event times k + t for the passes k the clock went through.
    // A frame runs at most 100 passes, for states far shorter than a frame. The graph is held while
    // they run (a graph is built before an animator runs it and never changes after), so an operation
    // that puts another graph in place leaves these events whole, and nothing is copied in a frame.
    const std::shared_ptr<AnimatorController> graph = controller_;
    const std::vector<AnimationEvent>& events = info->events;
    std::uint64_t entry = entries_;
    Handle<Animator> self(this);
    double firstPass = std::floor(from);
    double lastPass = std::min(std::floor(to), firstPass + 100.0);
    for (double k = firstPass; k <= lastPass; k += 1.0) {
        for (const AnimationEvent& e : events) {
            double at = k + e.time;
            bool started = inclusive ? at >= from : at > from;
            if (!started || at > to) continue;
            fireEvent(e);
            if (!self || entry != entries_) return;
        }
    }
}

void Animator::fireEvent(const AnimationEvent& event) {
    bool received = false;
    // The receivers are gathered before any is called (an operation may add or remove components);
    // the first few are kept in place, so an event allocates nothing on an ordinary object.
    constexpr std::size_t kInPlace = 16;
    std::array<Handle<Component>, kInPlace> inPlace;
    std::vector<Handle<Component>> more;
    std::size_t count = 0;
    for (const auto& c : object().components()) {
        if (!c->classInfo() || !c->classInfo()->operation(event.operation)) continue;
        if (count < kInPlace) inPlace[count] = Handle<Component>(c.get());
        else more.emplace_back(c.get());
        ++count;
    }
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = (i < kInPlace ? inPlace[i] : more[i - kInPlace]).get();
        // An earlier receiver may have destroyed this component, in which case its handle is
        // empty.
        if (!c) continue;
        const OperationInfo* op = c->classInfo()->operation(event.operation);
        received = true;
        op->call(*c, event.argument);
    }
    // Not reached once an operation has been called, which matters because that call may have
    // destroyed the animator whose members are read here.
    if (!received)
        log().error("animation event \"" + event.operation + "\" of state \"" + state_ + "\" found no receiver",
                    object().path());
}

bool Animator::conditionHolds(const AnimatorCondition& c) const {
    const Parameter* p = findParameter(c.parameter);
    // An unknown parameter fails every mode, IfNot and NotEqual included.
    if (!p) return false;
    switch (c.mode) {
        case ConditionMode::If: return p->value != 0.0;
        case ConditionMode::IfNot: return p->value == 0.0;
        case ConditionMode::Greater: return p->value > c.threshold;
        case ConditionMode::Less: return p->value < c.threshold;
        // The threshold is rounded but the parameter is truncated: a threshold of 2.6 compares as
        // 3, a float value of 2.6 as 2.
        case ConditionMode::Equals: return getInteger(c.parameter) == static_cast<int>(std::lround(c.threshold));
        case ConditionMode::NotEqual: return getInteger(c.parameter) != static_cast<int>(std::lround(c.threshold));
    }
    return false;
}

// The first match in the graph's order wins, so the order of the transitions is their priority.
void Animator::takeTransition() {
    if (!controller_) return;
    for (const AnimatorTransition& t : controller_->transitions()) {
        // An empty from matches any state except the target itself; otherwise such a transition
        // would enter its own state again and again. One that names its from may lead back to the
        // same state.
        if (t.from.empty() ? t.to == state_ : t.from != state_) continue;
        // A negative exit time means no waiting. Otherwise 0.5 on a state of length 2 holds the
        // transition back until 1 second.
        if (t.exitTime >= 0.0f && normalizedTime() < t.exitTime) continue;
        bool holds = true;
        for (const AnimatorCondition& c : t.conditions) holds = holds && conditionHolds(c);
        if (!holds) continue;
        // Triggers are used up only after all conditions hold, so a transition that fails leaves
        // them set for another one.
        for (const AnimatorCondition& c : t.conditions)
            if (Parameter* p = findParameter(c.parameter); p && p->type == AnimatorParameterType::Trigger)
                p->value = 0.0;
        enter(t.to);
        return;
    }
}

bool Animator::isHuman() const { return object().getComponent<HumanBoneMap>() != nullptr; }

Transform* Animator::boneTransform(HumanBone bone) const {
    HumanBoneMap* map = object().getComponent<HumanBoneMap>();
    // Null when the object has no bone map, the same case in which isHuman is false.
    return map ? map->bone(bone) : nullptr;
}

}  // namespace engine
