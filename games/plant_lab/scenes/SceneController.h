// SceneController: the base of the plant lab's scene controllers (the lab's is LabController). It
// becomes the game manager's current scene controller when it starts and publishes its sound hub
// first thing in its set-up (AudioHub::SetRefs; UnsetRefs when it goes). It keeps the child's
// plants on disk: a save when more than 120 s have passed since the last one (looked at every
// tick), when the app pauses, when it quits and before another scene loads. The way out of the
// game saves, asks the shell for home and then puts the game's statics back (ShellBridge).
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
#include "games/plant_lab/kit/SceneAudioHub.h"

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

#include <string>

namespace Gruvio {

class GAMES_PLANT_LAB_API SceneController : public UpdateManagedBehaviour,
                                            public ISetuppable,
                                            public ITickable,
                                            public ILabSceneController {
public:
    static constexpr float kSaveInterval = 120.0f;

    // The scene's main plant character.
    engine::Ref<CharacterPlant> currentPlant;
    // The scene's instance of the particle hub (made at set-up; null when the hub is missing).
    engine::Ref<ParticleSystemHub> particleSystemHub;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Camera> guiCamera;
    engine::Ref<SceneAudioHub> audioHub;
    bool shouldPlayIdleBreakers = true;
    float _fadeSoundLevel = 1.0f;
    // The scene the last load left (put back with the game's statics).
    static std::string previousLoadedSceneName;

    // The running scene's controller, or null.
    static engine::Ref<SceneController> Current();

    // True once a scene to load has been set, for the rest of the controller's life.
    bool IsLoadingScene() const { return _loadingScene; }
    // Saves, then loads the named scene in place of this one (once; later calls do nothing).
    void LoadScene(const std::string& sceneName);
    // Saves, asks the shell for home and puts the game's statics back (once per visit).
    void LeaveGame();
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

private:
    bool _loadingScene = false;
    bool _left = false;
    float _lastSaveTime = 0.0f;
    int _savesMade = 0;
};

// Registers the scene controllers' and the lab's component types and their update buckets.
GAMES_PLANT_LAB_API void RegisterSceneControllers();

} // namespace Gruvio
