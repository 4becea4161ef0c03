/*
 * Keeps one table of component classes and answers look-ups by name, type and type_info address.
 * Registering a class raises the version, which tells each ClassInfo to rebuild its hashed field
 * names. Bases are resolved by type on demand, so a derived class may register before its base.
 */
#include "engine/core/ClassRegistry.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

const ClassInfo* ClassInfo::base() const {
    if (knownBase_ || baseType == typeid(void)) return knownBase_;
    knownBase_ = ClassRegistry::find(baseType);
    return knownBase_;
}

const FieldInfo* ClassInfo::field(std::string_view n) const {
    // Any registration forces a rebuild, even of an unrelated class. This also renews the
    // FieldInfo pointers, which go stale when a fields vector grows and moves its elements.
    if (fieldsVersion_ != ClassRegistry::version()) {
        // Filled in search order, so where a name repeats the first (the class's own) stays.
        fieldsByName_.clear();
        for (const ClassInfo* c = this; c; c = c->base())
            for (const FieldInfo& f : c->fields) fieldsByName_.add(f.name, &f);
        fieldsVersion_ = ClassRegistry::version();
    }
    return fieldsByName_.find(n);
}

const OperationInfo* ClassInfo::operation(std::string_view n) const {
    for (const ClassInfo* c = this; c; c = c->base())
        for (const OperationInfo& o : c->operations)
            if (o.name == n) return &o;
    return nullptr;
}

bool ClassInfo::isA(std::string_view className) const {
    for (const ClassInfo* c = this; c; c = c->base())
        if (c->name == className) return true;
    return false;
}

ClassRegistry::Table& ClassRegistry::table() {
    // Built on the first call, so registrations in different source files can run in whatever
    // order static initialisation takes.
    static Table t;
    return t;
}

ClassInfo& ClassRegistry::insert(ClassInfo info) {
    Table& t = table();
    if (t.byName.count(info.name)) {
        // Two classes under one name would make content ambiguous: refuse to start.
        std::fprintf(stderr, "component class registered twice: %s\n", info.name.c_str());
        std::abort();
    }
    changed();
    // Heap ownership fixes the address, so pointers in the other tables and in knownBase_ outlive
    // the move into byName.
    auto owned = std::make_unique<ClassInfo>(std::move(info));
    ClassInfo& ref = *owned;
    t.byType[ref.type] = &ref;
    // An earlier miss may have been remembered for this very type.
    t.byAddress.clear();
    t.hashedByName.add(ref.name, &ref);
    t.byName.emplace(ref.name, std::move(owned));
    return ref;
}

const ClassInfo* ClassRegistry::find(std::string_view name) {
    Table& t = table();
    return t.hashedByName.find(name);
}

const ClassInfo* ClassRegistry::find(std::type_index type) {
    Table& t = table();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

const ClassInfo* ClassRegistry::find(const std::type_info& type) {
    Table& t = table();
    if (auto it = t.byAddress.find(&type); it != t.byAddress.end()) return it->second;
    const ClassInfo* info = find(std::type_index(type));
    t.byAddress.emplace(&type, info);
    return info;
}

std::vector<const ClassInfo*> ClassRegistry::all() {
    std::vector<const ClassInfo*> out;
    for (const auto& [name, info] : table().byName) out.push_back(info.get());
    return out;
}

}  // namespace engine
