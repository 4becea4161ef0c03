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
    for (const Value& o : objects->asList()) create(o, nullptr, "");
    readFields();
}

SceneObject* SceneBuilder::buildObject(const Value& description) {
    SceneObject* root = create(description, nullptr, "");
    readFields();
    return root;
}

namespace {
const char* const kObjectKeys[] = {"name", "tag", "layer", "active", "position", "rotation", "scale",
                                   "components", "children"};
}

SceneObject* SceneBuilder::create(const Value& d, Transform* parent, const std::string& parentPath) {
    if (d.kind() != Value::Kind::Record) {
        error(parentPath.empty() ? "(root)" : parentPath, "an object must be a record");
        return nullptr;
    }
    const Value* nameV = d.find("name");
    std::string name = nameV ? nameV->asString() : "";
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    if (name.empty()) error(path.empty() ? "(unnamed)" : path, "an object needs a name");
    for (const auto& [key, v] : d.asRecord()) {
        bool known = false;
        for (const char* k : kObjectKeys) known = known || key == k;
        if (!known) error(path, "unknown key \"" + key + "\"");
    }
    SceneObject& o = runtime_.newObject(name, scene_);
    NullLoadContext plain;
    if (const Value* tag = d.find("tag")) o.setTag(tag->asString());
    if (const Value* layer = d.find("layer")) {
        int l = 0;
        if (layer->kind() == Value::Kind::String) {
            l = runtime_.physics().layerNamed(layer->asString());
            if (l < 0) error(path, "field layer: no layer is named \"" + layer->asString() + "\"");
            else o.setLayer(l);
        } else if (!FieldTraits<int>::read(*layer, l, plain) || l < 0 || l > 31) {
            error(path, "field layer: a layer is 0..31 or a layer's name");
        } else {
            o.setLayer(l);
        }
    }
    if (const Value* active = d.find("active")) {
        bool a = true;
        if (!FieldTraits<bool>::read(*active, a, plain)) error(path, "field active: " + plain.lastError);
        o.active_ = a;
    }
    if (parent) {
        o.transform().parent_ = parent;
        parent->children_.push_back(&o.transform());
    } else {
        roots_.push_back(&o);
    }
    if (const Value* p = d.find("position")) {
        Vector3 v;
        if (FieldTraits<Vector3>::read(*p, v, plain)) o.transform().localPosition_ = v;
        else error(path, "field position: " + plain.lastError);
    }
    if (const Value* r = d.find("rotation")) {
        Quaternion q;
        if (FieldTraits<Quaternion>::read(*r, q, plain)) o.transform().localRotation_ = q;
        else error(path, "field rotation: " + plain.lastError);
    }
    if (const Value* s = d.find("scale")) {
        Vector3 v;
        if (FieldTraits<Vector3>::read(*s, v, plain)) o.transform().localScale_ = v;
        else error(path, "field scale: " + plain.lastError);
    }
    o.transform().markStale();
    if (const Value* comps = d.find("components")) {
        if (comps->kind() != Value::Kind::List) error(path, "components must be a list");
        for (const Value& c : comps->asList()) {
            const Value* type = c.find("type");
            if (!type || type->kind() != Value::Kind::String) {
                error(path, "a component needs a \"type\"");
                continue;
            }
            const ClassInfo* info = ClassRegistry::find(type->asString());
            if (!info || !info->create) {
                error(path, "unknown component class \"" + type->asString() + "\"");
                continue;
            }
            std::unique_ptr<Component> comp = info->create();
            if (const Value* en = c.find("enabled")) {
                bool enabled = true;
                if (FieldTraits<bool>::read(*en, enabled, plain)) comp->enabled_ = enabled;
                else error(path, "field " + info->name + ".enabled: " + plain.lastError);
            }
            Component* raw = comp.get();
            runtime_.attachComponent(o, std::move(comp), false);
            born_.push_back(raw);
            pending_.push_back({raw, &c, path});
        }
    }
    if (const Value* children = d.find("children")) {
        if (children->kind() != Value::Kind::List) error(path, "children must be a list");
        for (const Value& child : children->asList()) create(child, &o.transform(), path);
    }
    return &o;
}

// Resolves references within the file being built.
class BuilderContext : public LoadContext {
public:
    BuilderContext(SceneBuilder& b, const std::string& objectPath) : b_(b), objectPath_(objectPath) {}
    std::string field;
    bool failed = false;

    SceneObject* resolveObject(const ValueRef& ref) override {
        if (!ref.templateName.empty()) {
            SceneObject* t = b_.runtime_.findTemplate(ref.templateName);
            if (!t) error("no template named \"" + ref.templateName + "\"");
            return t;
        }
        if (ref.path.empty()) return nullptr;  // left unset on purpose
        std::string_view path = ref.path;
        std::size_t slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        for (SceneObject* root : b_.roots_)
            if (root->name() == rootName)
                if (Transform* t = root->transform().find(rest)) return &t->object();
        error("no object at \"" + ref.path + "\"");
        return nullptr;
    }
    Component* resolveComponent(const ValueRef& ref, const std::function<bool(Component*)>& fits) override {
        SceneObject* o = resolveObject(ref);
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
    void error(const std::string& message) override {
        failed = true;
        b_.error(objectPath_, "field " + field + ": " + message);
    }
    Runtime* runtime() override { return &b_.runtime_; }

private:
    SceneBuilder& b_;
    const std::string& objectPath_;
};

void SceneBuilder::readFields() {
    for (const Pending& p : pending_) {
        const ClassInfo* info = p.component->classInfo();
        BuilderContext ctx(*this, p.objectPath);
        for (const auto& [key, v] : p.description->asRecord()) {
            if (key == "type" || key == "enabled") continue;
            const FieldInfo* f = info->field(key);
            ctx.field = info->name + "." + key;
            if (!f) {
                error(p.objectPath, "unknown field \"" + key + "\" of " + info->name);
                continue;
            }
            f->read(info->self(*p.component), v, ctx);
        }
    }
    pending_.clear();
}

}  // namespace engine
