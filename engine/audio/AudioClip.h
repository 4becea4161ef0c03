#pragma once
#include <memory>
#include <string>

#include "engine/core/Value.h"

namespace engine {

class ResourceReader;

// A sound: its name and length in seconds. Nothing is decoded or heard; sources only keep the clock.
// As a resource: content/resources/NAME.json {"kind": "audio", "length": 2.5}; inline in a field:
// {"name": "Step", "length": 0.4}.
// A component field of type std::shared_ptr<...> of this class reads from content once the
// registration's file includes engine/scene/Resources.h.
class AudioClip {
public:
    static constexpr const char* kResourceKind = "audio";

    AudioClip(std::string name, float lengthSeconds);
    static std::shared_ptr<AudioClip> make(std::string name, float lengthSeconds) {
        return std::make_shared<AudioClip>(std::move(name), lengthSeconds);
    }
    static std::shared_ptr<AudioClip> fromDescription(const Value& d, std::string name, ResourceReader& r);

    const std::string& name() const { return name_; }
    float length() const { return length_; }

private:
    std::string name_;
    float length_;
};

}  // namespace engine
