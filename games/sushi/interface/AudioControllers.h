// The restaurant's and the start screen's ambience.
//
// RestaurantAudioController keeps the indoor and the outdoor ambience loops running while the child
// is in the restaurant and moves the outdoor one with the view and the front door:
//   - the outdoor loop's low-pass cut-off follows how far the door is open: 351 Hz shut, 16000 Hz
//     wide open (351 + (16000 - 351) x clamp01(open)), set on the mixer's
//     "OutdoorAmbienceLowpassCutoffFreq";
//   - on a main station the outdoor loop's level and pan and the door sounds' level and pan come
//     from four curves over c = minus the camera's x (the door stands at c = 0, the row's far end at
//     its largest c); on a sub-station, or with no station, they are 0.2, -0.3, 0.4 and -0.3;
//   - each current value moves toward its target by clamp01(8 x frame time) of the way (all at once
//     from frames of 0.125 s);
//   - once the child is leaving, the door sounds fall to silence and the loops are no longer renewed,
//     so they fade out over their fall-off.
// OpenDoor and CloseDoor play the door's sound and then its bell at the door's current level and pan.
//
// StartScreenAudioController opens the outdoor ambience's filter fully (22000 Hz) as it first runs.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/kit/AudioController.h"
#include "games/sushi/stations/Station.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>

namespace engine {
class AudioMixer;
class AudioMixerGroup;
class Transform;
} // namespace engine

namespace Maroki {

class StationManager;

struct AmbienceLevels {
    float outdoorVolume = 0.2f;
    float outdoorPan = -0.3f;
    float doorVolume = 0.4f;
    float doorPan = -0.3f;
};

class GAMES_SUSHI_API RestaurantAudioController : public AudioController {
public:
    // The mixer with the exposed cut-off, and the groups the two loops sound through.
    engine::Ref<engine::AudioMixer> audioMixer;
    std::shared_ptr<engine::AudioMixerGroup> indoorGroup, outdoorGroup;
    StationManager* stationManager = nullptr;
    engine::Ref<engine::Transform> cameraTransform;
    // How far the front door is open, 0 to 1 (shut when none is given).
    std::function<float()> doorOpenAmount;
    engine::AnimationCurve outdoorAmbienceVolumeCurve, outdoorAmbiencePanCurve, doorVolumeCurve, doorPanCurve;

    RestaurantAudioController() = default;
    RestaurantAudioController(const RestaurantAudioController& o)
        : AudioController(o), audioMixer(o.audioMixer), indoorGroup(o.indoorGroup), outdoorGroup(o.outdoorGroup),
          doorOpenAmount(o.doorOpenAmount), outdoorAmbienceVolumeCurve(o.outdoorAmbienceVolumeCurve),
          outdoorAmbiencePanCurve(o.outdoorAmbiencePanCurve), doorVolumeCurve(o.doorVolumeCurve),
          doorPanCurve(o.doorPanCurve) {}

    float OutdoorCutoff(float doorOpen) const;
    // The targets where the child is: the curves at -cameraX on a main station, else the fixed ones.
    AmbienceLevels Targets(const Station* station, float cameraX) const;
    // One frame's smoothing toward the targets (the door falls silent while leaving).
    static AmbienceLevels Smooth(const AmbienceLevels& current, AmbienceLevels target, float deltaTime, bool leaving);
    // One frame: cut-off, targets, smoothing, then the loops renewed unless the child is leaving.
    void Step(float deltaTime);

    void OpenDoor();
    void CloseDoor();

    const AmbienceLevels& Current() const { return _current; }
    float CurrentCutoff() const { return _cutoffCurrent; }
    const engine::Ref<SASource>& IndoorSource() const { return _indoorSource; }
    const engine::Ref<SASource>& OutdoorSource() const { return _outdoorSource; }

    void Start() override;
    void Update() override;

private:
    void PlayDoor(const engine::Ref<SAEffect>& first, const engine::Ref<SAEffect>& second);
    static void Route(const engine::Ref<SASource>& source, const std::shared_ptr<engine::AudioMixerGroup>& group);

    engine::Ref<AudioHubRestaurant> _hub; // holds the sets the general record's sounds belong to
    AudioHubRestaurant::RestaurantGeneral* _general = nullptr;
    engine::Ref<SASource> _indoorSource, _outdoorSource;
    AmbienceLevels _current;
    float _cutoffCurrent = 351.0f;
    bool _started = false;
};

class GAMES_SUSHI_API StartScreenAudioController : public AudioController {
public:
    engine::Ref<engine::AudioMixer> audioMixer;

    StartScreenAudioController() = default;
    StartScreenAudioController(const StartScreenAudioController& o) : AudioController(o), audioMixer(o.audioMixer) {}

    void Start() override;
};

} // namespace Maroki
