// The grid's buttons: choosing a tile, the two-tap delete, delete mode, paging and the glide of a
// tile into its slot.
#include "games/inventions/scenes/GridButtons.h"

#include "games/inventions/base/GameState.h"
#include "games/inventions/scenes/GridPage.h"

#include "engine/core/Debug.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"

#include <algorithm>

namespace Tinkra::Scripts::GUI::MenuScene {

namespace {
// Turns taps on the grid into calls: a tile passes its choice or deletion to its page, while the
// buttons outside the tiles call the grid manager or a tile directly. References upward are weak
// and locked at each use, so a tap whose target has gone does nothing. Tiles are pooled, so their
// state is reset when they are enabled or change mode.
constexpr const char* kLevelButtonGlide = "glide";
}

void LevelButton::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(deleteButton); }

void LevelButton::OnEnable() {
    if (deleteButton) deleteButton->SetState(Grid::GridDeleteButton::Idle);
}

void LevelButton::OnClick() {
    auto page = parentPage.Lock();
    if (!page || !page->CanSelectLevel() || deleteModeOn) return;
    // Set before the page is told, since that starts the fade into the main scene. The new-level
    // tile leaves the name empty.
    Map::GameState::Instance().levelToLoad = gridFileInfo ? gridFileInfo->fileName : std::string();
    page->DidSelectLevel();
}

void LevelButton::SetDeleteModeActive(bool active) {
    deleteModeOn = active;
    if (!deleteButton) return;
    // Changing mode disarms the button, so a first tap made earlier cannot count towards a later
    // deletion.
    deleteButton->SetState(Grid::GridDeleteButton::Idle);
    deleteButton->gameObject()->SetActive(active);
}

void LevelButton::DeleteMe() {
    engine::Debug::Log("Level button delete");
    auto page = parentPage.Lock();
    if (page && gridFileInfo) page->DeleteItem(*gridFileInfo);
}

void LevelButton::MoveIntoPlace(engine::Vector3 position) {
    auto t = transform();
    auto p = t->localPosition();
    t->SetLocalPosition({p.x, p.y, position.z});
    // An earlier glide must end first, or two would pull the tile towards different slots.
    StopCoroutine(kLevelButtonGlide);
    if (!StartCoroutine(kLevelButtonGlide, Glide(position))) t->SetLocalPosition(position);
}

engine::Routine LevelButton::Glide(engine::Vector3 position) {
    const float speed = static_cast<float>(engine::Screen::width() / 200);
    auto t = transform();
    while (glm::length(t->localPosition() - position) > 0.01f) {
        // The step is a share of the distance left: at a width of 1024 the speed is 5, so a 0.02 s
        // frame covers a tenth. The clamp stops a long frame from overshooting.
        const float f = std::clamp(engine::Time::deltaTime() * speed, 0.0f, 1.0f);
        t->SetLocalPosition(t->localPosition() + (position - t->localPosition()) * f);
        co_await engine::NextFrame();
    }
    t->SetLocalPosition(position);
}

} // namespace Tinkra::Scripts::GUI::MenuScene

namespace Tinkra::Scripts::GUI::MenuScene::Grid {

void GridDeleteButton::SetState(int state) {
    m_State = std::clamp(state, static_cast<int>(Idle), static_cast<int>(Confirmed));
    if (normalSprite) normalSprite->SetActive(m_State == Idle);
    if (deleteSprite) deleteSprite->SetActive(true);
    if (m_State == Confirmed) {
        m_State = Idle; // a tile that comes back from the pool starts unarmed
        // Comes last, because the deletion may return this very tile to the pool.
        if (auto button = parentButton.Lock()) button->DeleteMe();
    }
}

void GridDeleteButton::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(normalSprite);
    map.Remap(deleteSprite);
    auto button = parentButton.Lock();
    map.Remap(button);
    parentButton = button;
}

void DeleteButton::OnClick() {
    if (auto manager = gridManager.Lock()) manager->ToggleDeleteMode();
}

void NewLevelButton::OnClick() {
    if (auto button = levelButton.Lock()) button->OnClick();
}

void NextPageButton::OnClick() {
    if (auto manager = grid.Lock()) manager->LoadPage(nextPage);
}

void DeleteCancelButton::OnClick() {
    auto manager = gridManager.Lock();
    // Toggling while the mode is off would enter it.
    if (manager && manager->deleteModeActive) manager->ToggleDeleteMode();
}

void RegisterGridMessages() {
    engine::MessageTable::Register("OnClick", &LevelButton::OnClick);
    engine::MessageTable::Register("OnClick", &GridDeleteButton::OnClick);
    engine::MessageTable::Register("OnClick", &DeleteButton::OnClick);
    engine::MessageTable::Register("OnClick", &NewLevelButton::OnClick);
    engine::MessageTable::Register("OnClick", &NextPageButton::OnClick);
    engine::MessageTable::Register("OnClick", &DeleteCancelButton::OnClick);
}

} // namespace Tinkra::Scripts::GUI::MenuScene::Grid
