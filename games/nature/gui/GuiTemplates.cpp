// The interface's templates in code. Sizes are in GUI units (a view is scaled to a tenth of the
// visible width at its start); buttons are 1 unit boxes on collider buttons at GUI priority.
#include "games/nature/gui/GuiTemplates.h"

#include "games/nature/base/NatureEnums.h"
#include "games/nature/base/Zuduze.h"
#include "games/nature/gui/BottomBar.h"
#include "games/nature/gui/ButtonView.h"
#include "games/nature/gui/FoodBar.h"
#include "games/nature/gui/GuiArt.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/LogoController.h"
#include "games/nature/gui/MagnifyingGlass.h"
#include "games/nature/gui/OverViewToolBar.h"
#include "games/nature/gui/PlayButton.h"
#include "games/nature/gui/SpecialButtons.h"
#include "games/nature/gui/TreeBar.h"
#include "games/nature/gui/TreeToolButton.h"
#include "games/nature/gui/ZoomInToolBar.h"
#include "games/nature/tools/CameraTool.h"
#include "games/nature/tools/DigTool.h"
#include "games/nature/tools/FoodTool.h"
#include "games/nature/tools/RaiseTool.h"
#include "games/nature/tools/RemoveTreeTool.h"
#include "games/nature/tools/TreeTool.h"
#include "games/nature/tools/ZoomTool.h"

#include "games/kit/scene/SceneBuilding.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/Resources/ResourceReferenceLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace Feldra::Runtime::Gui {

namespace {

using GamesKit::SceneBuilding::Child;

// A template root: inactive, so nothing in it wakes until a copy is made and switched on.
engine::Ref<engine::GameObject> TemplateRoot(const std::string& name) {
    auto go = engine::GameObject::Create(name);
    go->SetActive(false);
    return go;
}

// The pictures' draw orders: a button's disc, the icon on it, a badge or marker above both.
constexpr int kDiscOrder = 10;
constexpr int kIconOrder = 11;
constexpr int kBadgeOrder = 12;
// The lens out over the island, over every bar.
constexpr int kLensOrder = 30;
// The middle of the lens's ring above the picture's centre, in the lens's frame.
constexpr float kLensCentreUp = 20.0f / 240.0f;
// The dig tool's height change per step at full finger speed: the raise tool's, downward.
constexpr float kDigStrength = -1;

// A button's face on its "Icon" object: the picture filling the box, over a plain round disc
// when the picture has none of its own (the tree kinds). The pictures sit a little in front of
// the box's middle so the GUI camera draws them over what lies behind the bar.
void AddFace(const engine::Ref<engine::GameObject>& view, const std::string& picture, float size, bool disc) {
    auto icon = Child(view, "Icon", {0, 0, -0.1f});
    if (disc) AddGuiPicture(Child(icon, "Disc", {0, 0, 0.01f}), "ButtonDisc", size, kDiscOrder);
    AddGuiPicture(disc ? Child(icon, "Picture") : icon, picture, disc ? 0.86f * size : size, kIconOrder);
}

// A button of kind T at a local point: its box and collider button, its face and its view.
template <class T>
engine::Ref<T> AddButton(const engine::Ref<engine::GameObject>& parent, const std::string& name, engine::Vector3 at,
                         const std::string& picture, bool disc = false, float size = 1.0f) {
    auto go = Child(parent, name, at);
    go->AddComponent<engine::BoxCollider>()->SetSize({size, size, size});
    auto touch = go->AddComponent<External::Zuduze::STColliderButton>();
    touch->Priority = TouchPriority::GUI;
    touch->AllowMouseout = true;
    auto button = go->AddComponent<T>();
    auto view = Child(go, name + "View");
    view->AddComponent<ButtonView>();
    AddFace(view, picture, size, disc);
    return button;
}

// The zoom button: a plain blue disc, and over it the glass as its icon, tilted, which the
// button lifts and straightens while pressed and hides while the lens is out.
constexpr float kGlassIconScale = MagnifyingGlass::kParkedScale;
constexpr float kGlassIconTilt = 30.0f;

engine::Ref<ZoomToolButton> AddZoomButton(const engine::Ref<engine::GameObject>& parent, engine::Vector3 at) {
    auto button = AddButton<ZoomToolButton>(parent, "ZoomToolButton", at, "ZoomToolDisc");
    auto view = button->transform()->Find("ZoomToolButtonView");
    // A little right of and above the middle, clear of the disc's left side.
    auto icon =
        Child(view ? view->gameObject() : button->gameObject(), ZoomToolButton::kIconName, {0.05f, 0.03f, -0.15f});
    icon->transform()->SetLocalScale(engine::Vector3(kGlassIconScale));
    icon->transform()->SetLocalRotation(engine::Quat::Euler(0, 0, kGlassIconTilt));
    AddGuiPicture(Child(icon, "Picture"), "MagnifyingGlass", 0.72f / kGlassIconScale, kBadgeOrder);
    button->SelectedTarget = icon->transform();
    return button;
}

} // namespace

engine::Ref<engine::GameObject> BuildOverWorldToolBar() {
    auto root = TemplateRoot("OverWorldToolBar");
    root->AddComponent<Nature::ZoomTool>();
    root->AddComponent<Nature::RaiseTool>();
    // The dig tool is the raise tool turned round: its object lowers the ground.
    root->AddComponent<Nature::DigTool>()->Strength = kDigStrength;
    root->AddComponent<Nature::TreeTool>();
    root->AddComponent<Nature::RemoveTreeTool>();
    root->AddComponent<OverViewToolBar>();
    auto viewObject = Child(root, "View");
    auto view = viewObject->AddComponent<OverViewToolBarView>();
    view->Alignment = GuiAlignmentPoint::BottomCenter;
    view->HidePosition = {0, -1.5f, 0};
    const char* names[] = {"ZoomToolButton", "RaiseToolButton", "DigToolButton", "TreeToolButton",
                           "RemoveTreeToolButton"};
    const char* pictures[] = {"ZoomTool", "RaiseTool", "DigTool", "TreeTool", "RemoveTreeTool"};
    for (int i = 0; i < 5; ++i) {
        const engine::Vector3 at{-2.4f + 1.2f * static_cast<float>(i), 0.7f, 0};
        if (i == 3) {
            auto tree = AddButton<TreeToolButton>(viewObject, names[i], at, pictures[i]);
            // The chosen kind rides on the tool's disc as a badge at its upper right.
            auto icons = tree->gameObject();
            for (const char* icon : {"SpruceIcon", "BirchIcon", "PineIcon", "AspenIcon", "OakIcon"}) {
                auto go = Child(icons, icon, {0.32f, 0.32f, -0.2f});
                // The button swaps and grows the kind objects to scale 1: the picture sits below.
                AddGuiPicture(Child(go, "Picture"), icon, 0.55f, kBadgeOrder);
                go->SetActive(std::string(icon) == "SpruceIcon");
            }
        } else if (i == 0) {
            AddZoomButton(viewObject, at);
        } else {
            AddButton<Button>(viewObject, names[i], at, pictures[i]);
        }
    }
    auto strips = Child(viewObject, "BottomBar", {0, 0.35f, 0.5f});
    auto left = Child(strips, "LeftBar", {-1.6f, 0, 0});
    auto right = Child(strips, "RightBar", {1.6f, 0, 0});
    view->bottomBar = strips->AddComponent<BottomBar>();
    // The seven animal kinds' icons along the strips, each hopping when one of its kind arrives.
    const char* animals[] = {"Bird", "Hare", "Bear", "Fox", "Deer", "Beaver", "Wolf"};
    for (int kind = 0; kind < 7; ++kind) {
        const bool onLeft = kind < 4;
        const float x = onLeft ? -0.45f * static_cast<float>(3 - kind) : 0.45f * static_cast<float>(kind - 4);
        auto go = Child(onLeft ? left : right, std::string(animals[kind]) + "Icon", {x, 0.55f, -0.1f});
        AddGuiPicture(go, std::string("Animal") + animals[kind], 0.4f, kIconOrder);
        go->AddComponent<AnimalIcon>()->Animal = kind;
    }
    return root;
}

engine::Ref<engine::GameObject> BuildTreeBar() {
    auto root = TemplateRoot("TreeBar");
    root->AddComponent<TreeBar>();
    // The view is aligned to the screen's bottom middle like the overview bar's; its kinds sit a
    // row above the tools.
    auto viewObject = Child(root, "View");
    auto view = viewObject->AddComponent<TreeBarView>();
    // Its depth comes from the interface's layers as the overview bar's does: the template's own
    // z (0) is the GUI camera's plane, where nothing is drawn.
    view->Alignment = GuiAlignmentPoint::BottomCenter;
    const struct {
        const char* name;
        TreeCategory kind;
        const char* picture;
    } kinds[] = {{"SpruceButton", TreeCategory::Spruce, "SpruceIcon"},
                 {"BirchButton", TreeCategory::Birch, "BirchIcon"},
                 {"PineButton", TreeCategory::Pine, "PineIcon"},
                 {"AspenButton", TreeCategory::Alder, "AspenIcon"},
                 {"OakButton", TreeCategory::Oak, "OakIcon"}};
    for (int i = 0; i < 5; ++i) {
        // The kinds fan out around the middle one; each swings about the edge nearest it.
        const float x = -2.4f + 1.2f * static_cast<float>(i);
        auto button = AddButton<TreeButton>(viewObject, kinds[i].name, {x, 2.0f, 0}, kinds[i].picture, true);
        button->TreeBrush = kinds[i].kind;
        button->pivot = {x < 0 ? 0.6f : -0.6f, 0, 0};
        Child(button->gameObject(), "SelectedIndicator", {0, 0.6f, 0});
    }
    AddGuiPicture(Child(root, "Marker", {0, 0, -0.3f}), "Marker", 0.4f, kBadgeOrder);
    return root;
}

namespace {

// The food bar under the zoom bar: five boxes along the screen's bottom middle, in the order
// blueberry, red berry, acorn, mushroom, fish, each a box picture with its food piled in it
// between the box's back and its front lip. The box squashes and leans on "FoodBox"; the whole
// box rises on "MovableBox".
void BuildFoodBar(const engine::Ref<engine::GameObject>& parent) {
    auto barObject = Child(parent, "FoodBar");
    barObject->AddComponent<FoodBar>();
    auto viewObject = Child(barObject, "View");
    auto view = viewObject->AddComponent<FoodBarView>();
    view->Alignment = GuiAlignmentPoint::BottomCenter;
    view->HidePosition = {0, -1.5f, 0};
    const struct {
        const char* name;
        FoodCategory food;
        const char* picture;
    } boxes[] = {{"BlueBerryToolButton", FoodCategory::BlueBerry, "FoodBlueBerry"},
                 {"RedBerryToolButton", FoodCategory::RedBerry, "FoodRedBerry"},
                 {"AcornToolButton", FoodCategory::Acorn, "FoodAcorn"},
                 {"MushroomToolButton", FoodCategory::Mushroom, "FoodMushroom"},
                 {"FishToolButton", FoodCategory::Fish, "FoodFish"}};
    // The pile: two at the bottom, one between them, two on top; the last shown is the top item.
    const engine::Vector3 pile[] = {
        {-0.2f, 0.04f, 0}, {0.2f, 0.04f, 0}, {0, 0.12f, 0}, {-0.14f, 0.24f, 0}, {0.14f, 0.24f, 0}};
    for (int i = 0; i < 5; ++i) {
        auto go = Child(viewObject, boxes[i].name, {-2.4f + 1.2f * static_cast<float>(i), 0.7f, 0});
        go->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
        auto touch = go->AddComponent<External::Zuduze::STColliderButton>();
        touch->Priority = TouchPriority::GUI;
        touch->AllowMouseout = true;
        auto button = go->AddComponent<FoodButton>();
        button->FoodCategory = boxes[i].food;
        auto buttonView = Child(go, std::string(boxes[i].name) + "View");
        buttonView->AddComponent<ButtonView>();
        auto movable = Child(buttonView, "MovableBox", {0, 0, -0.1f});
        auto box = Child(movable, "FoodBox");
        AddGuiPicture(Child(box, "Back", {0, 0, 0.02f}), "FoodBoxBack", 1.0f, kDiscOrder);
        AddGuiPicture(Child(box, "Front", {0, -0.3f, -0.02f}), "FoodBoxFront", 1.0f, kBadgeOrder);
        button->MovableBox = movable->transform();
        button->FoodBox = box->transform();
        for (int k = 0; k < 5; ++k) {
            auto item = Child(box, "Food" + std::to_string(k), pile[k]);
            AddGuiPicture(item, boxes[i].picture, 0.46f, kIconOrder);
            button->FoodIndicators.push_back(item->transform());
        }
    }
}

} // namespace

engine::Ref<engine::GameObject> BuildZoomInToolBar() {
    auto root = TemplateRoot("ZoomInToolBar");
    root->AddComponent<Nature::CameraTool>();
    root->AddComponent<Nature::FoodTool>();
    root->AddComponent<ZoomInToolBar>();
    auto view = Child(root, "View")->AddComponent<ZoomInToolBarView>();
    view->Alignment = GuiAlignmentPoint::BottomCenter;
    view->HidePosition = {0, -1.5f, 0};
    BuildFoodBar(root);
    return root;
}

// A corner button: the button, its alignment and its view on one object. The home button slides
// in and out (its element starts hidden and is shown by the interface); the back button stands in
// its corner from its creation to its hide, which destroys it, so it only aligns.
template <class T>
engine::Ref<engine::GameObject> CornerButton(const std::string& name, const std::string& picture, bool slides) {
    auto root = TemplateRoot(name);
    root->AddComponent<engine::BoxCollider>()->SetSize({1.2f, 1.2f, 1.2f});
    auto touch = root->AddComponent<External::Zuduze::STColliderButton>();
    touch->Priority = TouchPriority::GUI;
    touch->AllowMouseout = true;
    root->AddComponent<T>();
    GuiAlignment* alignment = nullptr;
    if (slides) {
        auto element = root->AddComponent<GuiElement>();
        element->HidePosition = {-1.5f, 0, 0};
        alignment = element.get();
    } else {
        alignment = root->AddComponent<GuiAlignment>().get();
    }
    alignment->Alignment = GuiAlignmentPoint::TopLeft;
    alignment->Anchor = GuiAlignmentPoint::TopLeft;
    alignment->InsetOnIphoneX = true;
    alignment->Inset = {132, 0};
    auto view = Child(root, name + "View");
    view->AddComponent<ButtonView>();
    AddFace(view, picture, 1.2f, false);
    return root;
}

engine::Ref<engine::GameObject> BuildBackButton() {
    return CornerButton<BackButton>("BackButton", "BackButton", false);
}

engine::Ref<engine::GameObject> BuildHomeButton() { return CornerButton<HomeButton>("HomeButton", "HomeButton", true); }

engine::Ref<engine::GameObject> BuildCameraButton() {
    auto root = TemplateRoot("CameraButton");
    auto button = AddButton<CameraButton>(root, "Button", {0, 0, 0}, "CameraButton", false, 1.2f);
    // Its face swaps between the camera and the way out of the photo tool.
    button->iconImage = button->GetComponentInChildren<engine::SpriteRenderer>(true);
    button->cameraSprite = button->iconImage ? button->iconImage->sprite() : LoadGuiSprite("CameraButton");
    button->exitSprite = LoadGuiSprite("CameraExitButton");
    return root;
}

engine::Ref<engine::GameObject> BuildCloseButton() {
    auto root = TemplateRoot("CloseButton");
    AddButton<CloseButton>(root, "Button", {0, 0, 0}, "CloseButton");
    return root;
}

engine::Ref<PlayButton> BuildPlayButton() {
    auto go = engine::GameObject::Create("PlayButton");
    go->SetActive(false);
    go->transform()->SetLocalPosition({0, -2.4f, 0});
    go->AddComponent<engine::BoxCollider>()->SetSize({2.2f, 2.2f, 2.2f});
    auto touch = go->AddComponent<External::Zuduze::STColliderButton>();
    touch->Priority = TouchPriority::GUI;
    touch->AllowMouseout = true;
    auto button = go->AddComponent<PlayButton>();
    // The button fades through its own material, unseen until its intro raises the alpha.
    button->mat = NewGuiPictureMaterial();
    button->mat->SetFloat("_Alpha", 0.0f);
    auto icon = Child(go, "Icon", {0, 0, -0.1f});
    auto picture = Child(icon, "Picture");
    AddGuiPicture(picture, "PlayButton", 2.2f, kIconOrder, button->mat);
    return button;
}

// The bird that lands on the title: its model's six clips by the names the controller plays, its
// events received beside its animation. Without the model the logo shows without a bird.
void AddLogoBird(LogoController& logo) {
    engine::Ref<engine::SkinnedModel> model;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference("Models/logo_bird.mesh"))
        if (auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::SkinnedModel>(reference))
            model = request->assetAs<engine::SkinnedModel>();
    if (!model) {
        engine::Debug::LogWarning("[Gui] no logo bird");
        return;
    }
    auto bird = model->Instantiate(
        engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Opaque")));
    bird->SetName("LogoBird");
    bird->transform()->SetParent(logo.transform(), false);
    // Perched on the title's right shoulder, in front of it, facing the viewer.
    bird->transform()->SetLocalPosition({1.9f, 0.4f, -0.6f});
    bird->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    bird->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
    LogoBirdSoundController::RegisterEvents();
    bird->AddComponent<LogoBirdSoundController>();
    logo.birdAnimator = bird->GetComponent<engine::Animation>();
    logo.birdRender = bird->GetComponent<engine::Renderer>();
    if (logo.birdAnimator)
        if (auto* idle = logo.birdAnimator->GetState(logo.birdIdle)) idle->SetWrapMode(engine::WrapMode::Loop);
}

engine::Ref<LogoController> BuildLogo() {
    auto root = engine::GameObject::Create("Logo");
    root->transform()->SetLocalPosition({0, 2.4f, 0});
    auto logo = root->AddComponent<LogoController>();
    // Each piece fades through its own material; the controller finds it on the piece's renderer.
    auto wexo = Child(root, "LogoWexo", {0, 1.5f, -0.1f});
    AddGuiPicture(wexo, "LogoWexo", 2.4f, kIconOrder, NewGuiPictureMaterial());
    auto nature = Child(root, "LogoNature", {0, 0, -0.1f});
    AddGuiPicture(nature, "LogoNature", 6.4f, kIconOrder, NewGuiPictureMaterial());
    logo->LogoWexo = wexo->transform();
    logo->LogoNature = nature->transform();
    AddLogoBird(*logo);
    return logo;
}

engine::Ref<MagnifyingGlass> BuildMagnifyingGlass(GuiController& gui) {
    auto go = Child(gui.gameObject(), "MagnifyingGlass");
    go->transform()->SetLocalScale(engine::Vector3(MagnifyingGlass::kParkedScale));
    // The ring's middle (a twelfth of the picture above its centre) is the glass's own point, where
    // the finger holds it; the handle hangs below.
    auto picture = AddGuiPicture(Child(go, "Lens", {0, -kLensCentreUp, 0}), "MagnifyingGlass", 1.0f, kLensOrder);
    picture->SetEnabled(false);
    Child(go, "CenterMagnifier");
    auto glass = go->AddComponent<MagnifyingGlass>();
    glass->CenterMagnifier = go->transform()->Find("CenterMagnifier");
    glass->guiCamera = gui.GuiCamera;
    gui.magnifyingGlass = glass;
    return glass;
}

void BuildGuiTemplates(GuiController& gui) {
    auto holder = engine::GameObject::Create("GuiTemplates");
    holder->SetActive(false);
    holder->transform()->SetParent(gui.transform(), false);
    auto keep = [&](engine::Ref<engine::GameObject> t) {
        t->transform()->SetParent(holder->transform(), false);
        t->SetActive(true); // inactive through its holder
        return t;
    };
    gui.OverWorldToolBarPrefab = keep(BuildOverWorldToolBar());
    gui.TreeBarPrefab = keep(BuildTreeBar());
    gui.ZoomInToolBarPrefab = keep(BuildZoomInToolBar());
    gui.BackButtonPrefab = keep(BuildBackButton());
    gui.HomeButtonPrefab = keep(BuildHomeButton());
    gui.CameraButtonPrefab = keep(BuildCameraButton());
    gui.CloseButtonPrefab = keep(BuildCloseButton());
}

} // namespace Feldra::Runtime::Gui
