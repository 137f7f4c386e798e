// The main scene's bar put together: the row of character buttons and its toggle, the paint button
// with the colour wheel and its close button, the photo button with the centre panel its frames
// show on, and the coordinator over them; the pool's photo frame template; the wheel's swatch
// templates' builder and the messages the bar's parts answer.
//
// The bar counts units of a 1050-unit-wide screen (AutoScaleMainMenu on its root). The row holds
// one button per character of the scene, in the workshop's order of the machines; characters
// the order does not know follow in the scene's order.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace Tinkra::Scripts::GUI::MainScene {

class CharacterPanel;
class ColorWheelInit;
class MainSceneMenu2;
class PhotoButton;
class ShowCharacters;

struct MenuBarParts {
    engine::Ref<engine::GameObject> root;       // the scene root
    engine::Ref<engine::GameObject> mainCamera; // the preview block stands before it
    engine::Ref<engine::GameObject> backButton; // shown and hidden with the bar
    std::vector<engine::Ref<engine::GameObject>> hudNodes;
    std::vector<engine::Ref<engine::GameObject>> characters;
};

struct MenuBar {
    engine::Ref<engine::GameObject> barRoot, photoCenter;
    engine::Ref<MainSceneMenu2> menu;
    engine::Ref<CharacterPanel> panel;
    engine::Ref<ShowCharacters> toggle;
    engine::Ref<ColorWheelInit> wheel;
    engine::Ref<PhotoButton> photo;
    // What the level start reveals: the toggle, the photo button's group and the paint button's.
    engine::Ref<engine::GameObject> characterMenuHolder, mainMenuHolder, colorMenuHolder;
};

// The machines' object names in the row's order.
GAMES_INVENTIONS_API const std::vector<std::string>& RowOrder();
// The characters in the row's order.
GAMES_INVENTIONS_API std::vector<engine::Ref<engine::GameObject>> InRowOrder(
    std::vector<engine::Ref<engine::GameObject>> characters);

GAMES_INVENTIONS_API MenuBar BuildMenuBar(const MenuBarParts& parts);
// The pool's "Photo": a dark cover over the screen and the framed picture that slides in and out.
GAMES_INVENTIONS_API engine::Ref<engine::GameObject> BuildPhotoTemplate(const engine::Ref<engine::GameObject>& holder);

// The swatch templates' builder ("GUI/ColorWheelOuter" and "Inner") and the bar's messages.
GAMES_INVENTIONS_API void RegisterInterface();

} // namespace Tinkra::Scripts::GUI::MainScene
