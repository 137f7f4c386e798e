// SceneController: the base of the plant lab's scene controllers (the lab's is LabController). It
// becomes the game manager's current scene controller when it starts and publishes its sound hub
// first thing in its set-up (AudioHub::SetRefs; UnsetRefs when it goes). It keeps the child's
// plants on disk: a save when more than 120 s have passed since the last one (looked at every
// tick), when the app pauses, when it quits and before another scene loads.
//
// Scene changes go over the scene's cover (FadeQuad): a scene fades in from black, from white
// after the loader, from the loading colour into the chart and not at all back from the chart;
// TransitionTo fades out (to white toward the title, else black) and then loads. The title is the
// way out of the game: it saves, asks the shell for home and puts the game's statics back
// (ShellBridge), in that order; a shell that refuses is logged and the back button works again.
// A target no scene of the game holds is refused before anything fades.
//
// It also installs what the floors below ask of the running scene: the sound front's "is a scene
// loading" and the hubs' "the current scene's hub" (both put back with the statics on the way out,
// so each controller installs them again as it wakes).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/IUpdateManaged.h"
#include "games/plant_lab/base/LabServices.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/ParticleSystemHub.h"
#include "games/plant_lab/kit/AudioLibrary.h"
#include "games/plant_lab/kit/SceneAudioHub.h"

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

#include <optional>
#include <string>

namespace Gruvio {

class GAMES_PLANT_LAB_API SceneController : public UpdateManagedBehaviour,
                                            public ISetuppable,
                                            public ITickable,
                                            public ILabSceneController {
public:
    static constexpr float kSaveInterval = 120.0f;
    static constexpr const char* kLabSceneName = "Lab";
    static constexpr const char* kTitleSceneName = "TitleScene";
    static constexpr const char* kChartSceneName = "ChartScene";
    static constexpr const char* kLoaderSceneName = "LoaderScene";

    // The scene's main plant character.
    engine::Ref<CharacterPlant> currentPlant;
    // The scene's instance of the particle hub (made at set-up; null when the hub is missing).
    engine::Ref<ParticleSystemHub> particleSystemHub;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Camera> guiCamera;
    engine::Ref<SceneAudioHub> audioHub;
    bool shouldPlayIdleBreakers = true;
    float _fadeSoundLevel = 1.0f;
    // The wait before a fade-out starts (and of a delayed load), seconds.
    float loadSceneDelay = 0.0f;
    // The colour of the cover into the chart scene.
    engine::Color loadingColor{0.98f, 0.86f, 0.55f, 1.0f};
    // The scene's ambient loop, asked for every frame while the music preference is on.
    engine::Ref<SALoop> ambientLoop;
    // The scene the last load left (put back with the game's statics).
    static std::string previousLoadedSceneName;

    // The running scene's controller, or null.
    static engine::Ref<SceneController> Current();

    // True while a scene to load is set (a fade-out toward it runs, or a delayed load waits).
    bool IsLoadingScene() const { return !_sceneToLoad.empty(); }
    // True once a scene load or a fade-out has begun; the back button and the station places hold
    // back while it is set.
    bool IsPreparingSceneLoad() const { return _isPreparingSceneLoad; }
    void PrepareSceneLoad() { _isPreparingSceneLoad = true; }
    // True while the scene fades in or out.
    bool IsDoingTransition() const { return _fadeIn != FadeStage::None || _fadeOut != FadeStage::None; }
    bool IsDoingFadeOut() const { return _fadeOut != FadeStage::None; }
    // Saves, then loads the named scene in place of this one without a fade: at once without a
    // delay, else once the scene's own controller finds the delay passed (once; later calls do
    // nothing).
    void LoadScene(const std::string& sceneName);
    bool ShouldLoadDelayedScene() const;
    // LoadScene for a load this controller already marked as being prepared (the lab's chart drop).
    void LoadPreparedScene(const std::string& sceneName);
    void LoadDelayedScene();
    // Fades out and loads the target; "TitleScene" leaves the game for the shell first. False
    // when refused: a target the game has no scene for, a shell that would not take over, or a
    // load already under way.
    bool TransitionTo(const std::string& sceneName);
    // Back from the lab is the title (home), from anywhere else the lab.
    bool TransitionBack();
    // The lab's back button and back key: TransitionTo the title.
    bool LeaveGame() { return TransitionTo(kTitleSceneName); }
    // Whether the game has a scene of that name to go to.
    static bool HasScene(const std::string& sceneName);
    // The ambient loop's volume, clamped to [0, 1]; ignored while fading out.
    void SetAmbientVolume(float volumeModifier);
    float ambientVolume() const { return _ambientVolume; }
    bool GetMusicEnabled() const { return _isMusicEnabled; }
    float GetFadingSoundLevel() const { return _fadeSoundLevel; }
    // The cover a scene opens under: none back from the chart, the loading colour into the chart,
    // white after the loader, else black.
    static std::optional<engine::Color> FirstCoverColor(const std::string& previousScene,
                                                        const std::string& activeScene, engine::Color loading);
    // The cover a fade-out brings up: white toward the title, else black.
    static engine::Color FadeOutColorFor(const std::string& target);
    // Writes the save file now; false without a game manager or when the write failed.
    bool Save();
    // The game clock's moment of the last save (or of the controller's start).
    float lastSaveTime() const { return _lastSaveTime; }
    // How many saves this controller asked for (tests read it).
    int savesMade() const { return _savesMade; }

    void Awake() override;
    void Start() override;
    void Setup() override;
    int GetPriortyLevel() override { return -1; }
    void Tick() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // What the plant asks of its scene (base/LabServices.h); a scene of its own kind overrides.
    LabSceneKind SceneKind() const override { return LabSceneKind::Other; }
    engine::Ref<engine::GameObject> CurrentPlantObject() const override;
    bool ShouldPlayIdleBreakers() const override { return shouldPlayIdleBreakers; }
    float FadeSoundLevel() const override { return _fadeSoundLevel; }
    engine::Ref<engine::Component> ParticleHub() const override { return particleSystemHub; }
    engine::Ref<ILabCamera> LabCamera() const override { return nullptr; }
    engine::Ref<engine::Camera> MainCamera() const override { return camera; }
    void OnCharacterFootstep(const engine::Vector3& position, const engine::Ref<engine::Component>& plant) override {}
    float WaterLevelY() const override;

    // The game clock the save interval is measured on (unscaled seconds since the start); tests
    // may move it.
    static float Now();
    static void SetClockForTesting(float (*clock)());

protected:
    void Destroy() override;

    // The scene's fade hooks (empty here).
    virtual void OnFadeInStart() {}
    virtual void OnFadeInEnd() {}
    virtual void OnFadeOutStart() {}
    virtual void OnFadeOutEnd() {}
    // The lab waits with its interface while its tour plays.
    virtual bool HoldsInterfaceBack() const { return false; }
    virtual void ShowInterface() {}

private:
    enum class FadeStage { None, Starting, Covering, Holding, Loading };
    void StartFadeIn();
    void StepFadeIn(float dt);
    void StepFadeOut(float dt);
    void LoadSceneInternal(const std::string& sceneName);
    std::string _sceneToLoad;
    bool _isPreparingSceneLoad = false;
    bool _left = false;
    bool _isMusicEnabled = true;
    float _ambientVolume = 1.0f;
    engine::Ref<SASource> _ambientSource;
    float _loadSceneStartTime = 0.0f;
    FadeStage _fadeIn = FadeStage::None;
    FadeStage _fadeOut = FadeStage::None;
    float _fadeTimer = 0.0f;
    float _lastSaveTime = 0.0f;
    int _savesMade = 0;
};

// Registers the scene controllers' and the lab's component types and their update buckets.
GAMES_PLANT_LAB_API void RegisterSceneControllers();

} // namespace Gruvio
