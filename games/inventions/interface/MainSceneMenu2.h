// The main scene's bar: its coordinator, which keeps the character row, the colour wheel and the
// photo frame mutually exclusive and shows or hides the HUD controls, the toggle and the paint,
// back and photo buttons around them; the older coordinator whose operations only editor-set
// button events call; and the two components that scale interface panels to the screen.
//
// Open states besides the plain HUD: the row (HUD and toggle hidden), the wheel (HUD, toggle, back
// and photo buttons hidden, no photo may be taken) and a photo (everything hidden). Opening the
// row or the wheel is refused while a photo is under way; opening either closes the other.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"

#include <functional>
#include <vector>

namespace Tinkra::Scripts::GUI::MainScene {

class CharacterPanel;
class ColorWheelInit;
class ShowCharacters;

class GAMES_INVENTIONS_API MainSceneMenu2 : public engine::Component {
public:
    engine::Ref<ShowCharacters> charactersToggleButton;
    engine::Ref<ColorWheelInit> colorWheel;
    engine::Ref<CharacterPanel> characterPanel;
    engine::Ref<engine::GameObject> colorWheelAnchor;
    std::vector<engine::Ref<engine::GameObject>> HUDNodes;
    engine::Ref<engine::GameObject> colorWheelCloseButton, colorWheelButton, backButton, photoButton;
    bool isTakingPhoto = false;
    bool canTakePhoto = true;
    // The back button's pause save (it skips a save less than 10 s after the last); the scene fills it.
    std::function<void()> tryForceSave;

    // "ShowHUD" or "HideHUD" to every HUD node and all below it; no receiver required.
    void ShowHud(bool show);
    void ShowCharacterMenu();
    void DidSelectCharacter();
    void ShowColorWheel();
    void DidSelectColor();
    void WillTakeScreenshot();
    void DidTakeScreenShot();
    void DidCloseScreenShot();

    // Only going to the background saves; coming back does nothing.
    void OnApplicationPause(bool paused) override;
};

// The older coordinator: its operations are bound to buttons' events, none of its own.
class GAMES_INVENTIONS_API MainSceneMenu : public engine::Component {
public:
    engine::Ref<engine::GameObject> colorWheelAnchor;
    std::vector<engine::Ref<engine::GameObject>> HUDNodes;
    engine::Ref<ColorWheelInit> colorWheel;
    engine::Ref<CharacterPanel> characterPanel;
    engine::Ref<ShowCharacters> showCharactersButton;
    std::vector<engine::Ref<engine::GameObject>> menuButtons;
    bool isShowingCharacters = false;
    bool isShowingColorWheel = false;

    // Activates or deactivates the HUD nodes, and the menu buttons.
    void ShowHud(bool show);
    void ShowMenuButtons(bool show);
    void ShowColorWheel();
    void HideColorWheel();
    void ShowCharacterMenu();
    void HideCharacterMenu();
};

// Scales its object to (w / 1050, w / 1050, 1) for a screen w pixels wide, when it starts.
class GAMES_INVENTIONS_API AutoScaleMainMenu : public engine::Component {
public:
    static constexpr float kDesignWidth = 1050.0f;
    void Start() override;
};

// Scales its object to 2 on screens wider than 1800 pixels, 0.5 below 500, else 1, when it starts.
class GAMES_INVENTIONS_API AutoScalePanelIgnoreSD : public engine::Component {
public:
    static float ScaleFor(int screenWidth);
    void Start() override;
};

} // namespace Tinkra::Scripts::GUI::MainScene
