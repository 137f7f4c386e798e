// The photo of the dish: at the serving counter and at the plating table the photo button takes a
// picture. A flash sounds, the picture is drawn off screen into one 1024 by 1024 texture, stamped
// with the watermark in its lower right corner, saved to the album and shown large as a polaroid
// while the game slows to a standstill and the music dips; a tap puts it away and time runs again.
//
// PhotoCaptureController: the sequence (idle, capturing, shown, putting away), the capture itself
// and the time-scale ramp. The polaroid's two clips, "Capture" and "PutAway", are timelines of
// named events (PolaroidAnimator) that call the controller back: "Capture" fires
// CaptureDropShadow, CapturePhoto, DarkOverlayStart and SetReadyForPutAwayPhoto in that order,
// "PutAway" fires AllowTouchesAgain at its end. A capture is synchronous within one frame step.
// At the plating table the picture is the backdrop camera's, then (once a drop-shadow pass has run)
// the shadow composed over the backdrop through the blit material, then the plating camera's, all
// into one target; at the counter one render of the serving camera. The drop-shadow picture is one
// texture, made once and redrawn by every later pass. The save goes through the album (CameraRoll),
// whose file writes are atomic: a save cut short leaves no half-written picture.
//
// PhotoCamera / DynamicPhotoCamera: the photo cameras; the dynamic one turns to the food and moves
// back when the food does not fit its view. BackdropImage: the backdrop behind the plated food, one
// random order of its textures fixed when the scene starts. PhotoButton: the on-screen button that
// moves aside as the tray opens and starts a photo when released on it.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/interface/ScreenButtons.h"
#include "games/sushi/kit/AudioLibrary.h"
#include "games/sushi/kit/TouchLibrary.h"
#include "games/sushi/kit/Utils.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class AudioMixer;
class Camera;
class GameObject;
class Material;
class MeshRenderer;
class RenderTexture;
class Shader;
class Texture;
class Texture2D;
class Transform;
} // namespace engine

namespace Maroki {

class PlatingStation;
class StationManager;
class TrayManager;

// [SECTION] Cameras and backdrop

class GAMES_SUSHI_API PhotoCamera : public engine::Component {
public:
    PhotoCamera() = default;
    PhotoCamera(const PhotoCamera& o) : engine::Component(o), _camera(o._camera) {}
    engine::Ref<engine::Camera> _camera;
    virtual void Init() {}
    engine::Ref<engine::Camera> GetCamera() const { return _camera; }
};

class GAMES_SUSHI_API DynamicPhotoCamera : public PhotoCamera {
public:
    DynamicPhotoCamera() = default;
    DynamicPhotoCamera(const DynamicPhotoCamera& o)
        : PhotoCamera(o), lookAtBoundsCenter(o.lookAtBoundsCenter),
          moveBackOnOutsideFraming(o.moveBackOnOutsideFraming), moveBackAmount(o.moveBackAmount),
          maxMoveBackAmount(o.maxMoveBackAmount) {}
    bool lookAtBoundsCenter = true;
    bool moveBackOnOutsideFraming = true;
    float moveBackAmount = 1.0f;
    float maxMoveBackAmount = 2.0f;

    void Init() override;
    void SetCameraFraming(const engine::Bounds& renderBounds);
    // How far back the camera moves for food whose corners span dx by dy of the viewport.
    static float MoveBackFor(float dx, float dy, float maxMoveBack);
    engine::Vector3 InitPosition() const { return _initPosition; }

private:
    engine::Vector3 _initPosition{0.0f};
};

class GAMES_SUSHI_API BackdropImage : public engine::Component {
public:
    BackdropImage() = default;
    BackdropImage(const BackdropImage& o)
        : engine::Component(o), backdropTextures(o.backdropTextures), backdropMaterial(o.backdropMaterial),
          followTransform(o.followTransform), followDepthOffset(o.followDepthOffset) {}
    std::vector<engine::Ref<engine::Texture>> backdropTextures;
    engine::Ref<engine::Material> backdropMaterial;
    engine::Ref<engine::Transform> followTransform;
    float followDepthOffset = 1.8f;

    void Init();
    void NextBackdrop();
    void Enable(bool enable);
    void UpdateTransform();
    engine::Ref<engine::Texture> GetCurrentBackdrop() const;
    int CurrentIndex() const { return _currentBackdropIndex; }
    const std::vector<int>& Order() const { return _backdropIndexes; }
    const engine::Ref<engine::Material>& MaterialInstance() const { return _matInstance; }

private:
    engine::Ref<engine::GameObject> _backdropObject;
    engine::Ref<engine::MeshRenderer> _renderer;
    engine::Ref<engine::Material> _matInstance;
    int _currentBackdropIndex = -1;
    std::vector<int> _backdropIndexes;
};

// [SECTION] The polaroid's clips

// Plays one named clip at a time on real (unscaled) time; each clip is a length and its events,
// fired once each as the play head passes them (a clip of length 0 fires them all at once, logged).
class GAMES_SUSHI_API PolaroidAnimator : public engine::Component {
public:
    struct Event {
        float time = 0.0f;
        std::string name;
    };
    struct Clip {
        std::string name;
        float length = 0.0f;
        std::vector<Event> events;
        // The polaroid's scale over the clip's time, 0..1 of its shown size.
        engine::AnimationCurve scale;
    };
    PolaroidAnimator() = default;
    PolaroidAnimator(const PolaroidAnimator& o) : engine::Component(o), clips(o.clips), polaroid(o.polaroid) {}

    std::vector<Clip> clips;
    engine::Ref<engine::Transform> polaroid;
    std::function<void(const std::string& eventName)> onEvent;

    // False (logged) for a clip it does not hold.
    bool Play(const std::string& clip);
    void Step(float unscaledDelta);
    const std::string& Playing() const { return _playing; }
    void Update() override;

    // The restaurant's two clips with their five events.
    static std::vector<Clip> DefaultClips();

private:
    const Clip* Find(const std::string& name) const;
    std::string _playing;
    float _time = 0.0f;
    size_t _nextEvent = 0;
};

// [SECTION] The controller

class GAMES_SUSHI_API PhotoCaptureController : public engine::Component {
public:
    static constexpr int ScreenshotWidth = 1024;
    static constexpr int ScreenshotHeight = 1024;
    static constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* kSavingLog = "SavePngToAlbum -> Will call WexoCamera.";
    enum class PhotoState { None = 0, TakePhoto = 1 };

    PhotoCaptureController() = default;
    PhotoCaptureController(const PhotoCaptureController& o) : engine::Component(o) {}

    int LogoBorderX = 42;
    int LogoBorderY = 6;
    float timeScaleDurationToZero = 2.0f;
    float timeScaleDurationToOne = 1.0f;
    engine::Ref<SAEffect> cameraFlashSound, polaroidBigAppearSound, polaroidBigRemoveSound;
    engine::Ref<BackdropImage> _backdropImage;
    engine::Ref<DynamicPhotoCamera> _platingCaptureCamera;
    engine::Ref<engine::Camera> _platingCaptureBackgroundCamera, _platingCaptureDropShadowCamera;
    engine::Ref<PhotoCamera> _servingCaptureCamera;
    engine::Ref<engine::Shader> _dropShadowPostProcessShader;
    // The one soft colour the shadow pass draws every object in. The shaders take it as their
    // global colour for that pass only; left set, it would tint every material without its own
    // colour (the kitchen's models) for the rest of the visit and after it.
    engine::Color dropShadowColor{0.35f, 0.2f, 0.1f, 0.45f};
    engine::Ref<engine::Material> _dropShadowBlitMaterial;
    engine::Ref<engine::Material> _photoMaterial;
    engine::Ref<engine::Texture2D> _watermarkTexture;
    engine::Ref<PolaroidAnimator> _animator;
    engine::Ref<engine::AudioMixer> _audioMixer;
    std::string _audioMixerGroupPitchName = "PhotoAffectedPitch";
    std::string _audioMixerGroupVolumeName = "PhotoAffectedVolume";
    engine::Ref<DedozaZazad> touchManager;
    // The game's station manager and tray, taken when the controller first runs.
    StationManager* stationManager = nullptr;
    TrayManager* trayManager = nullptr;

    // The floors above: the game's music volume (Game.RestaurantMusicVolume), the music's master
    // volume, a photo counted in the play statistics, the picture's turntable plate when the plate
    // holds no food, the photo button's delayed return.
    float restaurantMusicVolume = 0.3f;
    std::function<void(float volume, float smoothSpeed)> setMusicMasterVolume;
    std::function<void()> logPhotoTaken;
    std::function<engine::Vector3()> turntablePlatePosition;
    std::function<void(float delay)> photoButtonAppearDelayed;
    // The album save (CameraRoll.Save by default); tests count it.
    std::function<void(const engine::Ref<engine::Texture2D>&)> savePicture;

    void TakePhotoFromButton();
    void CaptureDropShadow();
    void CapturePhoto();
    void DarkOverlayStart();
    void SetReadyForPutAwayPhoto();
    void DismissPhoto();
    void AllowTouchesAgain();
    void OnTouch(const STTouchList& touches);
    void SetPlatingCameraFraming();
    static bool PhotoSavingEnabled() { return true; }

    bool IsTakingPhoto() const { return _isTakingPhoto; }
    bool IsPresentingPhoto() const { return _isPresentingPhoto; }
    bool CanPutPhotoAway() const { return _canPutPhotoAway; }
    PhotoState State() const { return _photoState; }
    const engine::Ref<engine::Texture2D>& Screenshot() const { return _screenshot; }
    const engine::Ref<engine::Texture2D>& ShadowTexture() const { return _shadowTex; }
    bool DidCaptureDropShadow() const { return _didCaptureDropShadow; }
    float CurrentTimeScale() const { return _currentTimeScale; }
    float TimeScaleTarget() const { return _timeScaleTarget; }
    const engine::Ref<engine::Camera>& CurrentCaptureCamera() const { return _currentCaptureCamera; }
    // Photos taken since the scene started (tests and the session read it).
    int PhotosTaken() const { return _photosTaken; }

    // Where the watermark of that width goes in a picture of that width: x from the left, y from
    // the bottom.
    static engine::Vector2Int WatermarkPlace(int pictureWidth, int watermarkWidth, int borderX, int borderY);
    // The two mixer values at a time scale: pitch = scale, volume = min(scale, 1) x 80 - 80 dB.
    static float MixerVolumeAt(float scale);
    // One step of the ramp with real time dt; true when the scale changed.
    bool StepTimeScale(float unscaledDelta);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The watermark over the picture (nothing without one).
    void StampWatermark();

private:
    void StartCapture(const engine::Ref<engine::Camera>& camera);
    void EndCapture();
    void PlainCapture(const engine::Ref<engine::Camera>& camera);
    void BackdropCapture();
    void ReadStampSave(const engine::Ref<engine::RenderTexture>& target);
    void Save();
    void OnAnimationEvent(const std::string& name);
    bool IsPlatingCapture() const;

    engine::Ref<engine::Texture2D> _screenshot, _shadowTex;
    engine::Ref<engine::Camera> _currentCaptureCamera;
    StationManager* _stationManager = nullptr;
    PlatingStation* _platingStation = nullptr;
    TrayManager* _trayManager = nullptr;
    bool _didCaptureDropShadow = false;
    PhotoState _photoState = PhotoState::None;
    bool _isTakingPhoto = false, _isPresentingPhoto = false, _canPutPhotoAway = false;
    float _timeScaleTarget = 1.0f, _currentTimeScale = 1.0f;
    int _defaultAntiAliasing = 0;
    int _photosTaken = 0;
    bool _touchRegistered = false;
};

// [SECTION] The button

class GAMES_SUSHI_API PhotoButton : public UiAnimationCurveButton {
public:
    PhotoButton() = default;
    PhotoButton(const PhotoButton& o)
        : UiAnimationCurveButton(o), trayOpenOffset(o.trayOpenOffset), trayOpenOffsetCurve(o.trayOpenOffsetCurve) {}
    engine::Vector3 trayOpenOffset{0.0f, 0.9f, 0.0f};
    engine::AnimationCurve trayOpenOffsetCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    StationManager* stationManager = nullptr;
    TrayManager* trayManager = nullptr;
    // Set by the scene: the controller's TakePhotoFromButton.
    std::function<void()> takePhoto;

    void Setup() override;
    void Tick() override;
    void Unsetup() override;
    void Release(bool playAnimation) override;
    // Subscribed to the screen size handler's aspect-ratio change from Setup to Unsetup.
    void OnAspectRatioChange();
    engine::Vector3 TrayClosedPosition() const { return _trayClosedPosition; }

private:
    engine::Vector3 _trayClosedPosition{0.0f};
};

} // namespace Maroki
