// The editor's menus: the tabs of the zoomed views (paint, stickers and, on the head, face parts),
// the colour choosers and the strips under them (ChoosersParts.cpp), the two stickers "Stamp1" and
// "Stamp2" that take turns, and the hooks the editor controller asks of stickers and face parts.
#include "games/character_maker/scenes/GameScenes.h"

#include "games/character_maker/base/BodyParts.h"
#include "games/character_maker/editor/FaceStampPlacement.h"
#include "games/character_maker/editor/MenuIcons.h"
#include "games/character_maker/editor/StampPaint.h"
#include "games/character_maker/editor/UserInteraction.h"
#include "games/character_maker/scenes/ChoosersParts.h"

#include "games/kit/sprite_ui/UIAtlas.h"
#include "games/kit/sprite_ui/UICheckbox.h"
#include "games/kit/sprite_ui/UISprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

#include <string>

namespace Dolbo {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// Interface units (the interface is 2048 tall). The tabs sit low in their panel, so that they leave
// the screen when it slides out.
constexpr float kTab = 160.0f, kTabStep = 200.0f, kTabsInPanel = -135.0f;

Ref<GameObject> Child(const Ref<GameObject>& parent, const std::string& name, Vector3 at, int layer) {
    auto go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    go->SetLayer(layer);
    return go;
}

Ref<GamesKit::UISprite> Picture(const Ref<GameObject>& go, const Ref<GamesKit::UIAtlas>& atlas,
                                const std::string& sprite, int depth) {
    auto picture = go->AddComponent<GamesKit::UISprite>();
    picture->SetAtlas(atlas);
    picture->SetSpriteName(sprite);
    picture->SetDepth(depth);
    return picture;
}

void Sized(const Ref<GameObject>& go, float w, float h) { go->transform()->SetLocalScale({w, h, 1.0f}); }

// [SECTION] Tabs -------------------------------------------------------------------------------------

struct Tab {
    const char* name;
    const char* tag;
    const char* operation;
};
constexpr Tab kPaintTab{"Button_Paint", "ButtonPaint", "TappedOnPaintMenu"};
constexpr Tab kStampsTab{"Button_Stamps", "ButtonStamps", "TappedOnStampMenu"};
constexpr Tab kFacepartsTab{"Button_Faceparts", "ButtonFaceparts", "TappedOnFaceStampMenu"};

// A row of tabs under the zoomed view's paper; the open menu's tab stands on a bright mark.
void BuildTabs(const Ref<GameObject>& panel, UserInteraction& controller, std::initializer_list<Tab> tabs) {
    const float first = -kTabStep * static_cast<float>(tabs.size() - 1) / 2.0f;
    float x = first;
    for (const Tab& tab : tabs) {
        auto button = Child(panel, tab.name, {x, kTabsInPanel, -1.0f}, Layers::kUI);
        button->SetTag(tab.tag);
        Sized(button, kTab, kTab);
        Picture(button, controller.guiPanelAtlas, tab.name, 3);
        button->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
        auto message = button->AddComponent<TFButtonMessage>();
        message->functionName = tab.operation;
        auto mark = Child(button, "Check", {0.0f, -0.42f, 0.2f}, Layers::kUI);
        mark->transform()->SetLocalScale({1.2f, 0.5f, 1.0f});
        auto markPicture = Picture(mark, controller.guiPanelAtlas, "TabChecked", 1);
        auto box = button->AddComponent<GamesKit::UICheckbox>();
        box->checkSprite = engine::Ref<GamesKit::UIWidget>(markPicture);
        box->radioButtonRoot = panel->transform();
        x += kTabStep;
    }
}

// [SECTION] Stickers and face parts -----------------------------------------------------------------

Ref<StampPaint> Sticker(GameObject& stamp) { return stamp.GetComponent<StampPaint>(); }

void BuildStickers(const Ref<GameObject>& root, const Ref<UserInteraction>& ref) {
    UserInteraction& controller = *ref;
    engine::WeakRef<UserInteraction> weak(ref);
    for (const char* name : {"Stamp1", "Stamp2"}) {
        auto stamp = GameObject::Create(name);
        stamp->transform()->SetParent(root->transform(), false);
        stamp->SetLayer(Layers::kLooseDecal);
        auto paint = stamp->AddComponent<StampPaint>();
        auto& editor = paint->editor;
        editor.savePreviousStampTexture = [weak](const std::string& part) {
            if (auto c = weak.Lock()) c->SavePreviousStampTexture(part);
        };
        editor.restorePreviousStampTexture = [weak](const std::string& part) {
            if (auto c = weak.Lock()) c->RestorePreviousStampTexture(part);
        };
        editor.previousScaleForGameStateAndStamp = &controller.previousScaleForGameStateAndStamp;
        editor.previousRotationForGameStateAndStamp = &controller.previousRotationForGameStateAndStamp;
    }
    auto& hooks = controller.hooks;
    hooks.startStampDrag = [weak](GameObject& stamp, const std::string& name, engine::Vector2 at) {
        auto paint = Sticker(stamp);
        if (!paint) return;
        // The clips are loaded after the scene is built: handed over as a drag starts.
        if (auto c = weak.Lock()) {
            paint->editor.stampTakeClip = c->stampTakeClip;
            paint->editor.facepartTake2Clip = c->facepartTake2Clip;
            paint->editor.facepartAwayClip = c->facepartAwayClip;
        }
        paint->DragStarted(name, at);
    };
    hooks.setStampColor = [](GameObject& stamp, engine::Color c) {
        if (auto paint = Sticker(stamp)) paint->SetStampColor(c);
    };
    // The sticker lies on a part while its gesture is on one: its current collider (the one under
    // the finger, cleared when it leaves the part or is baked) and that collider's object exist.
    // A sticker only taken out and let go off the part has none, whatever it baked before.
    hooks.stampLiesOnPart = [](GameObject& stamp) {
        auto paint = Sticker(stamp);
        return paint && paint->currentCollider && paint->currentCollider->gameObject();
    };
    hooks.disableStamp = [](GameObject& stamp) {
        if (auto paint = Sticker(stamp)) paint->Disable();
    };
    hooks.stampPreviousColliderName = [](const GameObject& stamp) {
        auto paint = stamp.GetComponent<StampPaint>();
        auto collider = paint ? paint->previousCollider : nullptr;
        auto object = collider ? collider->gameObject() : nullptr;
        return object ? object->name() : std::string();
    };
    hooks.startFacePartDrag = [](const std::string& name, engine::Vector2 at) {
        return FaceStampPlacement::StartFacePartDrag(name, at);
    };
}

} // namespace

void BuildEditorMenus(const Ref<GameObject>& root, const Ref<GameObject>& ui) {
    auto controller = ui ? ui->GetComponent<UserInteraction>() : nullptr;
    if (!controller) return;
    auto panel = [&](const char* name) { return ui->transform()->Find(name)->gameObject(); };
    BuildTabs(panel("Panel_ZoomedInHead"), *controller, {kPaintTab, kStampsTab, kFacepartsTab});
    BuildTabs(panel("Panel_ZoomedInChest"), *controller, {kPaintTab, kStampsTab});
    BuildChoosers(ui, controller);
    BuildStickers(root, controller);
    FacePartEditor::Connect(controller);
}

// The menus' components answer their operations through the editor floor's registrations (the
// game's front door); the scenes add none of their own.
void RegisterEditorMenus() {}

} // namespace Dolbo
