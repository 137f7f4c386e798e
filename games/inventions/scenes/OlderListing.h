// The workshop's older way of listing levels, kept beside the grid for any scene that places it:
// a table of boxes (the new level first, then every saved level, newest file name first) whose
// buttons open their level, a button that shows the table's panel, and the two empty components
// of the older menus.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"

#include <string>

namespace Tinkra::Scripts::StartScene {

// Opens its level: remembers it as the level to load and goes to the menu scene.
class GAMES_INVENTIONS_API LoadLevelButton : public engine::Component {
public:
    std::string level;
    void OnClick();
};

// Shows its panel and hides itself.
class GAMES_INVENTIONS_API ShowGridButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    void OnClick();
};

// Fills the table on its object when it starts: box "Child 0" from "GUI/AMapGridBoxNew" without a
// level, then a box from "GUI/MapGridBox" per level document of the data folder, each with a
// LoadLevelButton on its child "Button" and, for a saved level, its thumbnail at 128 x 128. A box
// whose template does not load is a bare box, so the table still lists the level.
class GAMES_INVENTIONS_API LoadGrid : public engine::Component {
public:
    static constexpr float kThumbnailSide = 128.0f;
    int boxes = 0;
    void Start() override;

private:
    void AddBox(const std::string& templateName, const std::string& level);
};

} // namespace Tinkra::Scripts::StartScene

namespace Tinkra::Scripts::GUI {

// Components of the older menus without behaviour.
class GAMES_INVENTIONS_API SaveButton : public engine::Component {};
class GAMES_INVENTIONS_API SelectResolution : public engine::Component {};

} // namespace Tinkra::Scripts::GUI
