// The editor's colour choosers and menu strips as the editor scene holds them (interface units: the
// interface is 2048 tall, its width follows the screen, its origin in the middle):
//   Panel_ColorPicker          the paint menu's paper, with ColorPickerScrollView over it, and in it
//     Panel_DraggableColorPicker   the clipped, draggable strip with ColorPickerMain, the check
//                                  marks "Check_Black" and "Check_White" and "ColorShadow_1..3"
//       ColorArm_<n>               20 arms (ColorPickerArmPositioning, half size), each a pill
//                                  "Background" 287.5 wide (230 units an arm) under three buttons
//         ColorPickerButton_<k>    k 1 to 3, light to dark (ColorPicker), the colour the tint of
//                                  their "Background"; the last arm white, grey and near black
//   Panel_ColorWheel           the stamp menu's wheel, at the screen's left edge above the strip
//     ColorWheel               ColorSelectWheelMain with its tick sounds, its own audio source on
//                              "WheelSound";
//                              depth pressed flat (z x 0.01) so that the arms' depths stay in view
//       WheelPivotButton       the centre: opens and closes the wheel ("TappedOnColorSelectWheel")
//       WheelPivot_<n>         20 pivots on a small fan of rest angles about 90 (straight up)
//         Button_WheelArm_<n>  the arm (ColorSelectWheelArm), its stick "Background"
//           WheelButton_<n+1>  its colour button at the end (ColorSelectWheelButton)
//   Panel_Stamps / Panel_FaceStamps   the papers of the sticker and face-part strips, each with
//                              its scroll view (StampScrollView, FaceStampScrollView) over it and
//                              the clipped strip "Panel_DraggableStamps" / "Panel_DraggableFaceStamps"
//                              of unit-scale buttons: "StampButton_<n>" with its icon
//                              "StampImage_<n>", the face parts named after themselves, tagged
//                              "Menu<kind>", with their icon "Background".
// The strips' and the wheel's sounds come from Manifests/ChoosersSounds.json; a missing one is
// logged once and left out (that moment silent).
//
// [SECTION] Shared pieces
// [SECTION] Colour picker
// [SECTION] Colour wheel
// [SECTION] Sticker and face-part strips
// [SECTION] Sounds
// [SECTION] Placement
#include "games/character_maker/scenes/ChoosersParts.h"

#include "games/character_maker/base/BodyParts.h"
#include "games/character_maker/editor/ColorPickerMain.h"
#include "games/character_maker/editor/ColorSelectWheelMain.h"
#include "games/character_maker/editor/MenuIcons.h"
#include "games/character_maker/editor/TFScrollView.h"
#include "games/character_maker/editor/UserInteraction.h"

#include "games/kit/sprite_ui/UIAtlas.h"
#include "games/kit/sprite_ui/UIDraggablePanel.h"
#include "games/kit/sprite_ui/UIPanel.h"
#include "games/kit/sprite_ui/UISprite.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace Dolbo {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace choosers {

// [SECTION] Shared pieces ----------------------------------------------------------------------------

constexpr float kUiHeight = 2048.0f;
// A paper is as wide as any screen and this high, raised above its panel's origin so that the tabs
// fit under it; its strip runs along its middle.
constexpr float kPaperHeight = 400.0f, kPaperRaise = 190.0f;
constexpr float kIcon = 150.0f, kIconStep = 175.0f;
// Face parts are drawn small in their icons: shown larger in the strip.
constexpr float kFaceIconZoom = 1.7f;
constexpr int kStickerCount = 40;
constexpr std::array<std::pair<const char*, int>, 4> kMenuFaceParts{
    {{"Eye", 12}, {"Eyebrow", 12}, {"Nose", 11}, {"Mouth", 12}}};

float InterfaceWidth() {
    const int h = std::max(1, engine::Screen::height());
    return kUiHeight * static_cast<float>(std::max(1, engine::Screen::width())) / static_cast<float>(h);
}

Ref<GameObject> Child(const Ref<GameObject>& parent, const std::string& name, Vector3 at, int layer = Layers::kUI) {
    auto go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    go->SetLayer(layer);
    return go;
}

Ref<GamesKit::UISprite> Picture(const Ref<GameObject>& go, const Ref<GamesKit::UIAtlas>& atlas,
                                const std::string& sprite, int depth, float w, float h) {
    go->transform()->SetLocalScale({w, h, 1.0f});
    auto picture = go->AddComponent<GamesKit::UISprite>();
    picture->SetAtlas(atlas);
    picture->SetSpriteName(sprite);
    picture->SetDepth(depth);
    return picture;
}

void Collider(const Ref<GameObject>& go, Vector3 size, Vector3 centre = Vector3(0.0f)) {
    auto box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(centre);
}

// A menu's paper with a collider over it (the scroll view's hit area, which also keeps a tap on
// the paper from reaching the space behind), its scroll view, and the clipped strip in it that
// scrolls sideways, its clip window the screen's width about `clipCentreX`.
template <class ScrollView>
Ref<GameObject> Paper(const Ref<GameObject>& panel, const Ref<GamesKit::UIAtlas>& opaque, const std::string& strip,
                      float clipCentreX) {
    auto paper = Child(panel, "Paper", {0.0f, kPaperRaise, 0.5f});
    Picture(paper, opaque, "Paper", 0, 4096.0f, kPaperHeight);
    Collider(panel, {4096.0f, kPaperHeight, 1.0f}, {0.0f, kPaperRaise, 0.0f});

    auto row = Child(panel, strip, {-clipCentreX, kPaperRaise - 10.0f, -0.5f});
    auto clip = row->AddComponent<GamesKit::UIPanel>();
    clip->SetClipping(GamesKit::UIClipping::HardClip);
    clip->SetClipRange({clipCentreX, 0.0f, InterfaceWidth(), kUiHeight});
    row->AddComponent<GamesKit::UIDraggablePanel>()->scale = {1.0f, 0.0f, 0.0f};
    panel->AddComponent<ScrollView>();
    return row;
}

// [SECTION] Colour picker ----------------------------------------------------------------------------

constexpr int kPickerArms = 20;
constexpr float kArmScale = 0.5f;
constexpr float kArmBackgroundWidth = ColorPickerMain::kArmStep / 0.8f; // 287.5
constexpr float kArmBackgroundHeight = 760.0f, kPickerButton = 220.0f, kPickerButtonStep = 240.0f;
// The strip's window starts so that arm 0 stands clear of the screen's left edge.
constexpr float kPickerClipStart = -140.0f;

engine::Color FromHsv(float hueDegrees, float s, float v) {
    const float h = std::fmod(hueDegrees, 360.0f) / 60.0f;
    const float c = v * s, x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m, 1.0f};
}

// Arm n's button k (1 light, 2 full, 3 deep): the hues round the circle, the last arm greys.
engine::Color PickerColour(int n, int k) {
    if (n == kPickerArms - 1) {
        constexpr std::array<engine::Color, 3> greys{
            {{1.0f, 1.0f, 1.0f, 1.0f}, {0.58f, 0.57f, 0.6f, 1.0f}, {0.06f, 0.05f, 0.07f, 1.0f}}};
        return greys[static_cast<size_t>(k - 1)];
    }
    const float hue = 360.0f * static_cast<float>(n) / static_cast<float>(kPickerArms - 1);
    constexpr std::array<std::pair<float, float>, 3> sv{{{0.42f, 1.0f}, {0.78f, 0.96f}, {0.85f, 0.62f}}};
    return FromHsv(hue, sv[static_cast<size_t>(k - 1)].first, sv[static_cast<size_t>(k - 1)].second);
}

void BuildColourPicker(const Ref<GameObject>& panel, UserInteraction& controller) {
    auto row = Paper<ColorPickerScrollView>(panel, controller.guiPanelNoAlphaAtlas, "Panel_DraggableColorPicker",
                                            kPickerClipStart);
    for (int n = 0; n < kPickerArms; ++n) {
        auto arm = Child(row, "ColorArm_" + std::to_string(n), {0.0f, 0.0f, -0.2f});
        arm->transform()->SetLocalScale({kArmScale, kArmScale, 1.0f});
        Picture(Child(arm, "Background", {0.0f, 0.0f, 0.1f}), controller.guiPanelAtlas, "ColorArm", 1,
                kArmBackgroundWidth, kArmBackgroundHeight);
        for (int k = 1; k <= 3; ++k) {
            auto button =
                Child(arm, "ColorPickerButton_" + std::to_string(k),
                      {0.0f, kPickerButtonStep * static_cast<float>(2 - k), -0.2f}, Layers::kTappableMenuItem);
            Collider(button, {kPickerButton, kPickerButton, 1.0f});
            button->AddComponent<ColorPicker>();
            Picture(Child(button, "Background", {0.0f, 0.0f, 0.0f}), controller.guiPanelAtlas, "ColorButton", 3,
                    kPickerButton, kPickerButton)
                ->SetColor(PickerColour(n, k));
        }
        arm->AddComponent<ColorPickerArmPositioning>();
    }
    for (int i = 1; i <= ColorPickerMain::kShadows; ++i)
        Picture(Child(row, "ColorShadow_" + std::to_string(i), {0.0f, 0.0f, 0.0f}), controller.guiPanelAtlas,
                "ColorShadow", 2, kPickerButton * kArmScale, kPickerButton * kArmScale);
    for (const char* mark : {"Check_Black", "Check_White"}) {
        auto check = Child(row, mark, {0.0f, 0.0f, -1.0f});
        Picture(check, controller.guiPanelAtlas, mark, 6, 0.0f, 0.0f);
        check->SetActive(false);
    }
    row->AddComponent<ColorPickerMain>();
}

// [SECTION] Colour wheel -----------------------------------------------------------------------------

constexpr float kWheelRadius = 190.0f, kWheelButton = 110.0f, kStick = 44.0f, kWheelPivotButton = 170.0f;
constexpr float kWheelDepthScale = 0.01f, kWheelFromLeftEdge = 105.0f;

engine::Color WheelColour(int n) {
    // Two turns of the hue circle would repeat; one turn of 20 steps, alternately fuller and lighter.
    const float hue = 18.0f * static_cast<float>(n);
    return FromHsv(hue, n % 2 == 0 ? 0.8f : 0.6f, n % 2 == 0 ? 0.95f : 1.0f);
}

Ref<GameObject> BuildColourWheel(const Ref<GameObject>& panel, UserInteraction& controller) {
    const float w = InterfaceWidth();
    // Its centre near the screen's left edge: open, the arms to the right of it stand in view, and
    // the controller's hiding slide (200 to the left) takes the folded wheel off the screen.
    auto wheel = Child(panel, "ColorWheel", {-w / 2.0f + kWheelFromLeftEdge, -150.0f, 0.0f});
    wheel->transform()->SetLocalScale({1.0f, 1.0f, kWheelDepthScale});
    auto main = wheel->AddComponent<ColorSelectWheelMain>();
    Child(wheel, "WheelSound", {0.0f, 0.0f, 0.0f})->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);

    auto centre = Child(wheel, "WheelPivotButton", {0.0f, 0.0f, -130.0f});
    Picture(centre, controller.guiPanelAtlas, "Button_ColorWheel", 210, kWheelPivotButton, kWheelPivotButton);
    Collider(centre, {1.0f, 1.0f, 1.0f});
    centre->AddComponent<TFButtonMessage>()->functionName = "TappedOnColorSelectWheel";

    for (int n = 0; n < ColorSelectWheelMain::kArms; ++n) {
        auto pivot = Child(wheel, "WheelPivot_" + std::to_string(n), {0.0f, 0.0f, 0.0f});
        // At rest the arms fan a little about straight up, under the centre button's top.
        pivot->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f + 1.2f * (static_cast<float>(n) - 9.5f)});
        auto arm = Child(pivot, "Button_WheelArm_" + std::to_string(n), {0.0f, 0.0f, 0.0f});
        Collider(arm, {kWheelRadius, kStick + 20.0f, 1.0f}, {kWheelRadius / 2.0f, 0.0f, 0.0f});
        auto stick = Child(arm, "Background", {kWheelRadius / 2.0f, 0.0f, 0.0f});
        stick->transform()->SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
        Picture(stick, controller.guiPanelAtlas, "ColorArm", 0, kStick, kWheelRadius);
        arm->AddComponent<ColorSelectWheelArm>();
        auto button = Child(arm, "WheelButton_" + std::to_string(n + 1), {kWheelRadius, 0.0f, 0.0f});
        Collider(button, {kWheelButton, kWheelButton, 1.0f});
        Picture(Child(button, "Background", {0.0f, 0.0f, 0.0f}), controller.guiPanelAtlas, "ColorButton", 1,
                kWheelButton, kWheelButton)
            ->SetColor(WheelColour(n));
        button->AddComponent<ColorSelectWheelButton>();
    }
    return main->gameObject();
}

// [SECTION] Sticker and face-part strips ------------------------------------------------------------

void BuildStickerStrip(const Ref<GameObject>& panel, UserInteraction& controller) {
    const float clipCentre = InterfaceWidth() / 2.0f - 40.0f;
    auto row = Paper<StampScrollView>(panel, controller.guiPanelNoAlphaAtlas, "Panel_DraggableStamps", clipCentre);
    for (int n = 1; n <= kStickerCount; ++n) {
        const float x = kIconStep * (static_cast<float>(n) - 0.5f);
        auto button = Child(row, "StampButton_" + std::to_string(n), {x, 0.0f, -1.0f}, Layers::kDraggableMenuItem);
        Collider(button, {kIcon, kIcon, 1.0f});
        button->AddComponent<StampDrag>();
        Picture(Child(button, "StampImage_" + std::to_string(n), {0.0f, 0.0f, 0.0f}),
                n <= kStickerCount / 2 ? controller.stampsAtlas1 : controller.stampsAtlas2, "Stamp" + std::to_string(n),
                2, kIcon, kIcon)
            ->SetColor(controller.currentPaletteBColor);
    }
}

void BuildFacePartStrip(const Ref<GameObject>& panel, UserInteraction& controller) {
    const float clipCentre = InterfaceWidth() / 2.0f - 40.0f;
    auto row =
        Paper<FaceStampScrollView>(panel, controller.guiPanelNoAlphaAtlas, "Panel_DraggableFaceStamps", clipCentre);
    int count = 0;
    for (const auto& [kind, parts] : kMenuFaceParts) {
        for (int n = 1; n <= parts; ++n, ++count) {
            const std::string name = std::string(kind) + "_" + std::to_string(n);
            const float x = kIconStep * (static_cast<float>(count) + 0.5f);
            auto button = Child(row, name, {x, 0.0f, -1.0f}, Layers::kDraggableMenuItem);
            button->SetTag(std::string("Menu") + kind);
            Collider(button, {kIcon, kIcon, 1.0f});
            button->AddComponent<FaceStampDrag>();
            Picture(Child(button, "Background", {0.0f, 0.0f, 0.0f}), controller.facePartsAtlas, name, 2,
                    kIcon * kFaceIconZoom, kIcon * kFaceIconZoom);
        }
    }
}

// [SECTION] Sounds -----------------------------------------------------------------------------------

constexpr const char* kChoosersSounds = "Manifests/ChoosersSounds.json";
constexpr const char* kChoosersBundleFolder = "Assets/Games/Dolbo/Content/_Resources_/";

template <class T>
Ref<T> Content(const std::string& scopedPath) {
    Ref<T> asset;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(scopedPath))
        if (auto request = VumoCore::Resources::ResourceReferenceLoader::Load<T>(reference))
            asset = request->template assetAs<T>();
    for (const auto& bundle : engine::AssetBundle::GetAllLoadedAssetBundles())
        if (!asset && bundle && bundle->isLoaded()) asset = bundle->LoadAsset<T>(kChoosersBundleFolder + scopedPath);
    return asset;
}

std::vector<Ref<engine::AudioClip>> Clips(const nlohmann::json& manifest, const char* list) {
    std::vector<Ref<engine::AudioClip>> clips;
    const auto entry = manifest.find(list);
    if (entry == manifest.end() || !entry->is_array()) {
        engine::Debug::LogWarning(std::string("No list ") + list + " in " + kChoosersSounds);
        return clips;
    }
    for (const auto& path : *entry) {
        if (!path.is_string()) continue;
        if (auto clip = Content<engine::AudioClip>(path.get<std::string>())) clips.push_back(clip);
        else engine::Debug::LogWarning("Sound missing: " + path.get<std::string>());
    }
    return clips;
}

void LoadChoosersSounds(const Ref<GameObject>& ui, ColorSelectWheelMain* wheel) {
    auto text = Content<engine::TextAsset>(kChoosersSounds);
    const auto manifest = text ? nlohmann::json::parse(text->text(), nullptr, false) : nlohmann::json();
    if (!manifest.is_object()) {
        engine::Debug::LogWarning(std::string("The strips' and the wheel's sounds are not at hand (") +
                                  kChoosersSounds + "): they stay silent");
        return;
    }
    const auto swipes = Clips(manifest, "swipeClips");
    for (auto& view : ui->GetComponentsInChildren<TFScrollView>(true)) view->swipeClips = swipes;
    if (wheel) wheel->palettebRotateClips = Clips(manifest, "palettebRotateClips");
}

} // namespace choosers

// [SECTION] Placement --------------------------------------------------------------------------------

void BuildChoosers(const Ref<GameObject>& ui, const Ref<UserInteraction>& controller) {
    using namespace choosers;
    if (!ui || !controller) return;
    auto panel = [&](const char* name) {
        auto t = ui->transform()->Find(name);
        return t ? t->gameObject() : choosers::Child(ui, name, {0.0f, 0.0f, 0.0f});
    };
    BuildColourPicker(panel("Panel_ColorPicker"), *controller);
    auto wheel = BuildColourWheel(panel("Panel_ColorWheel"), *controller);
    BuildStickerStrip(panel("Panel_Stamps"), *controller);
    BuildFacePartStrip(panel("Panel_FaceStamps"), *controller);
    LoadChoosersSounds(ui, wheel ? wheel->GetComponent<ColorSelectWheelMain>().get() : nullptr);

    auto& hooks = controller->hooks;
    hooks.centreColorPicker = [] { ColorPickerMain::CenterSelectedColor(); };
    hooks.openColorWheel = [] { ColorSelectWheelMain::Open(); };
    hooks.closeColorWheel = [] { ColorSelectWheelMain::Close(); };
    hooks.colorWheelOpen = [] { return ColorSelectWheelMain::isOpen; };
}

} // namespace Dolbo
