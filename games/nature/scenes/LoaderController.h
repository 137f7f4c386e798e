// The game's door in: the loader scene's sequence (a cover fading off a resting hare, the
// shaders warmed, "Main" loaded in the background and held, the hare looking around, the cover
// fading back on, "Main" let in), and the small process-wide pieces beside it: the engine's
// analytics switched off, the 60 frames a second target and a frame-rate readout.
#pragma once

#include "games/nature/Export.h"

#include "games/kit/scene/FPSCounter.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animation;
class Material;
class Renderer;
class Shader;
} // namespace engine

namespace Feldra {

class GAMES_NATURE_API LoaderController : public engine::Component {
public:
    // Seconds of each of the two fades.
    static constexpr float kFadeDuration = 0.6f;
    // The hare's cross-fade into its look-around and how long it looks before the cover returns.
    static constexpr float kLookAroundFade = 0.2f;
    static constexpr float kLookAroundWait = 1.2f;

    engine::Renderer* fadeRender = nullptr;
    engine::Animation* hareAnimation = nullptr;
    // The fade surface's own material instance, taken from fadeRender as the loader starts.
    engine::Ref<engine::Material> fadeMat;
    // Authored, not read: every loaded shader is warmed up.
    std::vector<engine::Ref<engine::Shader>> WarmupShaders;
    // The scene loaded behind the cover: the game's "Main".
    std::string mainScene;

    void Start() override;
    // The cover's colour: white with alpha a.
    void SetFadeColor(float a);

    // The held background load of "Main" (null before it starts, or when it could not start).
    const std::shared_ptr<engine::AsyncOperation>& mainLoad() const { return m_Load; }

    // What to do when "Main" cannot be loaded: the scenes set it to leave for the shell.
    static inline void (*onMainMissing)() = nullptr;

private:
    engine::Routine Sequence();
    std::shared_ptr<engine::AsyncOperation> m_Load;
};

// Switches the engine's own analytics off: the games' shared step, which the front door registers to
// run once before the app's first scene.
class GAMES_NATURE_API IntroController : public engine::Component {
public:
    bool waitingForVideo = false; // authored, never read
    static void DisableEngineAnalytics();
};

// Sets the engine's target frame rate to 60 when it wakes.
class GAMES_NATURE_API FrameRate : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;
    void Awake() override;
};

// A frame-rate readout: every `frequency` seconds the rates since the last readout become texts
// coloured by the rate (green at 30 and over, red over 10, else yellow), drawn as Lines() through
// the developer interface while enabled. Only developer mode places it (PlaceDeveloperReadouts).
// The island's readout is the shared one (games/kit/scene/FPSCounter.h): a readout before any
// frame reads not-a-number, and it draws itself on the developer overlay.
class GAMES_NATURE_API FPSCounter : public GamesKit::FPSCounter {
public:
    FPSCounter() { policy.overlayWindow = "Nature frame rate"; }
};

} // namespace Feldra
