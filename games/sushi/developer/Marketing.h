// Developer controls for filming the restaurant, in the developer panel "Marketing": a chroma-key
// picture (the main camera shows only the customers, or only the food, over pure green without
// anti-aliasing; leaving it restores the camera's mask, anti-aliasing, multisampling and black
// background exactly) and buttons that make the current customer play a chosen food or plate
// reaction with the HUD hidden just before, only the last of quick repeated requests firing.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Maroki {

struct GAMES_SUSHI_API Marketing {
    enum class Chroma { None = 0, Character = 1, Food = 2 };
    static constexpr int kChromaLayer = 31;

    static inline Chroma renderChroma = Chroma::None;
    // The customers' reactions as their enumerations number them (food: -1 none, 0 hate .. 3 love;
    // super: -1 none, 0 spicy; plate: -1 none, 0 empty .. 3 happy).
    static inline int normalReaction = 0, physicalReaction = -1, plateReaction = -1;
    static inline int _cameraAntialiasing = 0, _cameraCullingMask = -1;

    // What the restaurant gives: the main camera, the customers and the foods (none without a game
    // root), and the active customer's reactions.
    struct Hooks {
        std::function<engine::Ref<engine::Camera>()> mainCamera;
        std::function<bool()> hasGameRoot;
        std::function<std::vector<engine::Ref<engine::GameObject>>()> characters, sceneFoods, platingFoods;
        std::function<bool()> hasCharacterManager;
        std::function<void(int normal, int physical)> triggerAnimation;
        std::function<void(int plate)> triggerPlateAnimation;
        std::function<void()> chewCompleted;
        std::function<void()> hideHud;
    };
    static Hooks& hooks();

    static void Setup();
    static void SetRenderChroma(Chroma chroma);
    static void TriggerAnimation();
    static void TriggerPlateReaction();
    // The delayed requests, stepped with game time by the developer floor's component.
    static void WaitAndRun(float seconds, std::function<void()> action);
    static void Step(float deltaTime);
    static bool HasPendingWait() { return waitRoutine().remaining >= 0.0f; }
    static bool HasPendingChew() { return trigger().remaining >= 0.0f; }
    static void Reset();

    // The controls' own effects (the panel's buttons and dropdowns call these).
    static void PressFoodAnim();
    static void ChoosePlateReaction(int plate);

private:
    struct Routine {
        float remaining = -1.0f;
        std::function<void()> action;
    };
    static Routine& waitRoutine();
    static Routine& trigger();
};

// Adds the marketing panel once the developer GUI is awake and steps its delayed requests with
// game time.
class GAMES_SUSHI_API MarketingRoutines : public engine::Component {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace Maroki
