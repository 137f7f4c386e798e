// The buttons of the saved-level grid. The interface toolkit's camera sends "OnClick" to the
// collider tapped (layer 13). A tile's LevelButton opens its level (or a new one); in delete mode
// its GridDeleteButton asks for two taps before the level goes. DeleteButton enters and leaves
// delete mode, NextPageButton pages, NewLevelButton passes its tap to the tile's LevelButton.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/scenes/GridManager.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <optional>

namespace Tinkra::Scripts::GUI::MenuScene::Grid {
class GridPage;
class GridDeleteButton;
} // namespace Tinkra::Scripts::GUI::MenuScene::Grid

namespace Tinkra::Scripts::GUI::MenuScene {

class GAMES_INVENTIONS_API LevelButton : public engine::Component {
public:
    engine::Ref<Grid::GridDeleteButton> deleteButton;
    engine::WeakRef<Grid::GridPage> parentPage;
    // None on the new-level tile.
    std::optional<Grid::GridFileInfo> gridFileInfo;
    bool deleteModeOn = false;

    // Opens the tile's level (the new-level tile a new one); refused while the grid slides and in
    // delete mode.
    void OnClick();
    void SetDeleteModeActive(bool active);
    void DeleteMe();
    // Glides the tile to a page-local position (its z taken at once).
    void MoveIntoPlace(engine::Vector3 position);

    // A copy's delete button is its own.
    void OnAfterInstantiate(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    engine::Routine Glide(engine::Vector3 position);
};

} // namespace Tinkra::Scripts::GUI::MenuScene

namespace Tinkra::Scripts::GUI::MenuScene::Grid {

class GAMES_INVENTIONS_API GridDeleteButton : public engine::Component {
public:
    enum State { Idle = 0, Armed = 1, Confirmed = 2 };

    engine::Ref<engine::GameObject> normalSprite;
    engine::Ref<engine::GameObject> deleteSprite;
    engine::WeakRef<LevelButton> parentButton;

    int state() const { return m_State; }
    // Applies at once: idle shows the normal sprite, armed hides it (the delete sprite beneath
    // shows), confirmed deletes the tile's level.
    void SetState(int state);
    void OnClick() { SetState(m_State + 1); }
    // A copy's sprites and tile are its own.
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    int m_State = Idle;
};

class GAMES_INVENTIONS_API DeleteButton : public engine::Component {
public:
    engine::WeakRef<GridManager> gridManager;
    void OnClick();
    void SetDeleteModeActive(bool) {}
};

class GAMES_INVENTIONS_API NewLevelButton : public engine::Component {
public:
    engine::WeakRef<LevelButton> levelButton;
    void OnClick();
};

class GAMES_INVENTIONS_API NextPageButton : public engine::Component {
public:
    bool nextPage = true;
    engine::WeakRef<GridManager> grid;
    void OnClick();
};

// The cancel button shown in delete mode: leaves it.
class GAMES_INVENTIONS_API DeleteCancelButton : public engine::Component {
public:
    engine::WeakRef<GridManager> gridManager;
    void OnClick();
};

// Adds the click messages the grid's buttons answer.
void RegisterGridMessages();

} // namespace Tinkra::Scripts::GUI::MenuScene::Grid
