// The paint menu's colour picker (see the header).
#include "games/character_maker/editor/ColorPickerMain.h"

#include "games/character_maker/base/Statics.h"
#include "games/character_maker/editor/UserInteraction.h"

#include "games/kit/sprite_ui/UIPanel.h"
#include "games/kit/sprite_ui/UISprite.h"
#include "games/kit/tween/Tween.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/BoxCollider.h"

#include <cstdlib>

namespace Dolbo {

using engine::GameObject;
using engine::Ref;

// Runs the palette: a tapped or long-pressed button becomes the selection, its background colour
// goes to the editor and a check mark is placed on it. Awake gathers the scene's objects and makes
// the opening choice through the same Choose that taps use. The number after the first underscore
// in an object's name places the arms, picks the shadow and tells CenterSelectedColor how far to
// scroll. The picker's state is static and outlives the component, so the registered reset must
// empty it.
engine::Ref<engine::GameObject> ColorPickerMain::selectedColorObj;
std::array<engine::Ref<engine::GameObject>, ColorPickerMain::kShadows> ColorPickerMain::colorShadow;
std::array<engine::Vector3, ColorPickerMain::kShadows> ColorPickerMain::orgScale{};
// Counted from 0, one less than the number in the button's name. It can be negative or past the
// last shadow, so it is range-checked before each use as an index.
int ColorPickerMain::oldShadowId = 0;
engine::Ref<engine::GameObject> ColorPickerMain::myTrans;
engine::Ref<UserInteraction> ColorPickerMain::userInteractionScript;
int ColorPickerMain::selectedArm = 0;
// The strip's clip centre as the scene built it, plus 20. CentredClipX adds its offsets to this,
// so scrolling starts from the same base each time.
float ColorPickerMain::orgClippingCenterX = 0.0f;
engine::Ref<engine::GameObject> ColorPickerMain::panelColorPicker;
engine::Ref<engine::GameObject> ColorPickerMain::checkMarkBlack, ColorPickerMain::checkMarkWhite;

namespace {

const bool kPickerReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects, "editor: the colour picker",
                                   [] { ColorPickerMain::CleanStaticVariables(); });

// The interface is 2048 units tall; its width follows the screen.
constexpr float kPickerInterfaceHeight = 2048.0f;

Ref<GamesKit::UISprite> PickerBackgroundOf(const Ref<GameObject>& go) {
    auto child = go ? go->transform()->Find("Background") : nullptr;
    return child ? child->GetComponent<GamesKit::UISprite>() : nullptr;
}

// The strip's clipped panel: the picker's own object's, else found by name.
Ref<GamesKit::UIPanel> PickerDraggablePanel() {
    if (ColorPickerMain::myTrans)
        if (auto panel = ColorPickerMain::myTrans->GetComponent<GamesKit::UIPanel>()) return panel;
    auto go = GameObject::Find("Panel_DraggableColorPicker");
    return go ? go->GetComponent<GamesKit::UIPanel>() : nullptr;
}

// An object by name below the picker (inactive ones too), else anywhere in the scene.
Ref<GameObject> PickerPart(const engine::Transform& root, const std::string& name) {
    // Searches depth first: a child is compared, then everything below it, before the next
    // sibling. With duplicate names the first in that order wins.
    for (int i = 0; i < root.childCount(); ++i) {
        auto child = root.GetChild(i);
        if (child->gameObject()->name() == name) return child->gameObject();
        if (auto below = PickerPart(*child, name)) return below;
    }
    return nullptr;
}
Ref<GameObject> PickerPartOrAny(const engine::Transform& root, const std::string& name) {
    auto part = PickerPart(root, name);
    return part ? part : GameObject::Find(name);
}

} // namespace

// ---- the buttons and arms ---------------------------------------------------------------------

void ColorPicker::Tap(TFTapEvent) { ColorPickerMain::SelectColor(gameObject()); }
void ColorPicker::LongPress(TFLongPressEvent) { ColorPickerMain::SelectColor(gameObject()); }

float ColorPickerArmPositioning::ArmX(float backgroundWidth, int n, float screenWidth) {
    // Arms stand 0.8 of a background's width apart, counted from the screen's left edge. With a
    // width of 200 on a screen 1536 units wide, arm 0 is at -768 and arm 3 at 480 - 768 = -288.
    return 0.8f * backgroundWidth * static_cast<float>(n) - screenWidth / 2.0f;
}

void ColorPickerArmPositioning::Awake() {
    auto background = transform()->Find("Background");
    const float w = background ? background->localScale().x : 0.0f;
    const int n = ColorPickerMain::NumberAfterFirstUnderscore(gameObject()->name());
    const int height = engine::Screen::height();
    // The width in interface units: a 768x1024 screen gives 2048 * 768 / 1024 = 1536. A height of
    // 0 gives 0 instead of a division by zero.
    const float screenWidth =
        height > 0 ? kPickerInterfaceHeight * static_cast<float>(engine::Screen::width()) / static_cast<float>(height)
                   : 0.0f;
    const engine::Vector3 p = transform()->localPosition();
    // An arm without a number is placed as arm 0. The height is kept, and the depth is set to 0.
    transform()->SetLocalPosition({ArmX(w, n < 0 ? 0 : n, screenWidth), p.y, 0.0f});
}

// ---- the picker -------------------------------------------------------------------------------

int ColorPickerMain::NumberAfterFirstUnderscore(const std::string& name) {
    // "ColorArm_6" gives 6 and "Arm_6b" also gives 6, since parsing stops at the first character
    // that is no digit. "ColorArm_", "Arm_x" and names without an underscore give -1. The upper
    // limit also catches numbers too long for strtol and keeps the cast to int in range.
    const size_t at = name.find('_');
    if (at == std::string::npos || at + 1 >= name.size()) return -1;
    const char* digits = name.c_str() + at + 1;
    char* end = nullptr;
    const long n = std::strtol(digits, &end, 10);
    if (end == digits || n < 0 || n > 100000) return -1;
    return static_cast<int>(n);
}

// Only near-black colours pass: (0.05, 0.05, 0.05) sums to 0.15 and takes the white mark, while
// pure blue sums to 1 and takes the black one.
bool ColorPickerMain::TakesWhiteCheck(const engine::Color& c) { return c.r + c.g + c.b < 0.2f; }

float ColorPickerMain::CentredClipX(int arm, int screenWidth, int screenHeight, float org) {
    // Height over width, so larger means a taller, narrower screen.
    const float r = screenWidth > 0 ? static_cast<float>(screenHeight) / static_cast<float>(screenWidth) : 0.0f;
    const float a = r > 1.6f ? 230.0f : (r > 1.4f && r < 1.6f ? 115.0f : 0.0f);
    // The first arms leave the strip where it started, and arms 3 to 16 move it one step each.
    // Arms past 16 share one end position. At 1536x2048 (ratio 1.33), arm 6 gives 3 steps + org
    // and arm 20 gives 13 steps + org + 56.
    if (arm < 3) return org;
    if (arm <= 16) return a + kArmStep * static_cast<float>(arm - 3) + org;
    return kArmStep * 13.0f + 2.0f * a + org + (r < 1.4f ? 56.0f : 0.0f);
}

void ColorPickerMain::Awake() {
    // Set before StartChoice, which needs it to find the strip's panel and to re-parent the check
    // marks. The editor below must also be found by then, or the first colour would reach nobody.
    myTrans = gameObject();
    for (int i = 0; i < kShadows; ++i) {
        colorShadow[static_cast<size_t>(i)] = PickerPartOrAny(*transform(), "ColorShadow_" + std::to_string(i + 1));
        if (auto& shadow = colorShadow[static_cast<size_t>(i)]) {
            // Kept so that Choose can give the shadow this scale again when its button is picked.
            orgScale[static_cast<size_t>(i)] = shadow->transform()->localScale();
            shadow->SetActive(false);
        }
    }
    auto ui = GameObject::Find("UI");
    userInteractionScript = ui ? ui->GetComponent<UserInteraction>() : nullptr;
    panelColorPicker = GameObject::Find("Panel_ColorPicker");
    // The start's choice is made as the picker wakes: the editor's start hides the menus before
    // their first frame, and the centring may come before the picker is shown again.
    StartChoice();
}

void ColorPickerMain::StartChoice() {
    checkMarkBlack = PickerPartOrAny(*transform(), "Check_Black");
    checkMarkWhite = PickerPartOrAny(*transform(), "Check_White");
    if (auto panel = PickerDraggablePanel()) orgClippingCenterX = panel->clipRange().x + 20.0f;
    auto arm = PickerPartOrAny(*transform(), "ColorArm_6");
    // Looked for below this one arm, with no search of the whole scene: a button of the same name
    // elsewhere would be the wrong start.
    auto first = arm ? PickerPart(*arm->transform(), "ColorPickerButton_2") : nullptr;
    // Made while the scene is built, unseen: the mark is put in place without its pop, which the
    // scene's start would cut short.
    if (first) Choose(first, false);
    else engine::Debug::LogWarning("ColorPickerMain: no ColorPickerButton_2 on ColorArm_6 to start with");
    // The tints are shifted after the first choice, so the first paint colour is a little lighter
    // than the same button gives when chosen again.
    const engine::Color modifier =
        userInteractionScript ? userInteractionScript->colorModifier : engine::Color(-0.03f, -0.03f, -0.03f, 0.0f);
    // Inactive sprites are included. The shift is added to the current tint, so 0.5 becomes 0.47
    // with the default modifier, and a second run would shift it again.
    for (auto& sprite : GetComponentsInChildren<GamesKit::UISprite>(true)) {
        if (sprite->gameObject()->name().find("Background") == std::string::npos) continue;
        const engine::Color c = sprite->color();
        sprite->SetColor({c.r + modifier.r, c.g + modifier.g, c.b + modifier.b, c.a + modifier.a});
    }
}

void ColorPickerMain::SelectColor(const Ref<GameObject>& selection) { Choose(selection, true); }

void ColorPickerMain::Choose(const Ref<GameObject>& selection, bool fade) {
    if (!selection) return;
    auto parent = selection->transform()->parent();
    // Remembered for CenterSelectedColor. A parent without a number counts as arm 0; a button
    // without a parent keeps the previous arm.
    if (parent) selectedArm = std::max(0, NumberAfterFirstUnderscore(parent->gameObject()->name()));
    auto background = PickerBackgroundOf(selection);
    // A button without a background sprite paints white.
    const engine::Color c = background ? background->color() : engine::Color::white();
    if (userInteractionScript) userInteractionScript->SetColorFromPaletteA(c);

    // The previous choice: its shadow back under the picker, hidden; its button back to size.
    if (oldShadowId >= 0 && oldShadowId < kShadows)
        if (auto& shadow = colorShadow[static_cast<size_t>(oldShadowId)]) {
            if (myTrans) shadow->transform()->SetParent(myTrans->transform(), false);
            shadow->SetActive(false);
        }
    // Choosing the same button again does not shrink it.
    if (selectedColorObj && selectedColorObj != selection)
        GamesKit::Tweens::Scale(selectedColorObj->transform(), {1.0f, 1.0f, 1.0f}, 0.5f)
            ->SetEase(GamesKit::Ease::OutQuint);

    selectedColorObj = selection;
    // A button numbered past the shadows touches none of them.
    oldShadowId = NumberAfterFirstUnderscore(selection->name()) - 1;
    if (oldShadowId >= 0 && oldShadowId < kShadows)
        if (auto& shadow = colorShadow[static_cast<size_t>(oldShadowId)])
            shadow->transform()->SetLocalScale(orgScale[static_cast<size_t>(oldShadowId)]);

    auto mark = TakesWhiteCheck(c) ? checkMarkWhite : checkMarkBlack;
    if (!mark) return;
    auto markParent = mark->transform()->parent();
    // The right mark is already on this button, so choosing it again does not replay the pop.
    if (markParent && markParent->gameObject() == selection) return;
    FadeInCheckMark(mark, fade);
}

void ColorPickerMain::FadeInCheckMark(const Ref<GameObject>& mark, bool fade) {
    // Both marks are reset, since the one shown before may be the other colour.
    for (auto& each : {checkMarkBlack, checkMarkWhite}) {
        if (!each) continue;
        // Stops a pop still running from the last choice, which would otherwise go on scaling the
        // mark after it is reset. The id matches the one set at the end of this method.
        GamesKit::Tweens::KillById("CheckMark" + each->name());
        each->transform()->SetParent(myTrans ? myTrans->transform() : nullptr, false);
        // Zero is also the size from which the pop below grows.
        each->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
        each->SetActive(false);
    }
    // Choose must have stored the new selection before it calls this method.
    auto button = selectedColorObj->transform();
    mark->transform()->SetParent(button, false);
    // At the lower left corner of the button's collider (in the button's own axes, which the
    // interface never turns), then a little in and up.
    engine::Vector2 corner{0.0f, 0.0f};
    // A collider centred on the button and sized 100 by 80 gives the corner (-50, -40). Without a
    // collider the inset is measured from the button's origin.
    if (auto box = selectedColorObj->GetComponent<engine::BoxCollider>())
        corner = {box->center().x - box->size().x / 2.0f, box->center().y - box->size().y / 2.0f};
    mark->transform()->SetLocalPosition({corner.x + kCheckInset.x, corner.y + kCheckInset.y, -1.0f});
    mark->SetActive(true);
    if (!fade) {
        mark->transform()->SetLocalScale({kCheckScale, kCheckScale, 1.0f});
        return;
    }
    GamesKit::Tweens::Scale(mark->transform(), {kCheckScale, kCheckScale, 1.0f}, 0.25f)
        ->SetEase(GamesKit::Ease::OutBack)
        ->SetId("CheckMark" + mark->name());
}

void ColorPickerMain::CenterSelectedColor() {
    // A closed panel is opened for the work below and closed again on both ways out, so the caller
    // sees no change in what is shown.
    const bool wasActive = panelColorPicker && panelColorPicker->activeSelf();
    if (panelColorPicker && !wasActive) panelColorPicker->SetActive(true);
    auto panel = PickerDraggablePanel();
    if (!panel) {
        if (panelColorPicker && !wasActive) panelColorPicker->SetActive(false);
        return;
    }
    const float x = CentredClipX(selectedArm, engine::Screen::width(), engine::Screen::height(), orgClippingCenterX);
    const engine::Vector4 clip = panel->clipRange();
    // The clip window moves by x inside the panel and the panel moves by -x, so on an unscaled
    // panel the window stays put on screen while the strip slides beneath it. Both are set from x
    // and not added to, so repeated calls do not drift.
    panel->SetClipRange({x, 0.0f, clip.z, 2048.0f});
    const engine::Vector3 p = panel->transform()->localPosition();
    panel->transform()->SetLocalPosition({-x, p.y, p.z});
    if (panelColorPicker && !wasActive) panelColorPicker->SetActive(false);
}

// Drops the references to the old scene's objects and returns the numbers to their starting
// values. A static field added to the picker needs its reset here too, or it carries over into the
// next scene.
void ColorPickerMain::CleanStaticVariables() {
    selectedColorObj = nullptr;
    for (auto& shadow : colorShadow) shadow = nullptr;
    orgScale = {};
    oldShadowId = 0;
    myTrans = nullptr;
    userInteractionScript = nullptr;
    selectedArm = 0;
    orgClippingCenterX = 0.0f;
    panelColorPicker = nullptr;
    checkMarkBlack = checkMarkWhite = nullptr;
}

void RegisterColorPicker() {
    engine::MessageTable::Register("Tap", &ColorPicker::Tap);
    engine::MessageTable::Register("LongPress", &ColorPicker::LongPress);
}

} // namespace Dolbo
