// The editor's menus as they stand until the real ones come: the tabs of the zoomed views (paint,
// stickers and, on the head, face parts), and under them three papers, each with one plain strip
// that scrolls sideways: colours, the 40 stickers and the 47 face parts. A colour tapped is the
// brush's colour and the stickers' tint; a sticker or a face part pulled up out of its strip is
// taken out under the finger (the strips' icons, MenuIcons.h); a sideways drag scrolls the strip.
// The two stickers "Stamp1" and "Stamp2" that take turns, and the hooks the editor controller
// asks of stickers and face parts, are set up here too.
#include "games/character_maker/scenes/GameScenes.h"

#include "games/character_maker/base/BodyParts.h"
#include "games/character_maker/editor/FaceStampPlacement.h"
#include "games/character_maker/editor/MenuIcons.h"
#include "games/character_maker/editor/StampPaint.h"
#include "games/character_maker/editor/UserInteraction.h"

#include "games/kit/sprite_ui/UIAtlas.h"
#include "games/kit/sprite_ui/UICheckbox.h"
#include "games/kit/sprite_ui/UIDraggablePanel.h"
#include "games/kit/sprite_ui/UIPanel.h"
#include "games/kit/sprite_ui/UISprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include <array>
#include <string>

namespace Dolbo {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// Interface units (the interface is 2048 tall). A paper is as wide as the screen and this high,
// raised above its panel's origin so that the tabs fit under it; its strip runs along its middle.
// The tabs sit low in their panel, so that they leave the screen when it slides out.
constexpr float kPaperHeight = 400.0f, kPaperRaise = 190.0f;
constexpr float kIcon = 150.0f, kIconStep = 175.0f, kSwatch = 130.0f, kSwatchStep = 150.0f;
constexpr float kTab = 160.0f, kTabStep = 200.0f, kTabsInPanel = -135.0f;
// Face parts are drawn small in their icons: shown larger in the strip.
constexpr float kFaceIconZoom = 1.7f;
constexpr int kStickerCount = 40;
// The face parts in the menu's order: every eye, brow, nose and mouth there is.
constexpr std::array<std::pair<const char*, int>, 4> kMenuFaceParts{
    {{"Eye", 12}, {"Eyebrow", 12}, {"Nose", 11}, {"Mouth", 12}}};
// The paint colours: warm and bright, one dark and white.
constexpr std::array<engine::Color, 10> kColours{{{0.96f, 0.33f, 0.33f, 1.0f},
                                                  {1.0f, 0.6f, 0.2f, 1.0f},
                                                  {1.0f, 0.85f, 0.25f, 1.0f},
                                                  {0.55f, 0.82f, 0.3f, 1.0f},
                                                  {0.25f, 0.72f, 0.62f, 1.0f},
                                                  {0.33f, 0.6f, 0.99f, 1.0f},
                                                  {0.58f, 0.42f, 0.86f, 1.0f},
                                                  {0.98f, 0.55f, 0.75f, 1.0f},
                                                  {0.35f, 0.27f, 0.25f, 1.0f},
                                                  {1.0f, 1.0f, 1.0f, 1.0f}}};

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

// [SECTION] Scrolling --------------------------------------------------------------------------------

// The gesture router's drags on a strip, handed to its draggable panel.
class StripScroll : public engine::Component {
public:
    void Drag(TFDragEvent e) {
        auto panel = GetComponent<GamesKit::UIDraggablePanel>();
        auto camera = Camera();
        if (!panel || !camera) return;
        if (e.gesture.phase == engine::GesturePhase::Started || !panel->pressed)
            panel->Press(true, camera.get(), e.gesture.position);
        panel->Drag(camera.get(), e.gesture.position);
    }
    void GestureEnded() {
        if (auto panel = GetComponent<GamesKit::UIDraggablePanel>(); panel && panel->pressed) {
            panel->DragEnded();
            panel->Press(false, nullptr, {0.0f, 0.0f});
        }
    }

private:
    Ref<engine::Camera> Camera() {
        if (!m_Camera)
            if (auto object = GameObject::Find("Camera")) m_Camera = object->GetComponent<engine::Camera>();
        return m_Camera;
    }
    Ref<engine::Camera> m_Camera;
};

// A colour of the paint strip: the brush's colour from now on (the stickers keep their own).
class PaletteSwatch : public engine::Component {
public:
    engine::Color colour = engine::Color::white();
    void Tap(TFTapEvent) {
        auto ui = GameObject::Find("UI");
        if (auto controller = ui ? ui->GetComponent<UserInteraction>() : nullptr)
            controller->SetColorFromPaletteA(colour);
    }
};

// [SECTION] Papers and strips ------------------------------------------------------------------------

// The paper of a menu: its picture and a collider over it that keeps a tap on the paper from
// reaching the space behind (which zooms out). Answers the strip: clipped to the screen's width,
// scrolling sideways, its origin at the left edge (the controller lays it out for the screen).
Ref<GameObject> Paper(const Ref<GameObject>& panel, const Ref<GamesKit::UIAtlas>& opaque, const std::string& strip) {
    auto paper = Child(panel, "Paper", {0.0f, kPaperRaise, 0.5f}, Layers::kUI);
    Sized(paper, 4096.0f, kPaperHeight);
    Picture(paper, opaque, "Paper", 0);
    auto box = panel->AddComponent<engine::BoxCollider>();
    box->SetSize({4096.0f, kPaperHeight, 1.0f});
    box->SetCenter({0.0f, kPaperRaise, 0.0f});

    auto row = Child(panel, strip, {0.0f, kPaperRaise - 10.0f, -0.5f}, Layers::kUI);
    auto clip = row->AddComponent<GamesKit::UIPanel>();
    clip->SetClipping(GamesKit::UIClipping::HardClip);
    row->AddComponent<GamesKit::UIDraggablePanel>()->scale = {1.0f, 0.0f, 0.0f};
    row->AddComponent<StripScroll>();
    return row;
}

// Lays the strip's hit area over its content, `count` items from its left edge.
void StripHitArea(const Ref<GameObject>& row, int count, float step) {
    const float length = step * static_cast<float>(count);
    auto box = row->AddComponent<engine::BoxCollider>();
    box->SetSize({length, kIcon + 40.0f, 1.0f});
    box->SetCenter({length / 2.0f, 0.0f, 0.0f});
}

void BuildColourStrip(const Ref<GameObject>& panel, UserInteraction& controller) {
    auto row = Paper(panel, controller.guiPanelNoAlphaAtlas, "Panel_DraggableColorPicker");
    for (size_t i = 0; i < kColours.size(); ++i) {
        const float x = kSwatchStep * (static_cast<float>(i) + 0.5f);
        auto button = Child(row, "ColorPickerButton_" + std::to_string(i + 1), {x, 0.0f, -1.0f}, Layers::kUI);
        Sized(button, kSwatch, kSwatch);
        Picture(button, controller.guiPanelAtlas, "ColorButton", 2)->SetColor(kColours[i]);
        button->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
        button->AddComponent<PaletteSwatch>()->colour = kColours[i];
    }
    StripHitArea(row, static_cast<int>(kColours.size()), kSwatchStep);
}

void BuildStickerStrip(const Ref<GameObject>& panel, UserInteraction& controller) {
    auto row = Paper(panel, controller.guiPanelNoAlphaAtlas, "Panel_DraggableStamps");
    for (int n = 1; n <= kStickerCount; ++n) {
        const float x = kIconStep * (static_cast<float>(n) - 0.5f);
        auto button = Child(row, "StampButton_" + std::to_string(n), {x, 0.0f, -1.0f}, Layers::kDraggableMenuItem);
        Sized(button, kIcon, kIcon);
        button->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
        button->AddComponent<StampDrag>();
        auto icon = Child(button, "StampImage_" + std::to_string(n), {0.0f, 0.0f, 0.0f}, Layers::kUI);
        Picture(icon, n <= kStickerCount / 2 ? controller.stampsAtlas1 : controller.stampsAtlas2,
                "Stamp" + std::to_string(n), 2)
            ->SetColor(controller.currentPaletteBColor);
    }
    StripHitArea(row, kStickerCount, kIconStep);
}

void BuildFacePartStrip(const Ref<GameObject>& panel, UserInteraction& controller) {
    auto row = Paper(panel, controller.guiPanelNoAlphaAtlas, "Panel_DraggableFaceStamps");
    int count = 0;
    for (const auto& [kind, parts] : kMenuFaceParts) {
        for (int n = 1; n <= parts; ++n, ++count) {
            const std::string name = std::string(kind) + "_" + std::to_string(n);
            const float x = kIconStep * (static_cast<float>(count) + 0.5f);
            auto button = Child(row, name, {x, 0.0f, -1.0f}, Layers::kDraggableMenuItem);
            Sized(button, kIcon, kIcon);
            button->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
            button->AddComponent<FaceStampDrag>();
            auto icon = Child(button, "Icon", {0.0f, 0.0f, 0.0f}, Layers::kUI);
            icon->transform()->SetLocalScale({kFaceIconZoom, kFaceIconZoom, 1.0f});
            Picture(icon, controller.facePartsAtlas, name, 2);
        }
    }
    StripHitArea(row, count, kIconStep);
}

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
    hooks.stampLiesOnPart = [](GameObject& stamp) {
        auto paint = Sticker(stamp);
        return paint && paint->previousCollider && !paint->previousBodyPart.empty();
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
    BuildColourStrip(panel("Panel_ColorPicker"), *controller);
    BuildStickerStrip(panel("Panel_Stamps"), *controller);
    BuildFacePartStrip(panel("Panel_FaceStamps"), *controller);
    BuildStickers(root, controller);
    FacePartEditor::Connect(controller);
}

void RegisterEditorMenus() {
    engine::MessageTable::Register("Drag", &StripScroll::Drag);
    engine::MessageTable::Register("GestureEnded", &StripScroll::GestureEnded);
    engine::MessageTable::Register("Tap", &PaletteSwatch::Tap);
}

} // namespace Dolbo
