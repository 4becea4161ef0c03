#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueRecord = std::map<std::string, Value, std::less<>>;

// A reference written in content: another object by path, a component on it, a template or a
// resource by name.
struct ValueRef {
    std::string path;       // object path, "Root/Child"; "." is the root of the file being read
    std::string component;  // component class on that object, or ""
    std::string templateName;
    std::string resource;
    bool operator==(const ValueRef&) const = default;
};

// The engine's own tree of plain values: what content files, play scripts and field reads pass
// around, so that no file format's types leak past the loader that reads them.
class Value {
public:
    enum class Kind { Null, Bool, Int, Float, String, List, Record, Ref };

    Value() = default;
    Value(bool b) : data_(b) {}
    Value(int i) : data_(static_cast<std::int64_t>(i)) {}
    Value(std::int64_t i) : data_(i) {}
    Value(double d) : data_(d) {}
    Value(float f) : data_(static_cast<double>(f)) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(ValueList l) : data_(std::make_shared<ValueList>(std::move(l))) {}
    Value(ValueRecord r) : data_(std::make_shared<ValueRecord>(std::move(r))) {}
    Value(ValueRef r) : data_(std::move(r)) {}
    // Frees a tree of any depth without recursion.
    ~Value();
    Value(const Value&) = default;
    Value(Value&&) noexcept = default;
    Value& operator=(const Value&) = default;
    Value& operator=(Value&&) noexcept = default;

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isNumber() const { return kind() == Kind::Int || kind() == Kind::Float; }

    bool asBool() const { return kind() == Kind::Bool && std::get<bool>(data_); }
    std::int64_t asInt() const;   // floats truncate towards zero, saturating
    double asDouble() const;      // ints convert
    const std::string& asString() const;
    const ValueList& asList() const;
    const ValueRecord& asRecord() const;
    const ValueRef& asRef() const;

    const Value* find(std::string_view key) const;  // record member or nullptr

    // Short readable form, used in logs, traces and failed expectations.
    std::string toString() const;
    static const char* kindName(Kind k);

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<ValueList>,
                 std::shared_ptr<ValueRecord>, ValueRef>
        data_;
};

}  // namespace engine
