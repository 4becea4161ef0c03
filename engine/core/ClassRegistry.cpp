#include "engine/core/ClassRegistry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {

const ClassInfo* ClassInfo::base() const {
    if (knownBase_ || baseType == typeid(void)) return knownBase_;
    knownBase_ = ClassRegistry::find(baseType);
    return knownBase_;
}

const FieldInfo* ClassInfo::field(std::string_view n) const {
    for (const ClassInfo* c = this; c; c = c->base())
        for (const FieldInfo& f : c->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const std::vector<NamedField>& ClassInfo::fieldsByName() const {
    if (byNameVersion_ == ClassRegistry::version()) return byName_;
    byName_.clear();
    for (const ClassInfo* c = this; c; c = c->base())
        for (const FieldInfo& f : c->fields) byName_.push_back({f.name, &f});
    // Where a name repeats, field() finds the first in this order (the class before its bases): a
    // stable sort keeps it first, and only the first of each name stays.
    const auto byName = [](const NamedField& a, const NamedField& b) { return a.name < b.name; };
    std::stable_sort(byName_.begin(), byName_.end(), byName);
    byName_.erase(std::unique(byName_.begin(), byName_.end(),
                              [](const NamedField& a, const NamedField& b) { return a.name == b.name; }),
                  byName_.end());
    byNameVersion_ = ClassRegistry::version();
    return byName_;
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
    auto owned = std::make_unique<ClassInfo>(std::move(info));
    ClassInfo& ref = *owned;
    t.byType[ref.type] = &ref;
    t.byAddress.clear();
    t.hashedByName.emplace(std::string_view(ref.name), &ref);
    t.byName.emplace(ref.name, std::move(owned));
    return ref;
}

const ClassInfo* ClassRegistry::find(std::string_view name) {
    Table& t = table();
    auto it = t.hashedByName.find(name);
    return it == t.hashedByName.end() ? nullptr : it->second;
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
