/*
 * Starts and stops the object's audio source with the component, and sets its pitch from the
 * flight model's throttle each frame.
 */
#include "packages/flight/FlightAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "packages/flight/FlightModel.h"

void FlightAudio::onEnable() {
    if (engine::AudioSource* sound = sound_.of(object())) sound->play();
}

void FlightAudio::onDisable() {
    if (engine::AudioSource* sound = sound_.of(object())) sound->stop();
}

void FlightAudio::update() {
    engine::AudioSource* sound = sound_.of(object());
    const FlightModel* model = model_.of(object());
    if (!sound || !model) return;
    // Linear between the two pitches: with 0.6 and 1.6, half throttle gives 1.1.
    sound->setPitch(idlePitch + (fullPitch - idlePitch) * model->throttle());
}

ENGINE_CLASS(FlightAudio) { c.field("idlePitch", &FlightAudio::idlePitch).field("fullPitch", &FlightAudio::fullPitch); }
