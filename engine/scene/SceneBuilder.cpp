/*
 * Turns a scene or template description into objects in two passes. The first walks the records
 * depth first, makes the objects and their components, and queues each component with its record;
 * the second reads the queued fields, when the objects they may refer to exist. BuilderContext
 * serves the second pass: it resolves references against the builder's roots and words the errors.
 * made_ links both passes, since its indexes let an error spell out an object's path.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/core/ClassRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ResourceReader.h"
#include "engine/scene/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"

namespace engine {

SceneBuilder::SceneBuilder(Runtime& runtime, std::string file, SceneId scene)
    : runtime_(runtime), file_(std::move(file)), scene_(scene) {
    // The build's layer names and which layers meet, before the first object can name a layer.
    PhysicsWorld& physics = runtime_.physics();
    if (physics.layersRead()) return;
    std::string why;
    // The reason in why is dropped: a build may do without this resource.
    const Value* layers = resourceDescription(runtime_, "layers", "layers", why);
    ResourceReader reader(&runtime_, "resources/layers.json");
    if (layers) physics.readLayers(*layers, reader);
    else physics.readLayers(Value(), reader);  // none: every layer meets every layer
}

void SceneBuilder::error(const std::string& objectPath, const std::string& message) {
    runtime_.content().reportError(file_ + ": object " + objectPath + ": " + message);
}

void SceneBuilder::buildScene(const Value& description) {
    const Value* objects = description.find("objects");
    if (!objects || objects->kind() != Value::Kind::List) {
        runtime_.content().reportError(file_ + ": a scene is {\"objects\": [...]}");
        return;
    }
    for (const Value& o : objects->asList()) create(o, nullptr, kNoParent);
    readFields();
}

SceneObject* SceneBuilder::buildObject(const Value& description) {
    SceneObject* root = create(description, nullptr, kNoParent);
    readFields();
    return root;
}

namespace {
// The keys of an object record, in the order its parts are read.
enum ObjectKey { kName, kTag, kLayer, kActive, kPosition, kRotation, kScale, kComponents, kChildren, kObjectKeyCount };
// Must stay in the order of ObjectKey, because objectKey returns a position in this table and
// create uses it as the enum value.
constexpr std::string_view kObjectKeys[kObjectKeyCount] = {"name",     "tag",   "layer",      "active",  "position",
                                                           "rotation", "scale", "components", "children"};

int objectKey(std::string_view key) {
    for (int k = 0; k < kObjectKeyCount; ++k)
        if (kObjectKeys[k] == key) return k;
    return -1;
}

// The keys of a component record that are not fields of its class.
constexpr std::string_view kTypeKey = "type";
// readFields skips both keys, so a class field called "type" or "enabled" could not be set from a
// description.
constexpr std::string_view kEnabledKey = "enabled";
}  // namespace

// Collects indexes from the object up to its root, then joins the names in reverse. With made_
// holding A (root), B (parent 0) and C (parent 1), pathOf(2) collects 2, 1, 0 and gives "A/B/C". A
// parent is entered before its children, so the walk ends. Indexes are valid only until readFields
// clears made_.
std::string SceneBuilder::pathOf(std::size_t index) const {
    std::vector<std::size_t> chain;
    for (std::size_t i = index; i != kNoParent; i = made_[i].parent) chain.push_back(i);
    // A child of an object whose path is empty (an unnamed root) is named by its own name alone.
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path.append("/");
        path.append(made_[*it].name);
    }
    return path;
}

// Makes one object, then its components, then its children by recursion. Only a description that
// is not a record gives nullptr; other mistakes handled here are reported and the object is still
// made without the faulty part.
SceneObject* SceneBuilder::create(const Value& d, Transform* parent, std::size_t parentIndex) {
    if (d.kind() != Value::Kind::Record) {
        const std::string parentPath = parentIndex == kNoParent ? std::string() : pathOf(parentIndex);
        error(parentPath.empty() ? "(root)" : parentPath, "an object must be a record");
        return nullptr;
    }
    // One walk over the record finds every part it gives.
    const Value* part[kObjectKeyCount] = {};
    // Unknown keys are only noted here; reporting them needs the object's path, which exists once
    // it is in made_.
    bool unknownKeys = false;
    for (const auto& [key, v] : d.asRecord()) {
        int k = objectKey(key);
        if (k < 0) unknownKeys = true;
        else part[k] = &v;
    }
    std::string_view name = part[kName] ? std::string_view(part[kName]->asString()) : std::string_view();
    // Remembered for the whole build: the fields of this object's components name it when they fail.
    const std::size_t self = made_.size();
    // Kept by index and not by pointer, since made_ grows while children are created and may move
    // its entries.
    made_.push_back({name, parentIndex});
    const auto fail = [&](const std::string& message) { error(pathOf(self), message); };
    if (name.empty()) {
        // An unnamed root has an empty path and is shown as "(unnamed)"; an unnamed child of A is
        // shown as "A/".
        const std::string path = pathOf(self);
        error(path.empty() ? "(unnamed)" : path, "an object needs a name");
    }
    if (unknownKeys)
        for (const auto& [key, v] : d.asRecord())
            if (objectKey(key) < 0) fail("unknown key \"" + key + "\"");
    const Value* comps = part[kComponents];
    SceneObject& o = runtime_.newObject(std::string(name), scene_, comps ? comps->asList().size() : 0);
    // Keeps the text of a failed read in lastError, so that fail can report it under this object's
    // path.
    NullLoadContext plain;
    if (const Value* tag = part[kTag]) o.setTag(tag->asString());
    // A string is looked up as a layer name; another value must read as an int from 0 to 31, so 31
    // is set and 32 is reported. After an error the object keeps the layer it was made with.
    if (const Value* layer = part[kLayer]) {
        int l = 0;
        if (layer->kind() == Value::Kind::String) {
            l = runtime_.physics().layerNamed(layer->asString());
            if (l < 0) fail("field layer: no layer is named \"" + layer->asString() + "\"");
            else o.setLayer(l);
        } else if (!FieldTraits<int>::read(*layer, l, plain) || l < 0 || l > 31) {
            fail("field layer: a layer is 0..31 or a layer's name");
        } else {
            o.setLayer(l);
        }
    }
    if (const Value* active = part[kActive]) {
        bool a = true;
        if (!FieldTraits<bool>::read(*active, a, plain)) fail("field active: " + plain.lastError);
        o.active_ = a;
    }
    // Both directions of the link are set together. Objects without a parent go to roots_, where
    // resolveObject starts its search.
    if (parent) {
        o.transform().parent_ = parent;
        parent->children_.push_back(&o.transform());
    } else {
        roots_.push_back(&o);
    }
    if (const Value* p = part[kPosition]) {
        Vector3 v;
        if (FieldTraits<Vector3>::read(*p, v, plain)) o.transform().localPosition_ = v;
        else fail("field position: " + plain.lastError);
    }
    if (const Value* r = part[kRotation]) {
        Quaternion q;
        if (FieldTraits<Quaternion>::read(*r, q, plain)) o.transform().localRotation_ = q;
        else fail("field rotation: " + plain.lastError);
    }
    if (const Value* s = part[kScale]) {
        Vector3 v;
        if (FieldTraits<Vector3>::read(*s, v, plain)) o.transform().localScale_ = v;
        else fail("field scale: " + plain.lastError);
    }
    // The parent and the local values were written straight to the members, so the transform is
    // marked once they are in place.
    o.transform().markStale();
    if (comps) {
        if (comps->kind() != Value::Kind::List) fail("components must be a list");
        for (const Value& c : comps->asList()) {
            const Value* type = nullptr;
            const Value* en = nullptr;
            // Only the two reserved keys matter in this pass; the rest wait for readFields,
            // because they may refer to objects not made yet.
            for (const auto& [key, v] : c.asRecord()) {
                if (key == kTypeKey) type = &v;
                else if (key == kEnabledKey) en = &v;
            }
            if (!type || type->kind() != Value::Kind::String) {
                fail("a component needs a \"type\"");
                continue;
            }
            const ClassInfo* info = ClassRegistry::find(type->asString());
            // A registered class that has no create function is refused like an unknown one.
            if (!info || !info->create) {
                fail("unknown component class \"" + type->asString() + "\"");
                continue;
            }
            std::unique_ptr<Component> comp = info->create();
            if (en) {
                bool enabled = true;
                // Set before the component is attached; an unreadable value leaves the component's
                // own default.
                if (FieldTraits<bool>::read(*en, enabled, plain)) comp->enabled_ = enabled;
                else fail("field " + info->name + ".enabled: " + plain.lastError);
            }
            // Taken before the move, which leaves comp empty; born_ and pending_ hold plain
            // pointers and own nothing.
            Component* raw = comp.get();
            runtime_.attachComponent(o, std::move(comp), false);
            born_.push_back(raw);
            // Points into the description, which therefore has to stay unchanged until readFields
            // has run.
            pending_.push_back({raw, &c, self});
        }
    }
    if (const Value* children = part[kChildren]) {
        if (children->kind() != Value::Kind::List) fail("children must be a list");
        const ValueList& list = children->asList();
        o.transform().children_.reserve(list.size());
        for (const Value& child : list) create(child, &o.transform(), self);
    }
    return &o;
}

// Resolves references within the file being built.
class BuilderContext : public LoadContext {
public:
    BuilderContext(SceneBuilder& b, std::size_t object) : b_(b), object_(object) {}
    // The field being read, named in errors as CLASS.FIELD.
    const ClassInfo* fieldClass = nullptr;
    std::string_view fieldKey;
    bool failed = false;

    SceneObject* resolveObject(const ValueRef& ref) override {
        // A template name takes precedence over a path.
        if (!ref.templateName.empty()) {
            SceneObject* t = b_.runtime_.findTemplate(ref.templateName);
            if (!t) error("no template named \"" + ref.templateName + "\"");
            return t;
        }
        if (ref.path.empty()) return nullptr;  // left unset on purpose
        // "Root/Arm/Hand" splits into "Root" and "Arm/Hand"; a path without a slash is all root
        // name and leaves rest empty.
        std::string_view path = ref.path;
        std::size_t slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Roots may share a name, so when the rest is not found under one, the next root of that
        // name is tried.
        for (SceneObject* root : b_.roots_)
            if (root->name() == rootName)
                if (Transform* t = root->transform().find(rest)) return &t->object();
        error("no object at \"" + ref.path + "\"");
        return nullptr;
    }
    // Returns the first component of the object that passes fits and, when the reference names a
    // class, is of that class.
    Component* resolveComponent(const ValueRef& ref, const std::function<bool(Component*)>& fits) override {
        SceneObject* o = resolveObject(ref);
        // resolveObject has already reported the error, or the reference was left unset.
        if (!o) return nullptr;
        for (const auto& c : o->components()) {
            if (!fits(c.get())) continue;
            if (!ref.component.empty() && !(c->classInfo() && c->classInfo()->isA(ref.component))) continue;
            return c.get();
        }
        error("no fitting component" + (ref.component.empty() ? std::string() : " " + ref.component) + " on \"" +
              ref.path + "\"");
        return nullptr;
    }
    // For a field target of class Door on object A/B, the content receives "FILE: object A/B:
    // field Door.target: MESSAGE".
    void error(const std::string& message) override {
        failed = true;
        std::string line = "field ";
        if (fieldClass) line.append(fieldClass->name).append(".");
        line.append(fieldKey).append(": ").append(message);
        b_.error(b_.pathOf(object_), line);
    }
    Runtime* runtime() override { return &b_.runtime_; }

private:
    SceneBuilder& b_;
    std::size_t object_;  // in the builder's made_
};

// Goes through the components in the order they were made. A field that fails reports through ctx
// and the loop carries on with the next one.
void SceneBuilder::readFields() {
    for (const Pending& p : pending_) {
        const ClassInfo* info = p.component->classInfo();
        BuilderContext ctx(*this, p.object);
        ctx.fieldClass = info;
        for (const auto& [key, v] : p.description->asRecord()) {
            if (key == kTypeKey || key == kEnabledKey) continue;
            const FieldInfo* f = info->field(key);
            // Set before the read, so that errors raised during it name this field.
            ctx.fieldKey = key;
            if (!f) {
                error(pathOf(p.object), "unknown field \"" + key + "\" of " + info->name);
                continue;
            }
            f->read(info->self(*p.component), v, ctx);
        }
    }
    // Cleared together, as the pending entries index into made_; roots_ and born_ stay for the
    // caller.
    pending_.clear();
    made_.clear();
}

}  // namespace engine
