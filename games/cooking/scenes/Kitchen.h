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
#include "games/cooking/tools/ToolLoader.h"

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

// The character view's mark: its presence tells the back button the character view is shown (the
// table's food comes back through the scene's ToolFoodSpawner).
class GAMES_COOKING_API CharacterViewController : public GamesKit::Zuduze::SingleBehaviour<CharacterViewController> {};

class GAMES_COOKING_API GameController : public GamesKit::Zuduze::SingleBehaviour<GameController> {
public:
    float StoredYOffset = -1.0f;    // the fridge's scroll height across tools; -1: none stored
    bool FridgeHasAutoOpen = false; // the fridge has opened by itself once
    void Start() override;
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

    void Start() override;
    void OnDestroy() override;

    void FadeToBlack(float lerptime, bool switchTrack);
    // The same, then `whenBlack` once it is black (KitchenHooks' fadeToBlack for the lower floors).
    void FadeToBlackThen(float lerptime, bool switchTrack, std::function<void()> whenBlack);
    void FadeToWhite();
    void FadeToClear();
    bool IsFadeing() const;
    void LoadCharacterSelect();

private:
    void OnFadedToBlack();
    void OnFadedToClear();
    engine::Routine StopTouchAtEndOfFrameCO();
    engine::Routine SwitchTrackCO(float delay);
    engine::WeakRef<ToolLoader> m_Loader;
    // Callers of KitchenHooks' fade to black, each called once when it is black.
    std::vector<std::function<void()>> m_WhenBlack;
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
    engine::WeakRef<ToolLoader> m_Loader;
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
