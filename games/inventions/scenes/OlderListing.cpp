// The older level listing: the table's boxes, their buttons, the panel button.
#include "games/inventions/scenes/OlderListing.h"

#include "games/inventions/base/GameState.h"
#include "games/inventions/base/SceneNames.h"
#include "games/inventions/controls/ToolController.h"
#include "games/inventions/kit/LevelFiles.h"
#include "games/inventions/scenes/GameScenes.h"

#include "games/kit/sprite_ui/UITable.h"
#include "games/kit/sprite_ui/UITexture.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace Tinkra::Scripts::StartScene {

namespace fs = std::filesystem;
using Map::GameState;
using Map::LevelFiles;

// Lists the saved levels as boxes in a table and turns a tap on one into the level to load.
// LoadGrid::Start makes a box for a new level and one for each level document, and AddBox gives
// each box's button its path. A tap stores that path in the shared GameState before moving to the
// menu scene, with an empty path standing for a new level. ShowGridButton shows its panel and
// hides itself.
void LoadLevelButton::OnClick() {
    engine::Debug::Log("Loading level: " + level);
    GameState::Instance().levelToLoad = level;
    engine::Debug::Log(GameState::Instance().levelToLoad);
    NavigateToGameScene(SceneNames::Menu);
}

void ShowGridButton::OnClick() {
    if (panel) panel->SetActive(true);
    gameObject()->SetActive(false);
}

void LoadGrid::Start() {
    engine::Debug::Log(GameState::Instance().levelToLoad);
    // The empty path marks the new-level box, which comes first and takes index 0.
    AddBox("AMapGridBoxNew", "");
    std::vector<fs::path> files;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty listing instead of an
    // exception, and the new-level box still appears.
    for (const auto& entry : fs::directory_iterator(LevelFiles::Folder(), ec)) files.push_back(entry.path());
    // A directory is read in no particular order. Sorting and then walking backwards puts the last
    // name first: a, b and c become boxes 3, 2 and 1.
    std::sort(files.begin(), files.end());
    for (auto it = files.rbegin(); it != files.rend(); ++it)
        if (LevelFiles::IsLevelDocument(*it)) AddBox("MapGridBox", it->string());
    if (auto table = GetComponent<GamesKit::UITable>()) table->Reposition();
}

void LoadGrid::AddBox(const std::string& templateName, const std::string& level) {
    engine::Ref<engine::GameObject> box;
    if (auto original = TouchControl::ToolController::LoadTemplate("GUI/" + templateName))
        box = engine::Object::Instantiate(original);
    // Without a template a bare object takes its place, so the level can still be listed.
    if (!box) box = engine::GameObject::Create(templateName);
    box->SetName("Child " + std::to_string(boxes));
    box->transform()->SetParent(transform(), false);
    // Places the box by its index, which is where it stays if there is no table to arrange it.
    box->transform()->SetLocalPosition({static_cast<float>(boxes), 0, 0});
    box->transform()->SetLocalScale({1, 1, 1});
    ++boxes;
    auto buttonTransform = box->transform()->Find("Button");
    auto button = buttonTransform ? buttonTransform->gameObject() : engine::GameObject::Create("Button");
    if (!buttonTransform) button->transform()->SetParent(box->transform(), false);
    // An existing component is reused, so one tap does not trigger two loads.
    auto load = button->GetComponent<LoadLevelButton>();
    if (!load) load = button->AddComponent<LoadLevelButton>();
    load->level = level;
    if (level.empty()) return;
    const fs::path thumbnail = LevelFiles::ThumbnailPath(level);
    engine::Debug::Log("Loading: file:///" + thumbnail.generic_string());
    auto texture = LevelFiles::LoadThumbnail(level);
    // Without a thumbnail the box simply has no picture; its path is already set, so it still
    // works.
    if (!texture) return;
    // A copy of the default material, since setting the texture on the shared one would change
    // everything else that uses it.
    auto material = engine::MakeRef<engine::Material>(*engine::SpriteRenderer::defaultMaterial());
    material->SetMainTexture(texture);
    auto widget = button->AddComponent<GamesKit::UITexture>();
    widget->SetMaterial(material);
    widget->MakePixelPerfect();
    // Set after MakePixelPerfect, so this size has the last word and thumbnails come out equal
    // whatever their texture's size.
    button->transform()->SetLocalScale({kThumbnailSide, kThumbnailSide, 1});
}

} // namespace Tinkra::Scripts::StartScene
