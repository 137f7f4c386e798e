// The kitchen's main scene "Game" and what outlasts a change of tool: the game controller, the
// tool scenes' loader, the interface controller with its full-screen fade, and the back button.
//
// One tool scene "Tools/<tool>" shows over "Game" at a time. The loader asks the navigator for it
// (keeping "Game" shown) and, once the tool's root has come up, raises OnToolLoaded, on which the
// interface fades from white or black to clear and switches touch input on. A tool scene whose
// root never comes up (a bounded wait) is logged as an error and the loader falls back to the
// character view (or, for the character view itself, fades back anyway): the screen is never left
// covered with touch off.
//
// The tray button opens and closes the tray, the close-tray button closes it; the tray itself is
// not in this kitchen yet, so both reach it through TrayHooks, empty until it comes: a tap then
// only animates (logged once). Neither is placed in "Game" while there is no tray to open.
//
// Back (the button or the hardware key): in any tool but the character view it fades to black and
// loads the character view; in the character view it fades to white and returns to character
// select, unloading "Game".
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/ToolType.h"
#include "games/cooking/scenes/Buttons.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "framework/presentation/Navigation/SceneController.h"
#include "framework/presentation/Navigation/SceneTransition.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace Brasko {

class FadeQuad;
class TrayButton;

// "Game"'s scene controller.
class GAMES_COOKING_API MainSceneController : public VumoNavigation::SceneController {};

// The scene controller of character select, the loading scene and the tool scenes.
class GAMES_COOKING_API CookingSceneController : public VumoNavigation::SceneController {};

// An in-transition that leaves the scene shown before it as it is: "Game" stays on under its tool.
class GAMES_COOKING_API KeepPreviousSceneTransition : public VumoNavigation::SceneTransition {
public:
    KeepPreviousSceneTransition() = default;
    KeepPreviousSceneTransition(const KeepPreviousSceneTransition&) = default;
    static engine::Ref<KeepPreviousSceneTransition> Create();
    void OnSceneWillTransitionIn(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                 const engine::Ref<VumoNavigation::SceneTransition>& transition) override;
};

// The character view's scene: at its start the food kept for the table is put back where it lay
// and the food brought from the tool before drops in from above, along `SpawnLine` about
// `SpawnPoint` (the eater's own behaviour comes with the eater).
class GAMES_COOKING_API CharacterViewController : public GamesKit::Zuduze::SingleBehaviour<CharacterViewController> {
public:
    engine::Vector3 SpawnPoint{0.0f, 3.5f, 0.0f};
    engine::Vector3 SpawnLine{12.0f, 0.0f, 0.0f};
    void Start() override;
};

class GAMES_COOKING_API GameController : public GamesKit::Zuduze::SingleBehaviour<GameController> {
public:
    float StoredYOffset = -1.0f;    // the fridge's scroll height across tools; -1: none stored
    bool FridgeHasAutoOpen = false; // the fridge has opened by itself once
    void Start() override;
};

class GAMES_COOKING_API KitchenToolLoader : public GamesKit::Zuduze::SingleBehaviour<KitchenToolLoader> {
public:
    using ToolLoaderDL = engine::Event<>;
    ToolLoaderDL OnToolWillBeDestroyed, OnToolDestroyed, OnToolLoaded;

    std::string DefaultScene = "Tools/CuttingBoard";
    std::string CharacterViewScene = "Tools/CharacterView";
    // Frames a loaded tool scene has to bring its root up.
    int ToolRootWaitFrames = 120;

    void Start() override;
    // Swaps to the tool scene (by its name under the scene folder, "Tools/<tool>"). Asked during a
    // swap, the last such request follows that swap.
    void LoadTool(const std::string& scene);
    bool loading() const { return m_Loading; }
    const std::string& currentTool() const { return m_Current; }

    void OnDestroy() override;

private:
    engine::Routine LoadCO(std::string scene);
    // The kitchen's food controller and particle hub follow the swaps (when the kitchen has them).
    void LinkFood();
    bool m_FoodLinked = false;
    bool m_EffectsLinked = false;
    bool m_Loading = false;
    std::string m_Current;
    std::string m_Pending;
};

class GAMES_COOKING_API GUIController : public GamesKit::Zuduze::SingleBehaviour<GUIController> {
public:
    using GUIControllerDelegate = engine::Event<>;
    GUIControllerDelegate FadedToBlackDelegate;
    engine::Ref<FadeQuad> fadeScript;
    engine::Ref<TrayButton> trayButton; // told by the back button to drop its touch (may be none)
    // The kitchen's parts that hold single-instance slots (touch manager, sound player, keys, music),
    // switched off as the return to character select begins: "Game" unloads only after character
    // select has started, and their going then would empty the new scene's slots.
    std::vector<engine::Ref<engine::GameObject>> kitchenParts;
    // Frames the way back to character select waits for the navigator before the kitchen comes
    // back on instead.
    int ReturnWaitFrames = 1800;

    void Start() override;
    void OnDestroy() override;

    void FadeToBlack(float lerptime, bool switchTrack);
    void FadeToWhite();
    void FadeToClear();
    bool IsFadeing() const;
    void LoadCharacterSelect();
    // Character select could not be reached: the kitchen's parts on again and the fade cleared.
    void KitchenBackOn();

private:
    void OnFadedToBlack() { FadedToBlackDelegate.Invoke(); }
    void OnFadedToClear();
    engine::Routine StopTouchAtEndOfFrameCO();
    engine::Routine SwitchTrackCO(float delay);
    engine::WeakRef<KitchenToolLoader> m_Loader;
};

class GAMES_COOKING_API BackButton : public GUIButton {
public:
    std::string ToolScene = "Tools/CharacterView";
    bool flipit = true;
    engine::Vector3 orgScale{1.0f}, popScale{1.2f};
    engine::Quaternion orgRot{1, 0, 0, 0}, fliped{1, 0, 0, 0};

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnRelease() override;
    void TriggerOnRelease() { OnRelease(); }
    void LoadToolScene();
    void OnHardwareButton(HardwareButtons::HardwareButton button);

private:
    engine::WeakRef<HardwareButtons> m_Keys;
};

// Where the tray buttons reach the tray and the shelf. Each is empty until its part exists.
struct GAMES_COOKING_API TrayHooks {
    static inline std::function<void()> openTray, closeTray;
    // Whether the shelf hides the tray button (it is open, or closed but locked).
    static inline std::function<bool()> shelfHidesTrayButton;
    // Opens or closes the tray through its hook; with none yet it logs that once and does nothing.
    static void Open();
    static void Close();
    static inline int missingTrayLogs = 0; // taps that found no tray (the first is logged)
};

class GAMES_COOKING_API TrayButton : public GUIButton {
public:
    engine::Ref<engine::Transform> trans;
    engine::Quaternion flipped{1, 0, 0, 0}, orgRot{1, 0, 0, 0};
    engine::Vector3 orgScale{1.0f}, popScale{1.2f};
    bool flippedState = false; // the tray is open and the button shows its closing face
    bool hidden = false;
    engine::Vector3 orgPos{0.0f}, orgFlipedPos{0.0f}, hidePos{0.0f};
    engine::AnimationCurve RubberCurve{{{-4.0f, -0.6f}, {0.0f, 0.0f}, {4.0f, 0.6f}}};

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    // One frame of the button's easing.
    void Step(float dt);
    void OnRelease() override;
    void Hide() { flippedState = true; }
    void Show() { flippedState = false; }
    void LoseTouch() { touch = nullptr; }

private:
    void OnToolWillGo() { hidden = false; }
    engine::WeakRef<KitchenToolLoader> m_Loader;
};

class GAMES_COOKING_API CloseTrayButton : public GUIButton {
public:
    engine::Ref<engine::Transform> trans;
    float orgY = 0.0f;
    bool Hidden = true;

    void Start() override;
    void Update() override;
    void Step(float dt);
    void OnRelease() override;
    void Hide() { Hidden = true; }
    void Show() { Hidden = false; }
};

} // namespace Brasko
