// Game: the restaurant's scene root (RootBehaviour<Game>). It wakes before everything else of its
// scene, publishes the frame's times once per frame before any master ticks (clampedDeltaTime at
// most 1/15 s, clampedSmoothDeltaTime at most 1/30 s), reads the game's three preferences and
// turns the back key into the step it means where the child is (BackKeyStep).
//
// While the restaurant runs the root hands its sound sets to the game (AudioHub::SetRefs) and the
// food sounds their set-up; as it goes it takes them back, unless a later root has handed in its own.
//
// The game's sound (AssembleGameAudio, as the restaurant is built): the restaurant's, the food's and
// the start screen's sound sets and the radio's music list read from the content, the sound player
// every sound of the game plays on, the radio's music player (kept across the game's scenes and
// taken down as the game is left), the music preference handed to the radio and the player, and
// the restaurant's ambience with its mixer. Without the content the restaurant is silent (logged).
//
// GameController: the persistent controller of the way out. ExitFromContent fades the restaurant
// to the departure colour with touch off, then asks the shell; when the shell refuses, the refusal
// is logged and the restaurant fades back with touch on. On the way out the game's exit handlers
// run once each: a handler belongs to its owner (the root of that visit), so three visits leave
// one handler each and none reaching an object that has gone.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class AudioMixer;
class Camera;
class GameObject;
} // namespace engine

namespace Maroki {

class AudioController;
class ParticleEffectsManager;
class PathManager;
class PhotoCaptureController;
class RestaurantAudioController;
class CharacterManager;

class GAMES_SUSHI_API Game : public RootBehaviour<Game> {
public:
    Game() = default;
    Game(const Game& o) : RootBehaviour<Game>(o) {}

    static constexpr const char* kMusicKey = "maroki_music_enabled";
    static inline std::string VEGAN_MODE_SETTING = "vegan_food_enabled";
    static inline std::string TUTORIAL_COUNT = "tutorial_count";

    // Published by the root's own step, before any master's.
    static inline float time = 0, unscaledTime = 0, deltaTime = 0, unscaledDeltaTime = 0, clampedDeltaTime = 0,
                        smoothDeltaTime = 0, clampedSmoothDeltaTime = 0;
    static void PublishTimes(float now, float unscaledNow, float delta, float unscaledDelta, float smoothDelta);

    // Music on and vegan off unless stored otherwise; the tutorial count is never below 0.
    static bool IsMusicEnabled();
    static bool IsVeganModeEnabled();
    static int GetTutorialCount();
    // Stores the count + 1 and writes it at once.
    static void IncreaseTutorialCount();
    static void ResetTutorial();
    static void CleanStaticVariables();

    // What the back key does.
    enum class BackKeyStep { Nothing, DismissPhoto, BackButton, LeaveGame, StationOnTheLeft };
    struct BackKeyState {
        bool transitioning = false, leaving = false, hasStation = true, takingPhoto = false;
        bool subStation = false, door = false;
    };
    static BackKeyStep DecideBackKey(const BackKeyState& state);

    StationManager* stationManager = nullptr;
    CharacterManager* characterManager = nullptr;
    // The restaurant's pooled particle effects.
    engine::WeakRef<ParticleEffectsManager> particleEffectsManager;
    // The customers' walks and spots (scenes/PlacePaths.h).
    engine::WeakRef<PathManager> pathManager;
    // The restaurant's and the food's sound sets, handed to the game while the root is set up.
    engine::Ref<AudioHub> restaurantAudioHub, foodAudioHub;
    RestaurantAudioController* restaurantAudioController = nullptr;
    // Set up with the sound sets and un-set up with them (the food's sounds).
    engine::WeakRef<AudioController> foodAudioController;
    // The way home of the interface's home button and of the back key at the door.
    void ExitFromContent();
    // The photo of the dish (the back key puts a shown photo away) and the music's volume in the
    // restaurant, which the photo dips to half while it is shown.
    engine::WeakRef<PhotoCaptureController> photoCaptureController;
    static constexpr float RestaurantMusicVolume = 0.3f;

    // The game's tuning curves (the slow-time curve among them).
    engine::Ref<AnimationCurveHub> animationCurveHub;
    // Plays the curve (none: the hub's slow-time curve) as the engine's time scale over `duration`
    // real seconds, then puts the time scale back to 1; nothing while one plays. Leaving the
    // restaurant mid-way puts the time scale back too.
    void SlowTime(float duration, const engine::AnimationCurve* curve = nullptr);
    bool IsSlowingTime() const { return _slowTimeAnimationTime >= 0.0f; }

    // The system is short of memory: the food manager gives back what it caches and the assets
    // nothing holds are released. Subscribed from the root's set-up until its un-set-up.
    void OnLowMemory();
    // Low-memory notices this root has answered (tests read it).
    int lowMemoryNotices = 0;

    void Setup() override;
    void Tick() override;
    void Unsetup() override;

private:
    float _slowTimeAnimationSpeed = 1.0f, _slowTimeAnimationTime = -1.0f, _slowTimeAnimationDuration = 1.0f;
    engine::AnimationCurve _slowTimeAnimationCurve;
};

// The game's sounds as the content holds them (none of what does not load; each failure logged).
struct GameSounds {
    engine::Ref<AudioHubRestaurant> restaurant;
    engine::Ref<AudioHubFood> food;
    engine::Ref<AudioHubStartScene> startScene;
    engine::Ref<engine::AudioMixer> restaurantMixer, musicMixer;
};
GAMES_SUSHI_API GameSounds LoadGameSounds();

// See the header comment; `mainCamera` is the view the ambience follows.
GAMES_SUSHI_API void AssembleGameAudio(const engine::Ref<engine::GameObject>& root, Game& game,
                                       const engine::Ref<engine::Camera>& mainCamera, StationManager& stations);
// The start screen's ambience: the outdoor filter fully open.
GAMES_SUSHI_API void AssembleStartScreenAudio(const engine::Ref<engine::GameObject>& root);

class GAMES_SUSHI_API GameController : public engine::Component {
public:
    GameController() = default;
    GameController(const GameController& o) : engine::Component(o) {}

    static GameController* Instance() { return s_instance; }

    // The exit handlers of the live owners, raised (and emptied) on the way out.
    static ExitHandlers& OnContentExit() { return s_exitHandlers; }
    static int ExitHandlerCount() { return s_exitHandlers.Count(); }
    static int RaiseContentExit() { return s_exitHandlers.Raise(); }

    void StartExitProcess();
    bool IsExiting() const { return _exiting; }
    // Refusals of the way home in this process (tests read it).
    static inline int refusals = 0;

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ExitProcess();
    static inline GameController* s_instance = nullptr;
    static inline ExitHandlers s_exitHandlers;
    bool _exiting = false;
};

} // namespace Maroki
