// The zoom camera: frames the game's big moments by moving and resizing all of the game's cameras
// together (a zoom is a change of orthographic size). It zooms on a victim's large scare, with a
// shake, a darkening of the room and the "HideOnScare" objects hidden, tuned per scare animation;
// on a victim greeting the ghost; and on the ghost while it listens or eats. While zoomed, touch
// input is blocked and the music is silent; a return eases cameras, music and light back.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"
#include "games/ghost_house/base/HouseUnits.h"

#include "engine/core/Math.h"

#include "engine/core/Ref.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
class GameObject;
class Renderer;
} // namespace engine

namespace Wispen {

class GAMES_GHOST_HOUSE_API ZoomOnBooCamera : public Container {
public:
    // The settings of a scare zoom, by the victim's large-scare animation.
    struct Preset {
        float zoom, cameraOffsetY, zoomInTime, darknessTime, shakeDelay, shakeDuration, shakeIntensity;
    };
    // The preset of an animation name ("_LowMem" removed first); none for an unlisted name.
    static std::optional<Preset> PresetFor(std::string_view animationName);

    float zoom = 1;
    float greetZoom = 1.3f;
    float zoomInTime = 0.25f;
    float greetZoomInTime = 0.25f;
    // The rest view of the house's cameras. The zoom sizes are authored for the tuning view and
    // scaled to the house's.
    static constexpr float kAuthoredRestSize = HouseUnits::kAuthoredRestSize;
    engine::Vector3 defaultPosition{0, 0, -10};
    float defaultOrthographicSize = HouseUnits::kRestSize;
    static constexpr float ScaledSize(float authored) { return HouseUnits::Scaled(authored); }
    float shakeIntensity = 0;
    float shakeDelay = 0;
    float shakeDuration = 99;
    float cameraOffsetY = 0;
    float darknessTime = 0;
    float zoomOutTime = 0.5f;
    // From the object's origin up to the middle of the figure framed by the listen and eat zooms
    // (the ghost's origin is at its hem).
    float figureCentreY = 1.2f;

    void ZoomOnListen();
    void ZoomOnEat();
    void Reset();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // For checks.
    const std::vector<engine::Ref<engine::GameObject>>& Cameras() const { return cameras; }
    engine::AudioSource* MusicPlayer() const { return musicPlayer.get(); }
    float DefaultVolume() const { return defaultVolume; }
    engine::Vector3 OriginPosition() const { return originPosition; }

private:
    void OnBigBooZoom(const std::string& animationName);
    void OnGreetZoom(engine::Transform* spot);
    void ZoomOnGhost();
    void KillMusic();
    void UpdateCamerasAndBounds();
    void RemoveGreetListeners();
    void AddGreetListeners();
    void Zoom(engine::Vector3 target, float size, bool shake);
    bool VictimCentre(engine::Vector3& centre) const;
    void ResetShake();
    void StartVolumeLerp(float end);
    engine::Routine FindCameras();
    engine::Routine FindMusic();
    engine::Routine LerpPosition(engine::Vector3 end);
    engine::Routine LerpSize(float end);
    engine::Routine LerpVolume(float end);
    engine::Routine Shake(engine::Vector3 target);
    engine::Routine ToggleHideObjects(float waitTime, bool hide);
    engine::Routine ResetDelayed(float seconds);
    engine::Routine RestoreLightLater(float wait, float time);

    std::vector<engine::Ref<engine::GameObject>> cameras;
    engine::Ref<engine::AudioSource> musicPlayer;
    float defaultVolume = 1;
    engine::Vector3 originPosition{0.0f};
    engine::Quaternion originRotation{0, 0, 0, 0};
    float lerpTime = 0;
    engine::Vector3 lerpPosition{0.0f};
    std::vector<std::pair<engine::Ref<engine::Renderer>, bool>> rendererDictionary;
};

} // namespace Wispen
