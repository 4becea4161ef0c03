#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/NameTable.h"
#include "engine/core/Value.h"

namespace engine {

class Component;
template <class T>
class ClassBuilder;

// One field a class exposes by name: content files set it, instantiate copies it, play scripts
// read it. The void* is the object itself (the class type, not a base).
struct FieldInfo {
    std::string name;
    std::function<bool(void* self, const Value& v, LoadContext& ctx)> read;
    std::function<void(const void* src, void* dst)> copy;
    std::function<void(void* self, const Remap& remap)> remap;
    std::function<Value(const void* self)> get;
};

// One operation callable by name: delayed calls, button and event bindings, animation events.
struct OperationInfo {
    std::string name;
    bool takesArgument = false;
    std::function<void(Component& self, const Value& argument)> call;
};

struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::type_index baseType = typeid(void);  // resolved on use: registration order is free
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
    std::function<void*(Component&)> self;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::uint8_t hooks = kAllHooks;  // ComponentHook bits this class (or a base below Component) overrides

    const ClassInfo* base() const;
    // Searches this class, then its bases: the first field of the name in that order.
    const FieldInfo* field(std::string_view n) const;
    const OperationInfo* operation(std::string_view n) const;
    bool isA(std::string_view className) const;

private:
    // The base once found: a registered class stays registered, so only "not found yet" is asked again.
    mutable const ClassInfo* knownBase_ = nullptr;
    // field()'s answers for every name, hashed: made on first use and again once the registry changed.
    mutable NameTable<FieldInfo> fieldsByName_;
    mutable std::uint64_t fieldsVersion_ = 0;  // the registry's version fieldsByName_ was made at; 0: never
};

// The table of every component class. It is filled once, by the registration next to each class
// (static initialisation), and only read afterwards (bar a memo of answers by type): it holds no
// game state.
class ClassRegistry {
public:
    static const ClassInfo* find(std::string_view name);
    static const ClassInfo* find(std::type_index type);
    // The same for a type's own type_info (what typeid gives), remembered by its address: the
    // engine asks this for every component that joins an object.
    static const ClassInfo* find(const std::type_info& type);
    static std::vector<const ClassInfo*> all();
    // Grows whenever a class or a field is registered.
    static std::uint64_t version() { return version_; }
    static void changed() { ++version_; }

    template <class T>
    static bool add(const char* name, void (*describe)(ClassBuilder<T>&));
    static ClassInfo& insert(ClassInfo info);

private:
    struct Table {
        std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> byName;  // owns; in name order
        // A scene load asks for a class by name for every component it makes: a hashed look-up beside
        // the ordered table. The views point into the owned ClassInfo's names.
        NameTable<ClassInfo> hashedByName;
        std::unordered_map<std::type_index, ClassInfo*> byType;
        // Answers of find(type_info) by the type_info's address, misses too; emptied by insert.
        std::unordered_map<const std::type_info*, const ClassInfo*> byAddress;
    };
    static Table& table();
    static inline std::uint64_t version_ = 1;
};

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class V>
    ClassBuilder& field(const char* name, V T::*member) {
        FieldInfo f;
        f.name = name;
        f.read = [member](void* self, const Value& v, LoadContext& ctx) {
            return FieldTraits<V>::read(v, static_cast<T*>(self)->*member, ctx);
        };
        f.copy = [member](const void* src, void* dst) {
            const V& from = static_cast<const T*>(src)->*member;
            V& to = static_cast<T*>(dst)->*member;
            if constexpr (requires { FieldTraits<V>::copy(from, to); }) FieldTraits<V>::copy(from, to);
            else to = from;
        };
        f.remap = [member](void* self, const Remap& remap) {
            FieldTraits<V>::remap(static_cast<T*>(self)->*member, remap);
        };
        f.get = [member](const void* self) { return FieldTraits<V>::get(static_cast<const T*>(self)->*member); };
        info_.fields.push_back(std::move(f));
        ClassRegistry::changed();
        return *this;
    }

    ClassBuilder& op(const char* name, void (T::*fn)()) {
        info_.operations.push_back(
            {name, false, [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    template <class A>
    ClassBuilder& op(const char* name, void (T::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        info_.operations.push_back({name, true, [fn](Component& c, const Value& v) {
                                        Arg a{};
                                        NullLoadContext ctx;
                                        FieldTraits<Arg>::read(v, a, ctx);
                                        (static_cast<T&>(c).*fn)(a);
                                    }});
        return *this;
    }

    // Inherits the fields and operations registered for a base class.
    template <class B>
    ClassBuilder& base() {
        info_.baseType = typeid(B);
        return *this;
    }

private:
    ClassInfo& info_;
};

namespace detail {
// Names the hooks through a class derived from T, so that protected ones can be named: `&Probe::update`
// has Component as its class exactly when neither T nor any base between gives its own. A hook that
// cannot be named this way (private in T, overloaded) counts as given.
template <class T>
struct HookProbe : T {
    static constexpr std::uint8_t given() {
        std::uint8_t all = kAllHooks;
#define ENGINE_HOOK_KEPT(hook, bitValue, Sig)                                                             \
    if constexpr (requires { &HookProbe::hook; })                                                          \
        if constexpr (std::is_same_v<decltype(&HookProbe::hook), Sig>) all &= static_cast<std::uint8_t>(~bitValue);
        ENGINE_HOOK_KEPT(fixedUpdate, kHookFixedUpdate, void (Component::*)())
        ENGINE_HOOK_KEPT(update, kHookUpdate, void (Component::*)())
        ENGINE_HOOK_KEPT(lateUpdate, kHookLateUpdate, void (Component::*)())
        ENGINE_HOOK_KEPT(onGUI, kHookOnGUI, void (Component::*)())
        ENGINE_HOOK_KEPT(onTriggerEnter, kHookTriggerEnter, void (Component::*)(Collider&))
        ENGINE_HOOK_KEPT(onTriggerExit, kHookTriggerExit, void (Component::*)(Collider&))
        ENGINE_HOOK_KEPT(onCollisionEnter, kHookCollisionEnter, void (Component::*)(const Collision&))
        ENGINE_HOOK_KEPT(onCollisionExit, kHookCollisionExit, void (Component::*)(const Collision&))
#undef ENGINE_HOOK_KEPT
        return all;
    }
};
}  // namespace detail

template <class T>
bool ClassRegistry::add(const char* name, void (*describe)(ClassBuilder<T>&)) {
    ClassInfo info;
    info.name = name;
    info.type = typeid(T);
    if constexpr (!std::is_abstract_v<T>) info.create = [] { return std::unique_ptr<Component>(new T()); };
    info.self = [](Component& c) -> void* { return static_cast<T*>(&c); };
    if constexpr (!std::is_final_v<T>) info.hooks = detail::HookProbe<T>::given();
    ClassInfo& stored = insert(std::move(info));
    ClassBuilder<T> builder(stored);
    describe(builder);
    return true;
}

}  // namespace engine

// Registers a component class with its fields and operations; write it next to the class:
//   ENGINE_CLASS(TapToContinue) { c.field("BlackBg", &TapToContinue::BlackBg).op("Exit", &TapToContinue::Exit); }
#define ENGINE_CLASS_NAMED(T, id, name)                                                     \
    static void engineDescribe_##id(::engine::ClassBuilder<T>& c);                         \
    [[maybe_unused]] static const bool engineRegistered_##id =                            \
        ::engine::ClassRegistry::add<T>(name, &engineDescribe_##id);                      \
    static void engineDescribe_##id([[maybe_unused]] ::engine::ClassBuilder<T>& c)
#define ENGINE_CLASS(T) ENGINE_CLASS_NAMED(T, T, #T)
