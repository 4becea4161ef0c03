/*
 * Connects a component to its host: enabling goes to the host itself, delayed calls and sequences
 * go to its scheduler, and absent objects or parts become error lines in its log. Operations are
 * looked up by name when a call is requested, so a wrong name is logged at once and not when the
 * call falls due. The scheduler receives absolute times, with the current frame count beside them.
 */
#include "engine/core/Component.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
const std::string& Component::name() const { return object_->name(); }

// The fallback lets error lines be built for a component without class information.
std::string Component::className() const { return classInfo_ ? classInfo_->name : std::string("Component"); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before the component has an object only the flag is stored, since there is no host to tell.
    if (object_) host().syncComponent(*this);
}

Log& Component::log() const { return host().log(); }

namespace {

// One shape for every part that is not there: what is missing, whose, and the object that asked.
std::string missingLine(std::string_view subject, std::string_view field, const std::string& className,
                        std::string_view problem, const std::string& path) {
    // For field door of class Gate on Room/Gate this gives "The field door of Gate has not been
    // assigned (object Room/Gate)". With no field name, the subject is followed directly by the
    // class.
    std::string text(subject);
    if (!field.empty()) {
        text += " ";
        text += field;
    }
    text += " of " + className + " " + std::string(problem) + " (object " + path + ")";
    return text;
}

}  // namespace

void Component::reportMissing(std::string_view field, bool wasAssigned) const {
    log().error(missingLine(wasAssigned ? "The object in field" : "The field", field, className(),
                                      wasAssigned ? "has been destroyed but is still used" : "has not been assigned",
                                      object_->path()),
                          object_->name());
}

void Component::reportMissingPart(std::string_view field, std::string_view part) const {
    log().error(missingLine(field.empty() ? "The object" : "The object in field", field, className(),
                                      "has no " + std::string(part), object_->path()),
                          object_->name());
}

bool Component::needShown(const Handle<SceneObject>& object, std::string_view field, bool shown) const {
    SceneObject* o = need(object, field);
    if (o) o->setActive(shown);
    // Tells whether the object was there, not whether its active state changed.
    return o != nullptr;
}

void Component::reportMissingPart(std::string_view field, std::type_index part) const {
    // A type that was never registered has no name to show, so a general phrase takes its place.
    const ClassInfo* info = ClassRegistry::find(part);
    reportMissingPart(field, info ? std::string_view(info->name) : std::string_view("component it needs"));
}

void Component::invoke(std::string_view operation, double seconds) {
    const OperationInfo* op = classInfo_ ? classInfo_->operation(operation) : nullptr;
    if (!op) {
        log().error("delayed call: no operation " + className() + "." + std::string(operation), name());
        return;
    }
    ObjectHost& rt = host();
    // The delay becomes a due time: at 10 s, a delay of 2 gives 12, while -3 or NaN gives 10. The
    // -1.0 stands where invokeRepeating passes its period, which is above zero there, so the two
    // kinds stay distinct.
    rt.scheduler().invoke(*this, *op, rt.time().timeExact() + (seconds > 0.0 ? seconds : 0.0), -1.0,
                          rt.time().frameCount());
}

void Component::invokeRepeating(std::string_view operation, double firstSeconds, double periodSeconds) {
    const OperationInfo* op = classInfo_ ? classInfo_->operation(operation) : nullptr;
    if (!op) {
        log().error("delayed call: no operation " + className() + "." + std::string(operation), name());
        return;
    }
    // The negated test refuses NaN along with zero, negative and tiny periods, 0.00001 itself
    // included.
    if (!(periodSeconds > 1e-5)) {
        log().error("repeating call " + className() + "." + std::string(operation) +
                        ": the period must be above 0.00001 s",
                    name());
        return;
    }
    ObjectHost& rt = host();
    rt.scheduler().invoke(*this, *op, rt.time().timeExact() + (firstSeconds > 0.0 ? firstSeconds : 0.0),
                          periodSeconds, rt.time().frameCount());
}

void Component::cancelInvoke(std::string_view operation) { host().scheduler().cancel(*this, operation); }
void Component::cancelInvoke() { host().scheduler().cancel(*this, {}); }
bool Component::isInvoking(std::string_view operation) const {
    return host().scheduler().isInvoking(*this, operation);
}
bool Component::isInvoking() const { return host().scheduler().isInvoking(*this, {}); }

SequenceId Component::startSequence(Sequence sequence) {
    // Only the object's activity is tested, so a disabled component on an active object passes.
    // The 0 returned here means nothing was started.
    if (!object_->activeInHierarchy()) {
        log().error("a timed sequence cannot start on the inactive object " + object_->path(), name());
        return 0;
    }
    ObjectHost& rt = host();
    // Both clocks are handed over, unlike delayed calls, which are timed by timeExact alone.
    return rt.scheduler().start(*this, std::move(sequence), rt.time().timeExact(), rt.time().unscaledTimeExact(),
                                rt.time().frameCount());
}

// The id alone picks the sequence; this component is not passed along, as it is in
// stopAllSequences.
void Component::stopSequence(SequenceId id) { host().scheduler().stop(id); }
void Component::stopAllSequences() { host().scheduler().stopAll(*this); }

}  // namespace engine
