// The saved-level grid of the menu scene: a paged grid of thumbnails, six to a page, with the
// new-level tile always first and the levels newest first. GridManager lists the level folder,
// slides pages in from the side (tiles and pages come from the scene's ObjectPool), remembers the
// page in GameState, deletes a level after two taps in delete mode and, when a tile is chosen,
// fades the screen out into the main scene. The pages and tiles are GridPage.h and GridButtons.h,
// the page dots GridPagination.h; the level files come from kit/LevelFiles.h.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <filesystem>
#include <string>
#include <vector>

namespace GamesKit {
class UICamera;
}
namespace Tinkra::Scripts::Effects {
class CameraFade;
}

namespace Tinkra::Scripts::GUI::MenuScene::Grid {

class GridPage;
class GridPagination;
class DeleteButton;

// One entry of the grid: a level document (its place in the listing as found, and its full path)
// or the new-level entry (index -1, no file).
struct GridFileInfo {
    int index = -1;
    std::string fileName;

    bool isNewLevel() const { return fileName.empty(); }
    bool operator==(const GridFileInfo&) const = default;
};

class GAMES_INVENTIONS_API GridManager : public engine::Component {
public:
    static constexpr int kPerPage = 6;
    // The scene a chosen tile opens.
    static constexpr const char* kMainScene = "MainScene";

    // Set when the scene is built.
    engine::Ref<GridPagination> pagination;
    engine::Ref<engine::GameObject> previousButton;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<DeleteButton> deleteButton;
    engine::Ref<engine::GameObject> deleteCancelButton;
    engine::Ref<Effects::CameraFade> fade;
    engine::Ref<GamesKit::UICamera> cameraMouseController;
    // The folder the levels are listed from (the persistent data folder unless set).
    std::filesystem::path folder;

    int currentPage = -1;
    std::vector<GridFileInfo> files;
    engine::Ref<GridPage> currentPageObject;
    bool isScrolling = false;
    bool deleteModeActive = false;

    // The new-level entry, then the level documents of `folder` by descending path.
    static std::vector<GridFileInfo> ListFiles(const std::filesystem::path& folder);
    // The entries shown on a page (fewer on the last, none past it).
    static std::vector<GridFileInfo> PageEntries(const std::vector<GridFileInfo>& files, int page);
    // Pages for a number of entries: (entries - 1) div 6 + 1.
    static int PageCount(int entries) { return entries > 0 ? (entries - 1) / kPerPage + 1 : 1; }

    // Slides in the next page (forward) or the previous one (never before page 0, which is then
    // reloaded from the left). Ignored while a page slides.
    void LoadPage(bool forward);
    void ChangePage(bool forward) { LoadPage(forward); }
    void ToggleDeleteMode();
    // Deletes the entry's document and thumbnail, drops it from the grid and leaves delete mode.
    void DeleteFile(const GridFileInfo& fileInfo);
    // The chosen tile has set GameState's level: stop the interface input, fade into the main scene.
    void DidSelectLevel();
    bool CanSelectLevel() const { return !isScrolling; }
    void ReloadCurrentPage(const GridFileInfo& removedFile);

    // One screen width in the manager's units (the screen's pixels over the parent's x scale).
    float ScreenWidthInUnits() const;

    // Lists the folder and shows the remembered page.
    void Start() override;

protected:
    void OnDisable() override;

private:
    void SetPagingButtons();
    void SetPageCountAndDeleteButton();
    engine::Ref<GridPage> TakePage();
    engine::Routine Slide(engine::Ref<GridPage> incoming, engine::Ref<GridPage> outgoing, bool forward);
};

} // namespace Tinkra::Scripts::GUI::MenuScene::Grid
