// The interface's templates in code. Sizes are in GUI units (a view is scaled to a tenth of the
// visible width at its start); buttons are 1 unit boxes on collider buttons at GUI priority.
#include "games/nature/gui/GuiTemplates.h"

#include "games/nature/base/NatureEnums.h"
#include "games/nature/base/Zuduze.h"
#include "games/nature/gui/BottomBar.h"
#include "games/nature/gui/ButtonView.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/OverViewToolBar.h"
#include "games/nature/gui/SpecialButtons.h"
#include "games/nature/gui/TreeBar.h"
#include "games/nature/gui/TreeToolButton.h"
#include "games/nature/gui/ZoomInToolBar.h"
#include "games/nature/tools/CameraTool.h"
#include "games/nature/tools/DigTool.h"
#include "games/nature/tools/RaiseTool.h"
#include "games/nature/tools/RemoveTreeTool.h"
#include "games/nature/tools/TreeTool.h"
#include "games/nature/tools/ZoomTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

#include <string>

namespace Feldra::Runtime::Gui {

namespace {

engine::Ref<engine::GameObject> Child(const engine::Ref<engine::GameObject>& parent, const std::string& name,
                                      engine::Vector3 at = {0, 0, 0}) {
    auto go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    return go;
}

// A template root: inactive, so nothing in it wakes until a copy is made and switched on.
engine::Ref<engine::GameObject> TemplateRoot(const std::string& name) {
    auto go = engine::GameObject::Create(name);
    go->SetActive(false);
    return go;
}

// A button of kind T at a local point: its box and collider button, its icon and its view.
template <class T>
engine::Ref<T> AddButton(const engine::Ref<engine::GameObject>& parent, const std::string& name, engine::Vector3 at,
                         float size = 1.0f) {
    auto go = Child(parent, name, at);
    go->AddComponent<engine::BoxCollider>()->SetSize({size, size, size});
    auto touch = go->AddComponent<External::Zuduze::STColliderButton>();
    touch->Priority = TouchPriority::GUI;
    touch->AllowMouseout = true;
    auto button = go->AddComponent<T>();
    auto view = Child(go, name + "View");
    view->AddComponent<ButtonView>();
    Child(view, "Icon");
    return button;
}

} // namespace

engine::Ref<engine::GameObject> BuildOverWorldToolBar() {
    auto root = TemplateRoot("OverWorldToolBar");
    root->AddComponent<Nature::ZoomTool>();
    root->AddComponent<Nature::RaiseTool>();
    root->AddComponent<Nature::DigTool>();
    root->AddComponent<Nature::TreeTool>();
    root->AddComponent<Nature::RemoveTreeTool>();
    root->AddComponent<OverViewToolBar>();
    auto viewObject = Child(root, "View");
    auto view = viewObject->AddComponent<OverViewToolBarView>();
    view->Alignment = GuiAlignmentPoint::BottomCenter;
    view->HidePosition = {0, -1.5f, 0};
    const char* names[] = {"ZoomToolButton", "RaiseToolButton", "DigToolButton", "TreeToolButton",
                           "RemoveTreeToolButton"};
    for (int i = 0; i < 5; ++i) {
        const engine::Vector3 at{-2.4f + 1.2f * static_cast<float>(i), 0.7f, 0};
        if (i == 3) {
            auto tree = AddButton<TreeToolButton>(viewObject, names[i], at);
            auto icons = tree->gameObject();
            for (const char* icon : {"SpruceIcon", "BirchIcon", "PineIcon", "AspenIcon", "OakIcon"}) {
                auto go = Child(icons, icon);
                go->SetActive(std::string(icon) == "SpruceIcon");
            }
        } else {
            AddButton<Button>(viewObject, names[i], at);
        }
    }
    auto strips = Child(viewObject, "BottomBar", {0, 0.35f, 0.5f});
    Child(strips, "LeftBar", {-1.6f, 0, 0});
    Child(strips, "RightBar", {1.6f, 0, 0});
    view->bottomBar = strips->AddComponent<BottomBar>();
    return root;
}

engine::Ref<engine::GameObject> BuildTreeBar() {
    auto root = TemplateRoot("TreeBar");
    root->AddComponent<TreeBar>();
    auto viewObject = Child(root, "View", {0, 2.2f, 0});
    auto view = viewObject->AddComponent<TreeBarView>();
    view->Alignment = GuiAlignmentPoint::BottomCenter;
    view->SkipZ = true;
    const struct {
        const char* name;
        TreeCategory kind;
    } kinds[] = {{"SpruceButton", TreeCategory::Spruce},
                 {"BirchButton", TreeCategory::Birch},
                 {"PineButton", TreeCategory::Pine},
                 {"AspenButton", TreeCategory::Alder},
                 {"OakButton", TreeCategory::Oak}};
    for (int i = 0; i < 5; ++i) {
        // The kinds fan out around the middle one; each swings about the edge nearest it.
        const float x = -2.4f + 1.2f * static_cast<float>(i);
        auto button = AddButton<TreeButton>(viewObject, kinds[i].name, {x, 0, 0});
        button->TreeBrush = kinds[i].kind;
        button->pivot = {x < 0 ? 0.6f : -0.6f, 0, 0};
        Child(button->gameObject(), "SelectedIndicator", {0, 0.6f, 0});
    }
    Child(root, "Marker");
    return root;
}

engine::Ref<engine::GameObject> BuildZoomInToolBar() {
    auto root = TemplateRoot("ZoomInToolBar");
    root->AddComponent<Nature::CameraTool>();
    root->AddComponent<ZoomInToolBar>();
    auto view = Child(root, "View")->AddComponent<ZoomInToolBarView>();
    view->Alignment = GuiAlignmentPoint::BottomCenter;
    view->HidePosition = {0, -1.5f, 0};
    return root;
}

// A corner button: the button, its element and its view on one object.
template <class T>
engine::Ref<engine::GameObject> CornerButton(const std::string& name) {
    auto root = TemplateRoot(name);
    root->AddComponent<engine::BoxCollider>()->SetSize({1.2f, 1.2f, 1.2f});
    auto touch = root->AddComponent<External::Zuduze::STColliderButton>();
    touch->Priority = TouchPriority::GUI;
    touch->AllowMouseout = true;
    root->AddComponent<T>();
    auto element = root->AddComponent<GuiElement>();
    element->Alignment = GuiAlignmentPoint::TopLeft;
    element->Anchor = GuiAlignmentPoint::TopLeft;
    element->HidePosition = {-1.5f, 0, 0};
    element->InsetOnIphoneX = true;
    element->Inset = {132, 0};
    auto view = Child(root, name + "View");
    view->AddComponent<ButtonView>();
    Child(view, "Icon");
    return root;
}

engine::Ref<engine::GameObject> BuildBackButton() { return CornerButton<BackButton>("BackButton"); }

engine::Ref<engine::GameObject> BuildHomeButton() { return CornerButton<HomeButton>("HomeButton"); }

engine::Ref<engine::GameObject> BuildCameraButton() {
    auto root = TemplateRoot("CameraButton");
    AddButton<CameraButton>(root, "Button", {0, 0, 0}, 1.2f);
    return root;
}

engine::Ref<engine::GameObject> BuildCloseButton() {
    auto root = TemplateRoot("CloseButton");
    AddButton<CloseButton>(root, "Button", {0, 0, 0});
    return root;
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
