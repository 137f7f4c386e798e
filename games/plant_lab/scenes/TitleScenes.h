// The three short scenes before the lab. The intro ("Intro", the tile's scene) checks the device,
// waits four frames and opens the title. The title ("TitleScene") fades in from white, flies its
// camera in, shows the logo, lets googly eyes follow the child's finger and raises the play button;
// play fades to the loading colour and opens the loader. The loader ("LoaderScene") fades in from
// white, waits 1 s and opens "Lab", which then fades in from white. The back key on the title quits
// the app. None of these scenes has a game scene controller; each root has a MainSceneController
// and its camera a FadeQuad.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/base/IUpdateManaged.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/kit/AudioLibrary.h"
#include "games/plant_lab/kit/TouchLibrary.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animation;
class BoxCollider;
class Camera;
class Transform;
} // namespace engine

namespace Gruvio {

class FadeQuad;
class SoundOverScenes;
class UiAnimationCurveButton;

namespace TitleScenes {
inline constexpr const char* kIntro = "Intro";
inline constexpr const char* kTitle = "TitleScene";
inline constexpr const char* kLoader = "LoaderScene";
inline constexpr const char* kLab = "Lab";
} // namespace TitleScenes

// The scene root's marker: the scene's main camera and its cover.
class GAMES_PLANT_LAB_API MainSceneController : public engine::Component {
public:
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<FadeQuad> fadeQuad;
};

// Loads a scene of the game in place of the running one (no transitions).
GAMES_PLANT_LAB_API void LoadGameScene(const std::string& name);

class GAMES_PLANT_LAB_API IntroController : public engine::Component {
public:
    std::string nextScene = TitleScenes::kTitle;
    bool _waitingForVideo = false;
    static constexpr const char* kCastingKeyword = "IS_CASTING_UNSUPPORTED";
    // Whether a graphics device of that name needs the casting keyword (an Adreno 330).
    static bool NeedsCastingKeyword(std::string_view deviceName);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void LoadNextScene();

private:
    int _framesWaited = 0;
};

// The title camera plays its fly-in ("TitleCameraIntro", length L) and cross-fades over L into its
// drift ("TitleCameraLoop"); its intro counts as done after 0.8 L. It keeps looking at the logo.
// Without its clips it flies from `from` to `to` over kIntroLength by itself.
class GAMES_PLANT_LAB_API TitleCamera : public engine::Component {
public:
    static constexpr float kIntroLength = 1.5f;
    static constexpr const char* kIntroClip = "TitleCameraIntro";
    static constexpr const char* kLoopClip = "TitleCameraLoop";
    engine::Vector3 from{0.0f, 2.4f, -15.0f};
    engine::Vector3 to{0.0f, 0.5f, -11.0f};
    engine::Vector3 lookAt{0.0f, 0.2f, 0.0f};
    engine::Ref<engine::Animation> _anim;
    bool IsIntroDone() const { return _isIntroDone; }
    float Time() const { return _t; }
    // The intro's length (the clip's, else kIntroLength).
    float IntroLength() const;
    // Makes the logo play its intro.
    void ShowLogo();
    void Step(float dt);
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override { _anim = nullptr; }

private:
    float _t = 0.0f;
    bool _isIntroDone = false, _started = false;
};

// A part of the logo a finger can play with: its bounds (its collider's at creation, which then is
// switched off; the bounds' centre follows the collider) take a new touch, and it plays its clips:
// down as the finger lands, out when it slides off, up when it lifts, and its idle loop between.
class GAMES_PLANT_LAB_API LogoInteractiveObject : public engine::Component {
public:
    std::string onTouchDownClip, onTouchUpClip, onTouchOutClip, idleClip;
    engine::Ref<engine::BoxCollider> collider;
    static constexpr float kCrossFade = 0.3f;

    void Awake() override;
    void OnDestroy() override;
    // Whether the ray meets the bounds where the collider stands now.
    bool Hits(const engine::Ray& ray);
    bool HoldsTouch() const { return _touch != nullptr; }
    bool IsOn() const { return _isOn; }
    void StartIdle();
    // Holds the touch, turned on.
    void TakeTouch(const GamesKit::Zuduze::STTouchRef& touch);
    // A held touch: off when it slid out, on again when back; let go once ended.
    void CheckTouch(const engine::Camera* camera);

private:
    void CrossFade(const std::string& clip);
    engine::Bounds _touchBounds;
    engine::Vector3 _centerLocalPos{0.0f};
    GamesKit::Zuduze::STTouchRef _touch;
    bool _isOn = false, _awake = false;
    engine::Ref<engine::Animation> _animation;
};

// The logo: grows in ("LogoIntro") and bumps on request ("LogoBump"); once its intro is over its
// interactive objects idle and take fingers. Without its clips it scales itself (0.8 s in, 0.5 s
// bumps).
class GAMES_PLANT_LAB_API Logo : public engine::Component {
public:
    static constexpr const char* _introAnim = "LogoIntro";
    static constexpr const char* _bumpAnim = "LogoBump";
    static constexpr float kIntroLength = 0.8f, kBumpLength = 0.5f;
    engine::Ref<engine::Animation> animation;
    static Logo* Instance();
    void Show();
    void Bump();
    int bumps() const { return _bumps; }
    bool isIdling() const { return _isIdling; }
    const std::vector<engine::Ref<LogoInteractiveObject>>& interactiveObjects() const { return _interactiveObjects; }
    // The scale the code gives at the present moment (without clips).
    float Scale() const;
    // The touch singleton's call with the frame's active touches.
    void OnTouches(const STTouchList& touches);
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Plays(const char* clip) const;
    std::vector<engine::Ref<LogoInteractiveObject>> _interactiveObjects;
    float _introT = -1.0f, _bumpT = -1.0f;
    int _bumps = 0;
    bool _isIdling = false, _registered = false, _shown = false;
};

// A googly eye rig: pupils (eyes) that follow a held finger, else wander, and lids that blink.
class GAMES_PLANT_LAB_API TitleEyeController : public engine::Component {
public:
    static constexpr float EYE_RADIUS = 0.15f;
    static constexpr float EYE_FOLLOW_TOUCH_RADIUS = 0.1f;
    std::vector<engine::Ref<engine::Transform>> eyes, lowerLids, upperLids;
    bool isSleepy = false;
    float eyeFollowTouchSpeed = 1.0f, eyeIdleDirectionSpeed = 1.0f, eyeIdleChangeDirectionIntervalFactor = 1.0f;
    float eyeBlinkDurationFactor = 1.0f, eyeBlinkIntervalFactor = 1.0f;

    // Every live rig of the scene.
    static const std::vector<TitleEyeController*>& All();
    void Surprise();
    bool IsSurprised() const { return _isSurprised; }
    bool IsBlinking() const { return _isBlinking; }
    bool IsFollowingTouch() const { return _touchTimer >= 0.0f; }
    // Where the eyes look (world, depth 0).
    engine::Vector3 TouchPos() const { return _touchPos; }

    // The touch singleton's call with the frame's active touches.
    void OnTouches(const STTouchList& touches);
    // One frame of the rig.
    void Step(float dt, float now);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Vector3 TouchWorld(const GamesKit::Zuduze::STTouch& touch) const;
    std::vector<engine::Vector3> _orgEyesPos, _orgEyesLocalPos, _lowerOrgScale, _upperOrgScale;
    GamesKit::Zuduze::STTouchRef _touch;
    float _touchTimer = -1.0f;
    engine::Vector3 _touchPos{0.0f}, _touchTarget{0.0f}, _eyeDir{0.0f};
    bool _isTouchReactionPending = false;
    float _touchFollowStartTime = 0.0f, _eyeDirTimer = 0.0f;
    bool _isBlinking = false;
    float _blinkTimer = 1.0f, _blinkSpeed = 1.0f, _lastBlinkTime = -10.0f;
    bool _isSurprised = false;
    float _random = 1.0f;
    int _blinkPendingCount = 0;
    bool _started = false, _registered = false;
};

class GAMES_PLANT_LAB_API TitleController : public UpdateManagedBehaviour, public ITickable, public ITouchReceiver {
public:
    enum class State { FadingIn = 0, Idle = 1, HidingGUI = 2, FadingOut = 3, LoadingScene = 4 };
    std::string _nextScene = TitleScenes::kLoader;
    engine::Ref<UiAnimationCurveButton> playButton;
    engine::Ref<engine::Camera> guiCamera;
    engine::Ref<engine::Transform> introPlane;
    engine::Ref<TitleCamera> titleCamera;
    engine::Ref<Logo> logo;
    // The title's music (asked for each tick while it may play), the leaves' rustle as they come in
    // and play's sound, which goes on into the loader.
    engine::Ref<SALoop> mainAudioLoop;
    engine::Ref<SAEffect> leafFadeAudio;
    engine::Ref<SoundOverScenes> playButtonSound;
    bool isPlayingMusic() const { return _isPlayingMusic; }
    bool musicSounds() const { return _mainLoopSource != nullptr; }

    static engine::Ref<TitleController> Current();
    State state() const { return _state; }
    float timeInState() const { return _timeInState; }
    bool leavesShown() const { return _leavesShown; }
    bool logoBumped() const { return _logoBumped; }

    void Start() override;
    void Tick() override;
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::Gui); }

protected:
    void Destroy() override;

private:
    void Enter(State s);
    void TickPlayButton();
    State _state = State::FadingIn;
    float _timeInState = 0.0f;
    bool _leavesShown = false, _logoBumped = false, _isMusicEnabled = true;
    bool _isPlayingMusic = false, _musicStopped = false, _playedButtonSound = false;
    engine::Ref<SASource> _mainLoopSource;
};

class GAMES_PLANT_LAB_API LoaderController : public engine::Component {
public:
    static constexpr float kWait = 1.0f;
    std::string _nextScene = TitleScenes::kLab;
    bool _loadSceneAsynchronously = true;
    void Start() override;
    void Update() override;

private:
    float _waited = 0.0f;
    bool _loaded = false;
};

// Registers the three scenes and their component types.
GAMES_PLANT_LAB_API void RegisterTitleScenes();

} // namespace Gruvio
