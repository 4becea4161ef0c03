#include "engine/core/Value.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace engine {

namespace {
const std::string kEmptyString;
const ValueList kEmptyList;
const ValueRecord kEmptyRecord;
const ValueRef kEmptyRef;
}  // namespace

Value::~Value() {
    // The lists and records this value alone holds are taken apart onto a pile, emptied one item at a
    // time, so a deep tree is freed in a loop. Parts others still share are left to them.
    const auto sole = [](const auto* p) { return p && *p && p->use_count() == 1; };
    const auto list = std::get_if<std::shared_ptr<ValueList>>(&data_);
    const auto record = std::get_if<std::shared_ptr<ValueRecord>>(&data_);
    if (!sole(list) && !sole(record)) return;
    std::vector<Value> pile;
    auto takeApart = [&](Value& v) {
        if (auto* l = std::get_if<std::shared_ptr<ValueList>>(&v.data_); sole(l)) {
            for (Value& item : **l) pile.push_back(std::move(item));
            l->reset();
        } else if (auto* r = std::get_if<std::shared_ptr<ValueRecord>>(&v.data_); sole(r)) {
            for (auto& entry : **r) pile.push_back(std::move(entry.second));
            r->reset();
        }
    };
    takeApart(*this);
    while (!pile.empty()) {
        Value item = std::move(pile.back());
        pile.pop_back();
        takeApart(item);
    }
}

std::int64_t Value::asInt() const {
    if (kind() == Kind::Int) return std::get<std::int64_t>(data_);
    if (kind() == Kind::Float) {
        double d = std::get<double>(data_);
        if (std::isnan(d)) return 0;
        if (d >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
        if (d <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(d);
    }
    if (kind() == Kind::Bool) return std::get<bool>(data_) ? 1 : 0;
    return 0;
}

double Value::asDouble() const {
    if (kind() == Kind::Float) return std::get<double>(data_);
    if (kind() == Kind::Int) return static_cast<double>(std::get<std::int64_t>(data_));
    if (kind() == Kind::Bool) return std::get<bool>(data_) ? 1.0 : 0.0;
    return 0.0;
}

const std::string& Value::asString() const {
    return kind() == Kind::String ? std::get<std::string>(data_) : kEmptyString;
}
const ValueList& Value::asList() const {
    return kind() == Kind::List ? *std::get<std::shared_ptr<ValueList>>(data_) : kEmptyList;
}
const ValueRecord& Value::asRecord() const {
    return kind() == Kind::Record ? *std::get<std::shared_ptr<ValueRecord>>(data_) : kEmptyRecord;
}
const ValueRef& Value::asRef() const { return kind() == Kind::Ref ? std::get<ValueRef>(data_) : kEmptyRef; }

const Value* Value::find(std::string_view key) const {
    if (kind() != Kind::Record) return nullptr;
    const ValueRecord& r = asRecord();
    auto it = r.find(key);
    return it == r.end() ? nullptr : &it->second;
}

const char* Value::kindName(Kind k) {
    switch (k) {
        case Kind::Null: return "null";
        case Kind::Bool: return "bool";
        case Kind::Int: return "int";
        case Kind::Float: return "number";
        case Kind::String: return "string";
        case Kind::List: return "list";
        case Kind::Record: return "record";
        case Kind::Ref: return "reference";
    }
    return "?";
}

std::string Value::toString() const {
    std::ostringstream out;
    switch (kind()) {
        case Kind::Null: return "null";
        case Kind::Bool: return asBool() ? "true" : "false";
        case Kind::Int: return std::to_string(asInt());
        case Kind::Float: {
            out.precision(7);
            out << asDouble();
            return out.str();
        }
        case Kind::String: return asString();
        case Kind::List: {
            out << "(";
            bool first = true;
            for (const Value& v : asList()) {
                if (!first) out << ", ";
                first = false;
                out << v.toString();
            }
            out << ")";
            return out.str();
        }
        case Kind::Record: {
            out << "{";
            bool first = true;
            for (const auto& [k, v] : asRecord()) {
                if (!first) out << ", ";
                first = false;
                out << k << ": " << v.toString();
            }
            out << "}";
            return out.str();
        }
        case Kind::Ref: {
            const ValueRef& r = asRef();
            if (!r.templateName.empty()) return "template " + r.templateName;
            if (!r.resource.empty()) return "resource " + r.resource;
            return r.component.empty() ? r.path : r.path + " (" + r.component + ")";
        }
    }
    return "";
}

bool Value::operator==(const Value& other) const {
    if (isNumber() && other.isNumber()) return asDouble() == other.asDouble();
    if (kind() != other.kind()) return false;
    switch (kind()) {
        case Kind::List: return asList() == other.asList();
        case Kind::Record: return asRecord() == other.asRecord();
        default: return data_ == other.data_;
    }
}

}  // namespace engine
