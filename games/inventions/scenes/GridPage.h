// A page of the saved-level grid and its tiles. A page holds up to six tiles in three columns by
// two rows (SlotPosition) and loads their thumbnails one after another once it has come to rest;
// a tile (GridItem) shows its level's thumbnail, read from the level folder through the PNG
// decoder, with a spinner until it is there. Pages and tiles come from the scene's ObjectPool by
// the template names below and go back to it.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/scenes/GridManager.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace GamesKit {
class UITexture;
}

namespace Tinkra::Scripts::GUI::MenuScene::Grid {

// The pooled templates of the grid.
inline constexpr const char* kGridPage = "GridPage";
inline constexpr const char* kGridItem = "GridItem";
inline constexpr const char* kLevelFrame = "LevelFrame";
inline constexpr const char* kLevelFrameNewLevel = "LevelFrameNewLevel";

class GAMES_INVENTIONS_API GridPage : public engine::Component {
public:
    // Puts a pooled object under a parent at a local position and scale 1, woken again there so
    // that its widgets join the panel above it.
    static void Adopt(const engine::Ref<engine::GameObject>& go, const engine::Ref<engine::Transform>& parent,
                      engine::Vector3 position);
    // Slot k (0 to 5) of a page: ((k mod 3) * 270 - 270, 150 - (k div 3) * 270, 0).
    static engine::Vector3 SlotPosition(int k);

    engine::WeakRef<GridManager> gridManager;
    int addedFiles = 0;
    std::vector<engine::Ref<engine::GameObject>> items;
    // The new-level tile, when the page has it.
    engine::Ref<engine::GameObject> button;

    // Returns the page's tiles to the pool and makes a tile for each of the first six entries.
    void PrepareLoadLevels(const std::vector<GridFileInfo>& files);
    // Starts loading the thumbnails, one tile after another.
    void LoadLevels();
    void StopLoadingLevels();
    void SetDeleteModeActive(bool active);
    // After a deletion: drops the removed entry's tile, moves the rest up a slot and brings in the
    // sixth entry (pulled from the next page) from the right.
    void ReloadFiles(const std::vector<GridFileInfo>& files, const GridFileInfo& removedFile);
    // Returns every tile to the pool (their thumbnails destroyed first).
    void ReturnItems();
    void DeleteItem(const GridFileInfo& fileInfo);
    void DidSelectLevel();
    bool CanSelectLevel() const;
    // The position of slot addedFiles.
    engine::Vector3 GetLocalPosition() const { return SlotPosition(addedFiles); }

private:
    engine::Ref<engine::GameObject> AddLevelTile(const GridFileInfo& entry);
    engine::Routine LoadThumbnails();
};

class GAMES_INVENTIONS_API GridItem : public engine::Component {
public:
    static constexpr float kThumbnailSide = 256.0f;

    engine::Ref<GamesKit::UITexture> ut;
    // The level document's full path (empty on the new-level tile).
    std::string imageName;
    bool didLoadImage = false;
    engine::Ref<engine::GameObject> spinner;
    engine::Ref<engine::GameObject> background;

    // Hides the picture and shows the spinner and background.
    void WillLoadImage();
    // Loads the thumbnail beside the document (none when it is missing or no PNG: the tile still
    // works), shows it and sets didLoadImage.
    engine::Routine LoadImage();
    void DestroyTexture();
    void UnloadTextures() { DestroyTexture(); }

    // Makes the tile's frame and its thumbnail widget.
    void Start() override;
    // A copy's spinner, background and widget are its own.
    void OnAfterInstantiate(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    void MakeWidget();
};

} // namespace Tinkra::Scripts::GUI::MenuScene::Grid
