// The saved-level grid's manager: listing, paging and its slide, delete mode and choosing.
#include "games/inventions/scenes/GridManager.h"

#include "games/inventions/base/GameState.h"
#include "games/inventions/kit/CameraFade.h"
#include "games/inventions/kit/LevelFiles.h"
#include "games/inventions/kit/ObjectPool.h"
#include "games/inventions/scenes/GridButtons.h"
#include "games/inventions/scenes/GridPage.h"
#include "games/inventions/scenes/GridPagination.h"

#include "games/kit/sprite_ui/UICamera.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"

#include <algorithm>
#include <cmath>

namespace Tinkra::Scripts::GUI::MenuScene::Grid {

using Map::GameState;
using Utilities::ObjectPool;

// Keeps the ordered list of levels and shows one page of it at a time, sliding the new page in as
// the old one leaves. LoadPage fills a pooled page with tiles before the slide, and Slide has
// their thumbnails read only once the page has arrived. Until then isScrolling refuses both
// further paging and the choice of a level. A deletion changes the list first, then the page on
// show, and leaves delete mode last.
std::vector<GridFileInfo> GridManager::ListFiles(const std::filesystem::path& folder) {
    // Found in ascending order, numbered as found; reversed with the new-level entry, so that it
    // leads and the newest levels follow.
    auto documents = Map::LevelFiles::ListNewestFirst(folder);
    std::reverse(documents.begin(), documents.end());
    std::vector<GridFileInfo> list;
    list.reserve(documents.size() + 1);
    for (const auto& path : documents) list.push_back({static_cast<int>(list.size()), path.string()});
    list.push_back({-1, {}});
    std::reverse(list.begin(), list.end());
    return list;
}

std::vector<GridFileInfo> GridManager::PageEntries(const std::vector<GridFileInfo>& files, int page) {
    // Tested before the cast, which would turn a negative page into a huge index.
    if (page < 0) return {};
    const size_t first = static_cast<size_t>(page) * kPerPage;
    if (first >= files.size()) return {};
    // With 8 entries, page 1 starts at 6 and ends at min(8, 12) = 8, so it holds two.
    const size_t last = std::min(files.size(), first + kPerPage);
    return {files.begin() + static_cast<std::ptrdiff_t>(first), files.begin() + static_cast<std::ptrdiff_t>(last)};
}

float GridManager::ScreenWidthInUnits() const {
    float scale = 1.0f;
    if (auto parent = transform()->parent()) scale = parent->localScale().x;
    // Avoids a division by zero. For a width of 1024 pixels, a parent scale of 0.5 gives 2048
    // units.
    if (scale == 0.0f) scale = 1.0f;
    return static_cast<float>(engine::Screen::width()) / scale;
}

void GridManager::Start() {
    if (folder.empty()) folder = Map::LevelFiles::Folder();
    files = ListFiles(folder);
    // One less than the remembered page, because LoadPage(true) adds one: a remembered 2 becomes 1
    // here and 2 again there.
    currentPage = GameState::Instance().currentMenuPage - 1;
    GameState::Instance().didShowMenu = true;
    LoadPage(true);
}

void GridManager::OnDisable() {
    if (deleteModeActive) ToggleDeleteMode();
    // A slide cut short would otherwise leave the flag set, and LoadPage would refuse every later
    // call.
    isScrolling = false;
}

void GridManager::SetPagingButtons() {
    const int entries = static_cast<int>(files.size());
    // On page 0, six entries give 6 < 6 and hide the button; a seventh shows it.
    if (nextButton) nextButton->SetActive(currentPage * kPerPage + kPerPage < entries);
    if (previousButton) previousButton->SetActive(currentPage > 0);
}

void GridManager::SetPageCountAndDeleteButton() {
    if (pagination) pagination->SetTotalPages(PageCount(static_cast<int>(files.size())));
    // The new-level entry is counted too, so a size of 1 means there is no level to delete.
    if (deleteButton) deleteButton->gameObject()->SetActive(files.size() > 1 && !deleteModeActive);
}

engine::Ref<GridPage> GridManager::TakePage() {
    auto* pool = ObjectPool::instance;
    if (!pool) {
        engine::Debug::LogError("[Tinkra] The level grid has no object pool");
        return {};
    }
    // Parked copies first; with none parked a new copy is made rather than the page left empty.
    auto go = pool->GetObjectForType(kGridPage, true);
    if (!go) go = pool->GetObjectForType(kGridPage, false);
    if (!go) return {};
    auto page = go->GetComponent<GridPage>();
    if (!page) page = go->AddComponent<GridPage>();
    return page;
}

void GridManager::LoadPage(bool forward) {
    if (isScrolling) return;
    // Taken before any state changes, so a failure leaves the page number and isScrolling as they
    // were.
    auto page = TakePage();
    if (!page) return;
    isScrolling = true;
    currentPage = forward ? currentPage + 1 : std::max(0, currentPage - 1);
    SetPagingButtons();
    SetPageCountAndDeleteButton();
    if (pagination) pagination->currentPage = currentPage;
    GameState::Instance().currentMenuPage = currentPage;

    const float width = ScreenWidthInUnits();
    GridPage::Adopt(page->gameObject(), transform(), {forward ? width : -width, 0, 0});
    page->PrepareLoadLevels(PageEntries(files, currentPage));
    // A deleted tile goes back to the pool while still in delete mode, and would refuse taps if it
    // came out again here unreset.
    page->SetDeleteModeActive(false);
    // Without a manager the page reports that no level can be selected.
    page->gridManager = SelfRef<GridManager>();
    // The slide takes its page references by value, so they stay valid after this method returns.
    if (!StartCoroutine(Slide(page, currentPageObject, forward))) {
        // An inactive grid slides nothing: the page is simply put in place.
        page->transform()->SetLocalPosition({0, 0, 0});
        if (currentPageObject && currentPageObject != page) {
            // The tiles go back to the pool one by one before their page does, so that a parked
            // page holds none.
            currentPageObject->ReturnItems();
            if (ObjectPool::instance) ObjectPool::instance->PoolObject(currentPageObject->gameObject());
        }
        currentPageObject = page;
        isScrolling = false;
    }
}

engine::Routine GridManager::Slide(engine::Ref<GridPage> incoming, engine::Ref<GridPage> outgoing, bool forward) {
    if (outgoing) outgoing->StopLoadingLevels();
    const float speed = 4.0f * static_cast<float>(engine::Screen::width());
    const float width = ScreenWidthInUnits();
    const engine::Vector3 outgoingTarget{forward ? -width : width, 0, 0};
    auto in = incoming->transform();
    while (glm::length(in->localPosition()) > 1.0f) {
        // At a width of 1000 the speed is 4000, so a 0.025 s frame covers 0.2 of the distance
        // left. Steps shrink as the page nears, hence the stop within one unit and the exact
        // placement afterwards.
        const float f = std::clamp(engine::Time::smoothDeltaTime() * speed / 500.0f, 0.0f, 1.0f);
        in->SetLocalPosition(in->localPosition() + (engine::Vector3{0} - in->localPosition()) * f);
        if (outgoing) {
            auto out = outgoing->transform();
            // The same fraction moves both pages, so an outgoing page that began at the centre
            // stays one screen width from the incoming one.
            out->SetLocalPosition(out->localPosition() + (outgoingTarget - out->localPosition()) * f);
        }
        co_await engine::NextFrame();
    }
    in->SetLocalPosition({0, 0, 0});
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (outgoing && outgoing != incoming) {
        outgoing->ReturnItems();
        if (ObjectPool::instance) ObjectPool::instance->PoolObject(outgoing->gameObject());
    }
    incoming->LoadLevels();
    // Changed only now: until the slide ends, the outgoing page still counts as the current one.
    currentPageObject = incoming;
    // Follows the return of the outgoing tiles, which gives up their thumbnails.
    engine::Resources::UnloadUnusedAssets();
    isScrolling = false;
}

void GridManager::ToggleDeleteMode() {
    deleteModeActive = !deleteModeActive;
    if (deleteButton) deleteButton->gameObject()->SetActive(!deleteModeActive && files.size() > 1);
    if (deleteCancelButton) deleteCancelButton->SetActive(deleteModeActive);
    if (deleteModeActive) {
        if (nextButton) nextButton->SetActive(false);
        if (previousButton) previousButton->SetActive(false);
    } else {
        SetPagingButtons();
    }
    if (currentPageObject) currentPageObject->SetDeleteModeActive(deleteModeActive);
}

void GridManager::DeleteFile(const GridFileInfo& entry) {
    // A copy: the tile that asked goes back to the pool and may come out again for another entry.
    const GridFileInfo fileInfo = entry;
    const std::filesystem::path path(fileInfo.fileName);
    // Only the file's name is logged: the folders above it may carry the user's name.
    engine::Debug::Log("[Tinkra] Delete level " + path.filename().string());
    if (!fileInfo.isNewLevel()) {
        switch (Map::LevelFiles::DeletePair(folder, path)) {
        case Map::LevelFiles::DeleteResult::DidntExist: engine::Debug::Log("Didnt exist"); break;
        case Map::LevelFiles::DeleteResult::Deleted: engine::Debug::Log("Deleting " + path.filename().string()); break;
        case Map::LevelFiles::DeleteResult::Refused:
            engine::Debug::LogWarning("[Tinkra] Not a level in the level folder: " + path.filename().string());
            break;
        }
    }
    // The remaining entries keep their index. Tiles hold copies that are compared whole, so
    // renumbering here would stop a later deletion from finding its tile.
    files.erase(std::remove(files.begin(), files.end(), fileInfo), files.end());
    ReloadCurrentPage(fileInfo);
    SetPageCountAndDeleteButton();
    // Comes after the reload, so that a tile that has just moved up from the next page is also
    // taken out of delete mode.
    if (deleteModeActive) ToggleDeleteMode();
}

void GridManager::ReloadCurrentPage(const GridFileInfo& removedFile) {
    const auto entries = PageEntries(files, currentPage);
    // With 7 entries, page 1 holds one. Deleting it leaves 6, page 1 would start at 6, and the
    // grid slides back to page 0.
    if (entries.empty()) {
        // The last tile of the last page went: deletion mode is left first, so the slide's
        // paging buttons are set for normal mode.
        if (deleteModeActive) ToggleDeleteMode();
        LoadPage(false);
        return;
    }
    if (currentPageObject) currentPageObject->ReloadFiles(entries, removedFile);
    SetPagingButtons();
    // SetPagingButtons decides by the entry count alone and may have shown the buttons again, so
    // they are hidden until the mode ends.
    if (deleteModeActive) {
        if (nextButton) nextButton->SetActive(false);
        if (previousButton) previousButton->SetActive(false);
    }
}

void GridManager::DidSelectLevel() {
    // isScrolling stays false during the fade, so CanSelectLevel would still accept a second tap;
    // switching off the interface input is what prevents one.
    if (cameraMouseController) cameraMouseController->SetEnabled(false);
    if (fade) fade->FadeOut(std::string(kMainScene), false);
    else engine::Debug::LogError("[Tinkra] The level grid has no screen fade to leave through");
}

} // namespace Tinkra::Scripts::GUI::MenuScene::Grid
