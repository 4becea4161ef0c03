/*
 * Turns a content value into settings by starting from the defaults and overwriting the members
 * whose value has the expected kind.
 */
#include "packages/ads/MediationSettings.h"

#include "engine/core/Value.h"

namespace ads {

namespace {

// Leaves out untouched when the key is absent or holds another kind: {"appKey": 5} keeps the empty
// default.
void readText(const engine::Value& description, std::string_view key, std::string& out) {
    const engine::Value* v = description.find(key);
    if (v && v->kind() == engine::Value::Kind::String) out = v->asString();
}

}  // namespace

MediationSettings MediationSettings::fromValue(const engine::Value& description) {
    MediationSettings s;
    // A description that is not a record yields plain defaults, with testMode true.
    if (description.kind() != engine::Value::Kind::Record) return s;
    readText(description, "appKey", s.appKey);
    readText(description, "interstitialUnit", s.interstitialUnit);
    readText(description, "rewardedUnit", s.rewardedUnit);
    readText(description, "bannerUnit", s.bannerUnit);
    if (const engine::Value* v = description.find("testMode"); v && v->kind() == engine::Value::Kind::Bool)
        s.testMode = v->asBool();
    return s;
}

}  // namespace ads
