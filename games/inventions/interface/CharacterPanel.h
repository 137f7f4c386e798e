// The row of character buttons over the main scene's bar: the panel that holds the buttons and
// marks the active character's, one button per character, the toggle that opens the row, and the
// spinning marker. The panel follows the tool controller: whenever a character becomes active its
// button gets the marker and the row closes. Button i (counting from 1) slides in i x 0.05 s after
// the row opens, at 300 units a second; a button still sliding ignores taps. Rows and the toggle
// rest higher by the screen's bottom bar (the notch positioner among the interface root's children).
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <functional>
#include <vector>

namespace GamesKit {
class GuiNotchPositioner;
}
namespace Tinkra::Scripts::Characters {
class Character;
}

namespace Tinkra::Scripts::GUI::MainScene {

class MainSceneMenu2;
class CharacterPanel;
class ShowCharacters;

class GAMES_INVENTIONS_API SelectCharacterButton : public engine::Component {
public:
    static constexpr float kSlideSpeed = 300.0f;
    static constexpr float kShownHeight = 30.0f;
    static constexpr float kHiddenHeight = -50.0f;

    engine::Ref<engine::GameObject> targetCharacter;
    CharacterPanel* panel = nullptr;
    bool animating = false;
    engine::Ref<GamesKit::GuiNotchPositioner> notchPositioner;
    float notchOffset = 0.0f;

    // Asks the touch controller ("TouchController") to select the character with its controls,
    // unless the button is sliding.
    void OnClick();
    void Show(float delay);
    void Hide(float delay);

private:
    void SlideTo(float height, float delay);
    engine::Routine Slide(engine::Vector3 target, float delay);
    bool m_NotchLooked = false;
};

class GAMES_INVENTIONS_API CharacterPanel : public engine::Component {
public:
    static constexpr float kButtonStagger = 0.05f;

    engine::Ref<engine::GameObject> indicator;
    std::vector<engine::Ref<engine::GameObject>> characterButtons;
    engine::Ref<ShowCharacters> showButton;
    MainSceneMenu2* menu = nullptr;

    void Start() override;
    void OnDestroy() override;

    // Marks the button of c (the first whose target carries it), then closes the row.
    void SelectCharacter(const engine::Ref<Characters::Character>& c);
    void Show();
    void Hide();
    void HideCompletely();
    void ShowCompletely();

private:
    std::function<void()> m_Unsubscribe;
};

class GAMES_INVENTIONS_API ShowCharacters : public engine::Component {
public:
    static constexpr float kUpSpeed = 200.0f;
    static constexpr float kDownSpeed = 1000.0f;
    static constexpr float kHiddenHeight = -100.0f;

    bool startDeactivated = true;
    engine::Ref<engine::GameObject> characterPanelHolder;
    MainSceneMenu2* menu = nullptr;
    engine::Ref<GamesKit::GuiNotchPositioner> notchPositioner;
    CharacterPanel* panel = nullptr;
    float startPositionY = 0.0f;
    bool goingUp = false;
    bool animating = false;

    void Start() override;
    void OnClick();
    void Show();
    void Hide();

private:
    // What Start sets up; Show may come first, in the frame the toggle is activated.
    void Prepare();
    engine::Routine Slide();
    bool m_Prepared = false;
};

// Spins its object about its local z at 25 degrees a second.
class GAMES_INVENTIONS_API SelectedIndicator : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 25.0f;
    void Update() override;
};

} // namespace Tinkra::Scripts::GUI::MainScene
