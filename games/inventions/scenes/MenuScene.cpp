// The menu scene's builder: camera poses, backdrop, interface, grid templates and pool, buttons
// and fade, from the menu atlas (art/make_menu_art.py).
#include "games/inventions/scenes/MenuScene.h"

#include "games/inventions/kit/CameraAndMusicFade.h"
#include "games/inventions/kit/ObjectPool.h"
#include "games/inventions/scenes/GridButtons.h"
#include "games/inventions/scenes/GridManager.h"
#include "games/inventions/scenes/GridPage.h"
#include "games/inventions/scenes/GridPagination.h"
#include "games/inventions/scenes/MenuSceneMenu.h"

#include "games/kit/TweenTransform.h"
#include "games/kit/UIAtlas.h"
#include "games/kit/UICamera.h"
#include "games/kit/UIPanel.h"
#include "games/kit/UISprite.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <initializer_list>

namespace Tinkra::Scripts::GUI::MenuScene {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::UICamera;

std::function<void(const Ref<GameObject>& root)> menuSceneBuilt;

namespace {

constexpr int kUILayer = UICamera::kInterfaceLayer;
constexpr const char* kSprites[] = {
    "TileBackground", "LevelFrame", "LevelFrameNewLevel", "Spinner", "DeleteNormal", "DeleteArmed",
    "PaginationIndicator", "PaginationCurrent", "NextPage", "PreviousPage", "DeleteMode", "DeleteCancel",
    "Back", "Play", "FadeCover"};

// The menu atlas from its members (built-in resources "TinkraMenu/<name>", one packed texture).
Ref<GamesKit::UIAtlas> MenuAtlas(const Ref<GameObject>& root) {
    Ref<engine::SpriteAtlas> sprites;
    for (const char* name : kSprites) {
        auto sprite = engine::Resources::Load<engine::Sprite>(std::string("TinkraMenu/") + name);
        if (!sprite) {
            engine::Debug::LogWarning(std::string("[Tinkra] Menu art missing: ") + name);
            continue;
        }
        if (!sprites) sprites = engine::MakeRef<engine::SpriteAtlas>(sprite->texture());
        sprites->AddSprite(name, sprite);
    }
    auto go = GameObject::Create("MenuAtlas");
    go->transform()->SetParent(root->transform(), false);
    auto atlas = go->AddComponent<GamesKit::UIAtlas>();
    if (sprites) atlas->SetSpriteAtlas(sprites);
    return atlas;
}

Ref<GameObject> Node(const std::string& name, const Ref<GameObject>& parent, Vector3 position, int layer = kUILayer) {
    auto go = GameObject::Create(name);
    go->SetLayer(layer);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(position);
    return go;
}

Ref<GamesKit::UISprite> Sprite(const std::string& name, const Ref<GameObject>& parent, const Ref<GamesKit::UIAtlas>& atlas,
                               const std::string& sprite, Vector3 position, float w, float h, int depth) {
    auto go = Node(name, parent, position);
    go->transform()->SetLocalScale({w, h, 1});
    auto s = go->AddComponent<GamesKit::UISprite>();
    s->SetAtlas(atlas);
    s->SetSpriteName(sprite);
    s->SetDepth(depth);
    return s;
}

// A tappable object: a box collider of the size on the interface layer.
void Tappable(const Ref<GameObject>& go, float w, float h) {
    go->SetLayer(kUILayer);
    go->AddComponent<engine::BoxCollider>()->SetSize({w, h, 1});
}

// A round button: its collider on the object, its picture on a child.
Ref<GameObject> Button(const std::string& name, const Ref<GameObject>& parent, const Ref<GamesKit::UIAtlas>& atlas,
                       const std::string& sprite, Vector3 position, float size, int depth) {
    auto go = Node(name, parent, position);
    Tappable(go, size, size);
    Sprite("Picture", go, atlas, sprite, {0, 0, 0}, size, size, depth);
    return go;
}

// The templates the grid's pool copies, under an inactive holder: never shown, never woken.
std::vector<Ref<GameObject>> GridTemplates(const Ref<GameObject>& holder, const Ref<GamesKit::UIAtlas>& atlas) {
    using namespace Grid;
    auto page = Node(kGridPage, holder, {0, 0, 0});
    page->AddComponent<GridPage>();

    auto item = Node(kGridItem, holder, {0, 0, 0});
    Tappable(item, GridItem::kThumbnailSide, GridItem::kThumbnailSide);
    auto tile = item->AddComponent<GridItem>();
    auto levelButton = item->AddComponent<LevelButton>();
    tile->background = Sprite("Background", item, atlas, "TileBackground", {0, 0, 0}, 256, 256, 1)->gameObject();
    tile->spinner = Sprite("Spinner", item, atlas, "Spinner", {0, 0, -2}, 64, 64, 3)->gameObject();
    auto remove = Node("DeleteButton", item, {112, 112, -20});
    Tappable(remove, 84, 84);
    auto deleteButton = remove->AddComponent<GridDeleteButton>();
    deleteButton->deleteSprite = Sprite("Delete", remove, atlas, "DeleteArmed", {0, 0, 0}, 84, 84, 6)->gameObject();
    deleteButton->normalSprite = Sprite("Normal", remove, atlas, "DeleteNormal", {0, 0, -1}, 84, 84, 7)->gameObject();
    deleteButton->parentButton = levelButton;
    levelButton->deleteButton = deleteButton;
    remove->SetActive(false);

    auto frame = Node(kLevelFrame, holder, {0, 0, 0});
    Sprite("Frame", frame, atlas, "LevelFrame", {0, 0, 0}, 284, 284, 4);

    auto newLevel = Node(kLevelFrameNewLevel, holder, {0, 0, 0});
    Tappable(newLevel, 284, 284);
    newLevel->AddComponent<LevelButton>();
    Sprite("Tile", newLevel, atlas, "LevelFrameNewLevel", {0, 0, 0}, 284, 284, 4);

    return {page, item, frame, newLevel};
}

void Backdrop(const Ref<GameObject>& root) {
    auto mesh = engine::Resources::Load<engine::Mesh>("TinkraMenu/Backdrop");
    if (!mesh) {
        engine::Debug::LogWarning("[Tinkra] Menu art missing: Backdrop");
        return;
    }
    auto go = Node("Backdrop", root, {0, 0, 12}, 0);
    go->transform()->SetLocalScale({2.6f, 2.6f, 1});
    go->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
    static Ref<engine::Material>* material = new Ref<engine::Material>();
    if (!*material) *material = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Transparent"));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(*material);
}

} // namespace

std::string MenuScenePath() { return "Assets/Games/Tinkra/Content/_Scenes_/MenuScene.scene"; }

Ref<GameObject> BuildMenuScene() {
    auto root = GameObject::Create("MenuScene");
    Backdrop(root);

    // The main camera at its opening view; the pose facing the grid is closer, over the island.
    auto cameraObject = Node("Main Camera", root, {0, 0.4f, -14}, 0);
    cameraObject->SetTag("MainCamera");
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(50);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(100);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.75f, 0.9f, 0.88f, 1));
    camera->SetCullingMask(~(1 << kUILayer));
    auto flight = cameraObject->AddComponent<GamesKit::TweenTransform>();
    flight->duration = 1.5f;
    flight->method = GamesKit::UITweenMethod::EaseInOut;
    flight->SetEnabled(false);
    auto levelSelect = Node("Camera Level Select", root, {0, -0.6f, -7.5f}, 0);

    // The interface: its camera counts pixels, the root scales design units to them.
    const float scale = static_cast<float>(std::max(1, engine::Screen::height())) / kDesignHeight;
    const float halfWidth = static_cast<float>(std::max(1, engine::Screen::width())) / scale / 2;
    auto ui = Node("UI Root", root, {0, 0, 0});
    ui->transform()->SetPosition({0, 1000, 0});
    ui->transform()->SetLocalScale({scale, scale, 1});
    auto uiCameraObject = Node("UI Camera", root, {0, 1000, -500});
    auto uiCamera = uiCameraObject->AddComponent<engine::Camera>();
    uiCamera->SetOrthographic(true);
    uiCamera->SetOrthographicSize(static_cast<float>(std::max(1, engine::Screen::height())) / 2);
    uiCamera->SetNearClipPlane(1);
    uiCamera->SetFarClipPlane(1000);
    uiCamera->SetClearFlags(engine::CameraClearFlags::Depth);
    uiCamera->SetCullingMask(1 << kUILayer);
    uiCamera->SetDepth(1);
    auto input = uiCameraObject->AddComponent<UICamera>();

    auto atlas = MenuAtlas(root);

    // The pool of the grid's pages and tiles: two pages parked (one shown, one sliding in).
    auto poolObject = Node("ObjectPool", root, {0, 0, 0});
    poolObject->SetActive(false); // configured before it wakes and fills its buffers
    auto templates = Node("Templates", poolObject, {0, 0, 0});
    templates->SetActive(false);
    auto pool = poolObject->AddComponent<Utilities::ObjectPool>();
    pool->objectPrefabs = GridTemplates(templates, atlas);
    pool->amountToBuffer = {2, 6, 6, 1};
    poolObject->SetActive(true);

    // The grid, its paging buttons, delete buttons and page dots.
    auto grid = Node("LevelGrid", ui, {0, 20, 0});
    grid->AddComponent<GamesKit::UIPanel>()->SetAlpha(0); // faded in as the camera arrives
    auto manager = grid->AddComponent<Grid::GridManager>();
    manager->cameraMouseController = input;
    const float paging = std::min(halfWidth - 70, 540.0f);
    manager->previousButton = Button("PreviousButton", grid, atlas, "PreviousPage", {-paging, 15, -30}, 120, 8);
    manager->previousButton->AddComponent<Grid::NextPageButton>()->nextPage = false;
    manager->previousButton->GetComponent<Grid::NextPageButton>()->grid = manager;
    manager->nextButton = Button("NextButton", grid, atlas, "NextPage", {paging, 15, -30}, 120, 8);
    manager->nextButton->AddComponent<Grid::NextPageButton>()->grid = manager;
    auto deleteObject = Button("DeleteButton", grid, atlas, "DeleteMode", {halfWidth - 80, 300, -30}, 110, 8);
    manager->deleteButton = deleteObject->AddComponent<Grid::DeleteButton>();
    manager->deleteButton->gridManager = manager;
    manager->deleteCancelButton = Button("DeleteCancelButton", grid, atlas, "DeleteCancel", {halfWidth - 80, 300, -30}, 110, 8);
    manager->deleteCancelButton->AddComponent<Grid::DeleteCancelButton>()->gridManager = manager;
    manager->deleteCancelButton->SetActive(false);
    auto dots = Node("Pagination", grid, {0, -330, -30});
    Sprite("Current", dots, atlas, "PaginationCurrent", {0, 0, 0}, 34, 34, 9);
    auto pagination = dots->AddComponent<Grid::GridPagination>();
    pagination->indicators = Node("Indicators", dots, {0, 0, 0});
    auto indicator = Sprite("PaginationIndicator", dots, atlas, "PaginationIndicator", {0, 0, 0}, 34, 34, 8)->gameObject();
    indicator->SetActive(false);
    pagination->indicatorTemplate = indicator;
    manager->pagination = pagination;

    // The buttons over the views: back (leaves the game) and play (toggles the views).
    auto buttons = Node("Buttons", ui, {0, 0, -40});
    buttons->AddComponent<GamesKit::UIPanel>();
    auto back = Button("BackButton", buttons, atlas, "Back", {-halfWidth + 80, 300, 0}, 110, 10);
    auto playPanel = Node("PlayButton", ui, {0, -200, -40});
    playPanel->AddComponent<GamesKit::UIPanel>();
    auto play = Button("Play", playPanel, atlas, "Play", {0, 0, 0}, 220, 10);

    auto menuObject = Node("Menu", root, {0, 0, 0}, 0);
    auto menu = menuObject->AddComponent<MenuSceneMenu>();
    menu->cameraLevelSelectTransform = levelSelect->transform();
    menu->backButton = back;
    menu->playButton = playPanel;
    menu->levelGrid = grid;
    menu->canvasGroup = grid;
    auto backButton = back->AddComponent<MenuSceneBackButton>();
    backButton->menu = menu;
    backButton->gridManager = manager;
    play->AddComponent<MenuScenePlayButton>()->menu = menu;

    // The fade over everything: a black cover under a white tint.
    auto fadePanel = Node("Fade", ui, {0, 0, -100});
    fadePanel->AddComponent<GamesKit::UIPanel>();
    auto cover = Sprite("Cover", fadePanel, atlas, "FadeCover", {0, 0, 0}, halfWidth * 2 + 8, kDesignHeight + 8, 100);
    auto fade = uiCameraObject->AddComponent<CameraAndMusicFade>();
    fade->fadePlane = cover;
    manager->fade = fade;

    if (menuSceneBuilt) menuSceneBuilt(root);
    return root;
}

void RegisterMenuScene() {
    Grid::RegisterGridMessages();
    RegisterMenuMessages();
    engine::SceneManager::RegisterScene(MenuScenePath(), [](engine::Scene) { BuildMenuScene(); });
}

} // namespace Tinkra::Scripts::GUI::MenuScene
