// The restaurant's ambience and the start screen's open filter.
#include "games/sushi/interface/AudioControllers.h"

#include "games/sushi/interface/AudioManager.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Maroki {

namespace {

// Drives the ambience frame by frame: Step turns the door's opening into a filter cut-off and the
// camera's place into target levels, eases the current levels toward them, and then renews the two
// loops. The door sounds read the levels that the last Step left behind, so they match what the
// outdoor loop is doing. Without a restaurant hub the cut-off and the levels still move, but
// nothing is played. The start screen's controller only sets the same filter parameter once.
float AmbienceClamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float Toward(float current, float target, float fraction) { return current + (target - current) * fraction; }

// Having no mixer is allowed and passes silently; only a mixer that refuses the name is warned
// about.
void SetCutoff(const engine::Ref<engine::AudioMixer>& mixer, const std::string& name, float hertz) {
    if (mixer && !mixer->SetFloat(name, hertz))
        engine::Debug::LogWarning("Ambience: the mixer has no exposed parameter \"" + name + "\"");
}

} // namespace

// A straight line between the two limits: with 351 and 16000 Hz, a half-open door gives 8175.5 Hz.
// The clamp keeps an overshooting door value inside them.
float RestaurantAudioController::OutdoorCutoff(float doorOpen) const {
    return outdoorAmbienceFreqMin +
           (outdoorAmbienceFreqRestaurantMax - outdoorAmbienceFreqMin) * AmbienceClamp01(doorOpen);
}

AmbienceLevels RestaurantAudioController::Targets(const Station* station, float cameraX) const {
    if (!station || station->setupType == StationSetupType::SubStation) return AmbienceLevels{};
    // Stations lie toward negative x, so a camera at x = -6 reads the curves at 6.
    const float c = -cameraX;
    return {outdoorAmbienceVolumeCurve.Evaluate(c), outdoorAmbiencePanCurve.Evaluate(c), doorVolumeCurve.Evaluate(c),
            doorPanCurve.Evaluate(c)};
}

// The target comes by value, so silencing the door here leaves the caller's levels alone. At 1/60
// s a level covers about 0.133 of its remaining distance; the clamp stops a 0.25 s frame, whose
// raw fraction is 2, from shooting past the target.
AmbienceLevels RestaurantAudioController::Smooth(const AmbienceLevels& current, AmbienceLevels target, float deltaTime,
                                                 bool leaving) {
    if (leaving) target.doorVolume = 0.0f;
    const float f = AmbienceClamp01(8.0f * deltaTime);
    return {Toward(current.outdoorVolume, target.outdoorVolume, f), Toward(current.outdoorPan, target.outdoorPan, f),
            Toward(current.doorVolume, target.doorVolume, f), Toward(current.doorPan, target.doorPan, f)};
}

// Runs every frame, so the group is set only when it differs. A null source or group leaves things
// as they are.
void RestaurantAudioController::Route(const engine::Ref<SASource>& source,
                                      const std::shared_ptr<engine::AudioMixerGroup>& group) {
    if (source && source->Source && group && source->Source->outputAudioMixerGroup() != group)
        source->Source->SetOutputAudioMixerGroup(group);
}

void RestaurantAudioController::Start() {
    _hub = AudioHub::restaurant();
    // Points into the hub, which is why _hub is held alongside it.
    _general = _hub ? &_hub->general : nullptr;
    _cutoffCurrent = outdoorAmbienceFreqMin;
    _started = true;
}

void RestaurantAudioController::Update() { Step(engine::Time::deltaTime()); }

void RestaurantAudioController::Step(float deltaTime) {
    // Lets Step be called directly, before the engine has run Start.
    if (!_started) Start();
    const bool leaving = stationManager && stationManager->IsExitingRestaurant();
    _cutoffCurrent = OutdoorCutoff(doorOpenAmount ? doorOpenAmount() : 0.0f);
    SetCutoff(audioMixer, outdoorAmbienceCutoffFreqName, _cutoffCurrent);
    const Station* station = stationManager ? stationManager->station() : nullptr;
    const float cameraX = cameraTransform ? cameraTransform->position().x : 0.0f;
    // Comes before the early return below, so the door's level keeps falling while the child
    // leaves.
    _current = Smooth(_current, Targets(station, cameraX), deltaTime, leaving);
    if (leaving || !_general) return;
    // The returned source is kept and handed back next frame, so the call can carry on with the
    // same loop.
    _indoorSource = AudioManager::PlayLoop(_general->indoorAmbience, _indoorSource, 0.0f);
    _outdoorSource = AudioManager::PlayLoop(_general->outdoorAmbience, _outdoorSource, _current.outdoorPan,
                                            _current.outdoorVolume, AudioManager::kOwnPitch);
    Route(_indoorSource, indoorGroup);
    Route(_outdoorSource, outdoorGroup);
}

void RestaurantAudioController::PlayDoor(const engine::Ref<SAEffect>& first, const engine::Ref<SAEffect>& second) {
    // A silenced door stays silent: a level of 0 handed on would mean the sound's own full level.
    if (_current.doorVolume <= 0.0f) return;
    AudioManager::PlayEffect(first, _current.doorPan, _current.doorVolume, -1.0f);
    AudioManager::PlayEffect(second, _current.doorPan, _current.doorVolume, -1.0f);
}

// Does nothing until Start has found a hub, as _general is null before that.
void RestaurantAudioController::OpenDoor() {
    if (_general) PlayDoor(_general->doorOpen, _general->doorBellOpen);
}

void RestaurantAudioController::CloseDoor() {
    if (_general) PlayDoor(_general->doorClose, _general->doorBellClose);
}

void StartScreenAudioController::Start() {
    SetCutoff(audioMixer, outdoorAmbienceCutoffFreqName, outdoorAmbienceFreqStartScreenMax);
}

} // namespace Maroki
