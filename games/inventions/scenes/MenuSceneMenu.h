// The menu scene's controller and buttons. MenuSceneMenu flies the camera from the scene's opening
// view to the level grid and fades the grid in; on later visits within one visit to the game it
// starts at the grid. MenuSceneBackButton leaves the game for the shell, once. The back key never
// quits the app from here: in the opening view it leaves for the shell as the back button does.
// The scene applies the sound preference "tinkra_sound_enabled" to the interface and the listener.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace GamesKit {
class TweenTransform;
}

namespace Tinkra::Scripts::GUI::MenuScene {

namespace Grid {
class GridManager;
}
class MenuSceneBackButton;

inline constexpr const char* kSoundEnabledKey = "tinkra_sound_enabled";

class GAMES_INVENTIONS_API MenuSceneMenu : public engine::Component {
public:
    // Set when the scene is built.
    engine::Ref<engine::Transform> cameraLevelSelectTransform;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::GameObject> levelGrid;
    // The grid's panel object, told "FadeIn" as the grid appears.
    engine::Ref<engine::GameObject> canvasGroup;

    // "Camera Start Position": the camera's opening pose.
    engine::Ref<engine::Transform> cameraStartTransform;
    engine::Ref<GamesKit::TweenTransform> tweenTransform;
    bool zoomedIn = false;
    bool canExitApp = false;

    // Toggles between the opening view and the grid.
    void PlayButtonClicked(bool hideNews = false);
    void RestoreUI();
    // The camera tween's finishing call (by name).
    void DidFinishTween();
    void DidSelectBox(engine::Vector3 position);
    void ShowWexoNews();

    // The listener is paused while the preference is below 1; the interface is silent unless it
    // is exactly 1.
    static void ApplySoundPreference();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine ShowWexoNewsAfterDelay(float delay);
    // Whether the grid was shown before in this visit, as the scene woke (the grid sets the flag
    // as it starts).
    bool m_GridShownBefore = false;
    void FadeOutObject(const engine::Ref<engine::GameObject>& target);
};

class GAMES_INVENTIONS_API MenuSceneBackButton : public engine::Component {
public:
    static constexpr float kEnableDelay = 0.5f;

    engine::WeakRef<MenuSceneMenu> menu;
    engine::WeakRef<Grid::GridManager> gridManager;
    bool canClickBack = false;

    // Leaves the game: refused without the grid or the menu, while the grid slides and after the
    // first accepted press.
    void OnClick();
    bool hasLeft() const { return m_Left; }

    void OnEnable() override;
    void Update() override;

private:
    bool m_Left = false;
};

class GAMES_INVENTIONS_API MenuScenePlayButton : public engine::Component {
public:
    engine::WeakRef<MenuSceneMenu> menu;
    void OnClick();
};

// Adds the messages the menu's components answer ("OnClick", "DidFinishTween").
void RegisterMenuMessages();

} // namespace Tinkra::Scripts::GUI::MenuScene
