/*
 * Builds an animator's state graph, either from a content record or through chained add calls, and
 * looks its parts up by name. Loading runs in a fixed order: parameters, then states, then
 * transitions, since a transition is checked against the states and parameters already added. An
 * entry that fails a check which returns early is reported to the reader and left out, while the
 * rest of the graph still loads. The caller gets a controller back in either case.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/scene/ResourceReader.h"

namespace engine {

// These strings are the spellings used in content, so renaming one breaks the resources that
// contain it.
template <>
struct EnumNames<AnimatorParameterType> {
    static constexpr std::pair<AnimatorParameterType, const char*> values[] = {
        {AnimatorParameterType::Float, "float"},
        {AnimatorParameterType::Int, "int"},
        {AnimatorParameterType::Bool, "bool"},
        {AnimatorParameterType::Trigger, "trigger"}};
};
template <>
struct EnumNames<ConditionMode> {
    static constexpr std::pair<ConditionMode, const char*> values[] = {
        {ConditionMode::If, "if"},           {ConditionMode::IfNot, "ifNot"}, {ConditionMode::Greater, "greater"},
        {ConditionMode::Less, "less"},       {ConditionMode::Equals, "equals"},
        {ConditionMode::NotEqual, "notEqual"}};
};

// Linear search with exact, case-sensitive comparison. The pointer goes into the vector, so a
// later addState may leave it dangling.
const AnimatorState* AnimatorController::state(std::string_view name) const {
    for (const AnimatorState& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorParameter* AnimatorController::parameter(std::string_view name) const {
    for (const AnimatorParameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

AnimatorController& AnimatorController::addParameter(AnimatorParameter p) {
    parameters_.push_back(std::move(p));
    return *this;
}

// Puts the state into the form the header promises: a positive length and events in time order.
AnimatorController& AnimatorController::addState(AnimatorState s) {
    // Written as a negated test so that NaN is replaced too, along with zero and negative lengths.
    if (!(s.length > 0.0f)) s.length = 1.0f;
    // A stable sort keeps events that share a time in the order they were given.
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // Has to come before the move below, which takes the name out of s. The first named state
    // becomes the default unless one was already set.
    if (defaultState_.empty()) defaultState_ = s.name;
    states_.push_back(std::move(s));
    return *this;
}

AnimatorController& AnimatorController::addTransition(AnimatorTransition t) {
    transitions_.push_back(std::move(t));
    return *this;
}

std::shared_ptr<AnimatorController> AnimatorController::fromDescription(const Value& d, std::string name,
                                                                        ResourceReader& r) {
    auto c = std::make_shared<AnimatorController>();
    c->name_ = std::move(name);
    r.checkKeys(d, {"kind", "name", "defaultState", "parameters", "states", "transitions"});
    r.forEach(d, "parameters", [&](const Value& v) {
        r.checkKeys(v, {"name", "type", "default"});
        AnimatorParameter p;
        if (!r.read(v, "name", p.name) || p.name.empty()) return r.error("a parameter needs a name");
        // Tested before the read so that an absent type gets its own message instead of leaving
        // the Bool default in place.
        if (!v.find("type")) return r.error("a parameter needs a type");
        if (!r.read(v, "type", p.type)) return;
        if (const Value* def = v.find("default")) {
            // Lets content write true or false for a default; true is stored as 1.0, in line with
            // non-zero meaning set.
            if (def->kind() == Value::Kind::Bool) p.defaultValue = def->asBool() ? 1.0 : 0.0;
            else r.read(v, "default", p.defaultValue);
        }
        // The first parameter of a name wins and later ones are dropped.
        if (c->parameter(p.name)) return r.error("a second parameter named \"" + p.name + "\"");
        c->addParameter(std::move(p));
    });
    r.forEach(d, "states", [&](const Value& v) {
        r.checkKeys(v, {"name", "length", "loop", "speed", "events"});
        AnimatorState s;
        if (!r.read(v, "name", s.name) || s.name.empty()) return r.error("a state needs a name");
        // A bad length is reported but doesn't cost the state: a length of -2 loads as 1. addState
        // would make the same repair without a message.
        if (r.read(v, "length", s.length) && !(s.length > 0.0f)) {
            r.error("length: must be above 0");
            s.length = 1.0f;
        }
        r.read(v, "loop", s.loop);
        r.read(v, "speed", s.speed);
        r.forEach(v, "events", [&](const Value& e) {
            r.checkKeys(e, {"time", "operation", "argument"});
            AnimationEvent ev;
            r.read(e, "time", ev.time);
            if (!r.read(e, "operation", ev.operation) || ev.operation.empty())
                return r.error("an event needs an operation");
            // Drops only this event and keeps the state. NaN fails the test as well, since neither
            // comparison holds for it.
            if (!(ev.time >= 0.0f && ev.time <= 1.0f)) return r.error("time: a fraction of the state, 0 to 1");
            if (const Value* a = e.find("argument")) ev.argument = *a;
            s.events.push_back(std::move(ev));
        });
        if (c->state(s.name)) return r.error("a second state named \"" + s.name + "\"");
        c->addState(std::move(s));
    });
    r.forEach(d, "transitions", [&](const Value& v) {
        r.checkKeys(v, {"from", "to", "conditions", "exitTime"});
        AnimatorTransition t;
        r.read(v, "from", t.from);
        // "Any" is stored as the empty string, the same value an omitted "from" leaves, so both
        // mean a transition from any state.
        if (t.from == "Any") t.from.clear();
        if (!r.read(v, "to", t.to) || !c->state(t.to)) return r.error("\"to\" must name a state");
        if (!t.from.empty() && !c->state(t.from)) return r.error("\"from\" must name a state or be \"Any\"");
        r.read(v, "exitTime", t.exitTime);
        // Counts the conditions listed, to compare with those kept. If one of two were rejected,
        // the transition would otherwise fire on the remaining one alone.
        std::size_t conditionsSeen = 0;
        r.forEach(v, "conditions", [&](const Value& cv) {
            ++conditionsSeen;
            r.checkKeys(cv, {"parameter", "mode", "threshold"});
            AnimatorCondition cond;
            r.read(cv, "parameter", cond.parameter);
            const AnimatorParameter* p = c->parameter(cond.parameter);
            if (!p) return r.error("no parameter named \"" + cond.parameter + "\"");
            if (!cv.find("mode")) return r.error("a condition needs a mode");
            if (!r.read(cv, "mode", cond.mode)) return;
            r.read(cv, "threshold", cond.threshold);
            // If and IfNot need a bool or trigger, Greater and Less a float or int, Equals and
            // NotEqual an int. So "equals" on a float parameter is rejected, while "greater" on it
            // passes.
            bool flag = p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger;
            bool fits = (cond.mode == ConditionMode::If || cond.mode == ConditionMode::IfNot)
                            ? flag
                            : (cond.mode == ConditionMode::Greater || cond.mode == ConditionMode::Less)
                                  ? !flag
                                  : p->type == AnimatorParameterType::Int;
            if (!fits) return r.error("mode does not fit the parameter \"" + cond.parameter + "\"");
            t.conditions.push_back(std::move(cond));
        });
        if (t.conditions.size() != conditionsSeen) return;  // a transition with a broken condition is left out
        // The default exitTime of -1 counts as none. A transition from a named state may rely on
        // an exit time of 0 or more alone; one from any state must have a condition.
        if (t.from.empty() ? t.conditions.empty() : t.conditions.empty() && t.exitTime < 0.0f)
            return r.error("a transition needs a condition or an exit time (from Any: a condition)");
        c->addTransition(std::move(t));
    });
    // Read after the states so the name can be checked. An unknown name is reported and the first
    // state stays the default.
    std::string def;
    if (r.read(d, "defaultState", def)) {
        if (c->state(def)) c->defaultState_ = def;
        else r.error("defaultState: no state named \"" + def + "\"");
    }
    return c;
}

}  // namespace engine
