/*
 * Builds audio clips, directly or from a content description whose mistakes are reported through
 * the reader.
 */
#include "engine/audio/AudioClip.h"

#include "engine/scene/ResourceReader.h"

namespace engine {

// NaN fails the comparison as well, so length_ is neither negative nor NaN.
AudioClip::AudioClip(std::string name, float lengthSeconds)
    : name_(std::move(name)), length_(lengthSeconds > 0.0f ? lengthSeconds : 0.0f) {}

std::shared_ptr<AudioClip> AudioClip::fromDescription(const Value& d, std::string name, ResourceReader& r) {
    r.checkKeys(d, {"kind", "name", "length"});
    float length = 0.0f;
    if (!d.find("length")) r.error("an audio clip needs a \"length\" in seconds");
    else if (r.read(d, "length", length) && !(length >= 0.0f)) r.error("length: must not be negative");
    // A reported error still yields a clip: -2 is reported, then stored as 0.
    return make(std::move(name), length);
}

}  // namespace engine
