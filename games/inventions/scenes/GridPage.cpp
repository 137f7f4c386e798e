// A page of the saved-level grid and its tiles: filling the slots, the thumbnails one at a time,
// and the tiles moving up after a deletion.
#include "games/inventions/scenes/GridPage.h"

#include "games/inventions/kit/LevelFiles.h"
#include "games/inventions/kit/ObjectPool.h"
#include "games/inventions/scenes/GridButtons.h"

#include "games/kit/sprite_ui/UITexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>

namespace Tinkra::Scripts::GUI::MenuScene::Grid {

using Utilities::ObjectPool;

namespace {

// Fills a page with up to six pooled tiles, reads their thumbnails one after another and closes
// the gap when a level is deleted. The items list holds the tiles in slot order, and button marks
// the new-level tile among them, which has no thumbnail and is passed over by loading and delete
// mode. Tiles are placed first without pictures; LoadLevels then starts each tile's own loading
// and waits on its didLoadImage flag. Everything taken from the pool goes back through ReturnItems
// or, for a deleted tile, ReloadFiles.
constexpr const char* kGridThumbnailLoading = "thumbnails";

void ReturnTileToPool(const engine::Ref<engine::GameObject>& item) {
    if (!item) return;
    // The picture is destroyed first, so a parked tile keeps no texture and cannot show an old
    // level when reused.
    if (auto tile = item->GetComponent<GridItem>()) tile->DestroyTexture();
    if (ObjectPool::instance) ObjectPool::instance->PoolObject(item);
}

engine::Ref<LevelButton> LevelButtonOf(const engine::Ref<engine::GameObject>& item) {
    return item ? item->GetComponent<LevelButton>() : engine::Ref<LevelButton>();
}

} // namespace

void GridPage::Adopt(const engine::Ref<engine::GameObject>& go, const engine::Ref<engine::Transform>& parent,
                     engine::Vector3 position) {
    // Switched off while it is moved, so that its enable handlers run again afterwards, with the
    // new parent and position in place. This is how a reused tile's delete button returns to idle.
    go->SetActive(false);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalPosition(position);
    go->SetActive(true);
}

engine::Vector3 GridPage::SlotPosition(int k) {
    // Three columns and two rows, 270 apart: slot 0 is at (-270, 150), and slot 4 is in column 1
    // of row 1, at (0, -120).
    return {static_cast<float>((k % 3) * 270 - 270), static_cast<float>(150 - (k / 3) * 270), 0.0f};
}

void GridPage::ReturnItems() {
    // Stopped first, since the loader walks its own copy of the list and would go on to tiles
    // already parked.
    StopLoadingLevels();
    for (const auto& item : items) ReturnTileToPool(item);
    items.clear();
    // A stale reference could match a tile taken from the pool later and have it treated as the
    // new-level tile.
    button = {};
}

engine::Ref<engine::GameObject> GridPage::AddLevelTile(const GridFileInfo& entry) {
    if (!ObjectPool::instance) return {};
    auto go = ObjectPool::instance->GetObjectForType(kGridItem, false);
    if (!go) return {};
    Adopt(go, transform(), GetLocalPosition());
    if (auto tile = go->GetComponent<GridItem>()) tile->imageName = entry.fileName;
    if (auto levelButton = LevelButtonOf(go)) {
        // Both links are set anew, because a reused tile still carries those of its former page
        // and level.
        levelButton->parentPage = SelfRef<GridPage>();
        levelButton->gridFileInfo = entry;
    }
    return go;
}

void GridPage::PrepareLoadLevels(const std::vector<GridFileInfo>& files) {
    // A page from the pool may still hold tiles from its last use.
    ReturnItems();
    addedFiles = 0;
    for (size_t i = 0; i < files.size() && i < GridManager::kPerPage; ++i) {
        engine::Ref<engine::GameObject> go;
        if (files[i].isNewLevel()) {
            if (ObjectPool::instance) go = ObjectPool::instance->GetObjectForType(kLevelFrameNewLevel, false);
            if (go) {
                button = go;
                Adopt(go, transform(), GetLocalPosition());
                if (auto levelButton = LevelButtonOf(go)) {
                    levelButton->parentPage = SelfRef<GridPage>();
                    // Having no entry is what marks the tile as new: a tap then sets an empty
                    // level name, and DeleteMe does nothing.
                    levelButton->gridFileInfo.reset();
                }
            }
        } else {
            go = AddLevelTile(files[i]);
        }
        if (go) items.push_back(go);
        addedFiles += 1;
    }
}

void GridPage::LoadLevels() {
    StopLoadingLevels();
    StartCoroutine(kGridThumbnailLoading, LoadThumbnails());
}

void GridPage::StopLoadingLevels() { StopCoroutine(kGridThumbnailLoading); }

engine::Routine GridPage::LoadThumbnails() {
    // A copy: a deletion may change the items while the loading waits.
    const auto tiles = items;
    // All tiles are set waiting before the first picture is read, so those further down the queue
    // show their spinner meanwhile.
    for (const auto& item : tiles)
        if (item && item != button)
            if (auto tile = item->GetComponent<GridItem>()) tile->WillLoadImage();
    for (const auto& item : tiles) {
        if (!item || item == button) continue;
        auto tile = item->GetComponent<GridItem>();
        if (!tile) continue;
        // The loading belongs to the tile, not the page. The wait below also ends when the tile is
        // switched off, or one tile removed midway would hold up the rest.
        if (!tile->StartCoroutine(tile->LoadImage())) continue; // an inactive tile loads nothing
        while (tile && tile->isActiveAndEnabled() && !tile->didLoadImage) co_await engine::NextFrame();
    }
}

void GridPage::SetDeleteModeActive(bool active) {
    for (const auto& item : items)
        if (item && item != button)
            if (auto levelButton = LevelButtonOf(item)) levelButton->SetDeleteModeActive(active);
}

void GridPage::ReloadFiles(const std::vector<GridFileInfo>& files, const GridFileInfo& removedFile) {
    // Found by its entry; the new-level tile has none and so never matches.
    auto removed = std::find_if(items.begin(), items.end(), [&](const engine::Ref<engine::GameObject>& item) {
        auto levelButton = LevelButtonOf(item);
        return levelButton && levelButton->gridFileInfo && *levelButton->gridFileInfo == removedFile;
    });
    if (removed != items.end()) {
        ReturnTileToPool(*removed);
        items.erase(removed);
    }
    // The new-level tile keeps slot 0 when present. With tiles new, A, B, C and B deleted, A stays
    // in slot 1 and C glides from slot 3 to slot 2.
    int slot = (!items.empty() && items.front() == button && button) ? 1 : 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] == button) continue;
        engine::Vector3 target = SlotPosition(slot++);
        target.z = static_cast<float>(i);
        if (auto levelButton = LevelButtonOf(items[i])) levelButton->MoveIntoPlace(target);
    }
    addedFiles = static_cast<int>(items.size());
    // The entries already reflect the deletion. Six of them against five tiles means that one
    // moved over from the next page, and it is the last; with fewer entries no tile is missing.
    if (static_cast<int>(files.size()) == GridManager::kPerPage && addedFiles < GridManager::kPerPage) {
        // The first level of the next page moves up into the sixth slot from the right.
        auto go = AddLevelTile(files.back());
        if (!go) return;
        items.push_back(go);
        const engine::Vector3 target = GetLocalPosition();
        auto manager = gridManager.Lock();
        const float half = (manager ? manager->ScreenWidthInUnits() : static_cast<float>(engine::Screen::width())) / 2;
        go->transform()->SetLocalPosition(target + engine::Vector3{half, 0, 0});
        addedFiles += 1;
        if (auto tile = go->GetComponent<GridItem>()) {
            // This one tile loads by itself; going through LoadLevels would read every picture on
            // the page again.
            tile->WillLoadImage();
            tile->StartCoroutine(tile->LoadImage());
        }
        if (auto levelButton = LevelButtonOf(go)) levelButton->MoveIntoPlace(target);
    }
}

void GridPage::DeleteItem(const GridFileInfo& fileInfo) {
    if (auto manager = gridManager.Lock()) manager->DeleteFile(fileInfo);
}

void GridPage::DidSelectLevel() {
    if (auto manager = gridManager.Lock()) manager->DidSelectLevel();
}

bool GridPage::CanSelectLevel() const {
    auto manager = gridManager.Lock();
    return manager && manager->CanSelectLevel();
}

// --- GridItem ---

void GridItem::Start() {
    if (ObjectPool::instance) {
        if (auto frame = ObjectPool::instance->GetObjectForType(kLevelFrame, false)) {
            GridPage::Adopt(frame, transform(), {0, 0, -10});
            engine::SendMessage(*frame, "MakePixelPerfect", engine::SendMessageOptions::DontRequireReceiver);
        }
    }
    MakeWidget();
}

void GridItem::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(ut);
    map.Remap(spinner);
    map.Remap(background);
}

void GridItem::MakeWidget() {
    // Callers may come in any order, as loading can begin before Start; only the first call builds
    // the widget.
    if (ut) return;
    auto go = engine::GameObject::Create("Thumbnail");
    go->SetLayer(gameObject()->layer());
    go->transform()->SetParent(transform(), false);
    go->transform()->SetLocalPosition({0, 0, 0});
    go->transform()->SetLocalScale({kThumbnailSide, kThumbnailSide, 1});
    ut = go->AddComponent<GamesKit::UITexture>();
    ut->SetDepth(2);
    ut->SetEnabled(false);
}

void GridItem::OnEnable() {
    if (background) background->SetActive(true);
    // A tile back from the pool has lost its texture and shows the spinner; one enabled again with
    // its picture does not.
    const bool hasTexture = ut && ut->material() && ut->material()->mainTexture();
    if (spinner) spinner->SetActive(!hasTexture);
}

void GridItem::WillLoadImage() {
    MakeWidget();
    ut->SetEnabled(false);
    if (spinner) spinner->SetActive(true);
    if (background) background->SetActive(true);
}

engine::Routine GridItem::LoadImage() {
    // A reused tile may still say true from its last level, which would end the page's wait too
    // early.
    didLoadImage = false;
    DestroyTexture();
    MakeWidget();
    if (!imageName.empty()) {
        // Read from the level folder through the PNG decoder; a missing or bad picture leaves the
        // tile without one.
        if (auto texture = Map::LevelFiles::LoadThumbnail(imageName)) {
            // A copy of its own: setting the texture on the shared default material would change
            // everything drawn with it.
            auto material = engine::MakeRef<engine::Material>(*engine::SpriteRenderer::defaultMaterial());
            material->SetMainTexture(texture);
            ut->SetMaterial(material);
            ut->transform()->SetLocalScale({kThumbnailSide, kThumbnailSide, 1});
        }
    }
    ut->SetEnabled(true);
    if (spinner) spinner->SetActive(false);
    // Set even when no picture was found, so that the page's queue moves on to the next tile.
    didLoadImage = true;
    // The background stays for one more frame, so the tile is not bare before the picture is
    // drawn.
    co_await engine::NextFrame();
    if (background) background->SetActive(false);
}

void GridItem::DestroyTexture() {
    if (!ut) return;
    if (auto material = ut->material()) {
        if (auto texture = material->mainTexture()) engine::Object::Destroy(texture);
        // Cleared along with the texture, since OnEnable decides about the spinner by what the
        // material holds.
        ut->SetMaterial({});
    }
    ut->SetEnabled(false);
}

} // namespace Tinkra::Scripts::GUI::MenuScene::Grid
