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
#include "games/plant_lab/kit/TouchLibrary.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace Gruvio {

class FadeQuad;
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

// The title camera flies in over kIntroLength, then drifts; its intro counts as done after 0.8 of it.
class GAMES_PLANT_LAB_API TitleCamera : public engine::Component {
public:
    static constexpr float kIntroLength = 1.5f;
    static constexpr const char* kIntroClip = "TitleCameraIntro";
    static constexpr const char* kLoopClip = "TitleCameraLoop";
    engine::Vector3 from{0.0f, 1.6f, -9.0f};
    engine::Vector3 to{0.0f, 0.4f, -6.0f};
    bool IsIntroDone() const { return _isIntroDone; }
    float Time() const { return _t; }
    void Step(float dt);
    void Update() override;

private:
    float _t = 0.0f;
    bool _isIntroDone = false;
};

// The logo: grows in ("LogoIntro", 0.8 s) and bumps on request ("LogoBump", 0.5 s).
class GAMES_PLANT_LAB_API Logo : public engine::Component {
public:
    static constexpr const char* _introAnim = "LogoIntro";
    static constexpr const char* _bumpAnim = "LogoBump";
    static constexpr float kIntroLength = 0.8f, kBumpLength = 0.5f;
    void Show();
    void Bump();
    int bumps() const { return _bumps; }
    // The scale the clips give at the present moment.
    float Scale() const;
    void Update() override;

private:
    float _introT = -1.0f, _bumpT = -1.0f;
    int _bumps = 0;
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
