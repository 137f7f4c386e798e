// The menu strips' buttons (see the header).
#include "games/character_maker/editor/MenuIcons.h"

#include "games/character_maker/character/FaceStampPaint.h"
#include "games/character_maker/editor/ColorSelectWheelMain.h"
#include "games/character_maker/editor/StampPaintBase.h"
#include "games/character_maker/editor/UserInteraction.h"

#include "games/kit/sprite_ui/UISprite.h"
#include "games/kit/tween/Tween.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <array>

namespace Dolbo {

namespace {

// The sticker buttons whose stickers may face either way, by their numbers.
constexpr std::array<int, 37> kStampsToFlip{3,  4,  5,  7,  8, 9, 10, 46, 11, 14, 16, 18, 19, 20, 28, 34, 39, 43, 52,
                                            53, 21, 30, 45, 6, 1, 12, 13, 15, 17, 22, 23, 24, 42, 44, 54, 58, 79};
// These are compared as whole names, so "Eye_3" matches but "Eye_30" does not.
constexpr std::array<const char*, 7> kEyesToFlip{"Eye_3", "Eye_5", "Eye_6", "Eye_7", "Eye_8", "Eye_9", "Eye_10"};

// The time is for each half of the jump, so a whole jump takes 0.3 seconds.
constexpr float kJumpSeconds = 0.15f, kJumpScale = 1.3f;

// The lookup goes by name on each call and gives null when the object or its component is missing,
// so callers test the result.
engine::Ref<UserInteraction> EditorController() {
    auto ui = engine::GameObject::Find("UI");
    return ui ? ui->GetComponent<UserInteraction>() : nullptr;
}

// A null target is ignored and a target without a handler is no error, so gestures can be
// forwarded without first checking that anything was taken out.
void PassOn(const engine::Ref<engine::GameObject>& to, std::string_view message, const std::any& value = {}) {
    if (to) engine::SendMessage(*to, message, value, engine::SendMessageOptions::DontRequireReceiver);
}

// Only the sprite's alpha changes; the button object stays active and goes on receiving the rest
// of the gesture.
void SetIconAlpha(engine::GameObject& button, const std::string& child, float alpha) {
    auto icon = button.transform()->Find(child);
    auto sprite = icon ? icon->GetComponent<GamesKit::UISprite>() : nullptr;
    if (sprite) sprite->SetAlpha(alpha);
}

// The number after "prefix" when the whole rest of the name is digits; -1 otherwise.
int NumberAfter(std::string_view name, std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix || name.size() == prefix.size()) return -1;
    int n = 0;
    for (char c : name.substr(prefix.size())) {
        // The size test comes before the multiplication, so n stays at or below 1000009 and cannot
        // overflow. "StampButton_46" goes 0, 4, 46, while "StampButton_4a" gives -1.
        if (c < '0' || c > '9' || n > 100000) return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The icon's jump: up to 1.3 and back, ending on its facing.
void Jump(engine::GameObject& item, bool mirrorable, const engine::Ref<UserInteraction>& ui) {
    auto t = item.transform();
    // Only the sign of the current scale counts, so a tap in the middle of a jump still gets a
    // clean end value of 1 or -1.
    const float x = JumpEndScaleX(t->localScale().x, mirrorable);
    if (ui) ui->PlayClip(ui->stickerJump);
    // A jump still running under this id is stopped first; otherwise two sequences would drive the
    // same scale.
    GamesKit::Tweens::KillById("Jump" + item.name());
    auto s = GamesKit::Tweens::NewSequence();
    // For a mirrorable icon at x = 1 the scale runs through zero to -1.3 and then settles at -1,
    // which looks like a turn. Height and depth go to 1.3 and back to 1.
    s->Append(GamesKit::Tweens::Scale(t, {kJumpScale * x, kJumpScale, kJumpScale}, kJumpSeconds)
                  ->SetEase(GamesKit::Ease::Linear))
        ->Append(GamesKit::Tweens::Scale(t, {x, 1.0f, 1.0f}, kJumpSeconds)->SetEase(GamesKit::Ease::Linear));
    s->SetId("Jump" + item.name());
}

// Squeezes an object in x and y, then lets it spring back to the scale it had.
void Pop(const engine::Ref<engine::Transform>& t, float squeezeX, float squeezeY, float seconds) {
    if (!t) return;
    // The scale is read before the squeeze, as it is what the tween returns to. A scale of 1
    // squeezed by 0.7 starts at 0.7 and grows back to 1.
    const engine::Vector3 was = t->localScale();
    t->SetLocalScale({was.x * squeezeX, was.y * squeezeY, was.z});
    GamesKit::Tweens::Scale(t, was, seconds)->SetEase(GamesKit::Ease::InOutSine);
}

// The closing sound plays only when the wheel really was open.
void CloseWheelIfOpen(const engine::Ref<UserInteraction>& ui) {
    if (!ColorSelectWheelMain::isOpen) return;
    ColorSelectWheelMain::Close();
    if (ui) ui->PlayClip(ui->palettebCloseClip);
}

} // namespace

bool IsMirrorableStamp(std::string_view buttonName) {
    const int n = NumberAfter(buttonName, "StampButton_");
    return n >= 0 && std::find(kStampsToFlip.begin(), kStampsToFlip.end(), n) != kStampsToFlip.end();
}

bool IsMirrorableFacePart(std::string_view buttonName) {
    const int brow = NumberAfter(buttonName, "Eyebrow_");
    // Eyebrows 1 to 12 are mirrorable; "Eyebrow_0", "Eyebrow_13" and a name without a number,
    // which gives -1, are not.
    if (brow >= 1 && brow <= 12) return true;
    return std::find(kEyesToFlip.begin(), kEyesToFlip.end(), buttonName) != kEyesToFlip.end();
}

// A mirrorable icon goes from 1 to -1 and from -1 to 1, so taps alternate its facing. Any other
// icon ends on 1 whatever its scale was.
float JumpEndScaleX(float currentScaleX, bool mirrorable) { return mirrorable && currentScaleX > 0.0f ? -1.0f : 1.0f; }

// ---- StampDrag ---------------------------------------------------------------------------------

void StampDrag::Start() {
    if (!userInteraction) userInteraction = EditorController();
}

std::string StampDrag::StampName() const {
    const std::string& name = gameObject()->name();
    // The last underscore counts: "StampButton_46" gives "Stamp46", and a name without an
    // underscore gives just "Stamp".
    size_t underscore = name.rfind('_');
    return "Stamp" + (underscore == std::string::npos ? std::string() : name.substr(underscore + 1));
}

void StampDrag::ShowIcon(bool shown) {
    std::string icon = gameObject()->name();
    // The 6 is the length of "Button", so "StampButton_46" looks for the child "StampImage_46".
    if (size_t at = icon.find("Button"); at != std::string::npos) icon.replace(at, 6, "Image");
    SetIconAlpha(*gameObject(), icon, shown ? 1.0f : 0.0f);
    // The flag is set even when no icon child was found, because ReturnIconWhenLetGo goes by the
    // flag and not by the sprite.
    iconIsHidden = !shown;
}

void StampDrag::Tap(TFTapEvent e) {
    auto item = e.item ? e.item : gameObject();
    // The item of the event does the jumping, but this button's own name decides whether it flips.
    Jump(*item, IsMirrorableStamp(gameObject()->name()), userInteraction ? userInteraction : EditorController());
}

// Both ways of pulling a sticker out end here; longPress is null for a drag. Without a controller
// or a current stamp nothing changes and the icon stays visible.
void StampDrag::TakeOut(const TFEvent& e, const TFLongPressEvent* longPress) {
    if (!userInteraction) userInteraction = EditorController();
    if (!userInteraction || !userInteraction->currentStamp) return;
    // Held locally, so every step below works on the same stamp even if a hook changes the
    // controller's currentStamp.
    auto stampObject = userInteraction->currentStamp;
    auto& stamp = *stampObject;
    auto paint = stamp.GetComponent<StampPaintBase>();
    // The facing is read before the button is turned round further down, so the sticker faces the
    // way the icon showed when it was taken.
    const bool facesLeft = transform()->localScale().x == -1.0f;
    if (longPress) {
        CloseWheelIfOpen(userInteraction);
        if (paint) paint->ShouldFlipX(facesLeft);
        ShowIcon(false);
        if (userInteraction->hooks.setStampColor)
            userInteraction->hooks.setStampColor(stamp, userInteraction->currentPaletteBColor);
    } else {
        if (userInteraction->hooks.setStampColor)
            userInteraction->hooks.setStampColor(stamp, userInteraction->currentPaletteBColor);
        if (paint) paint->ShouldFlipX(facesLeft);
        ShowIcon(false);
    }
    if (userInteraction->hooks.startStampDrag)
        userInteraction->hooks.startStampDrag(stamp, StampName(), e.gesture.position);
    // The long press is forwarded only after startStampDrag has run, so the stamp has its colour,
    // facing and start position by then.
    if (longPress) PassOn(stampObject, "LongPress", *longPress);
    // A mirrorable button turns round: the next sticker faces the other way.
    if (IsMirrorableStamp(gameObject()->name())) {
        const engine::Vector3 s = transform()->localScale();
        transform()->SetLocalScale({-s.x, s.y, s.z});
    }
    Pop(stamp.transform(), 0.7f, 0.7f, 0.15f);
}

void StampDrag::DragStarted(TFDragEvent e) { TakeOut(e, nullptr); }

void StampDrag::LongPress(TFLongPressEvent e) { TakeOut(e, &e); }

void StampDrag::Drag(TFDragEvent e) {
    // The target is looked up for each event, so the gesture goes to whatever stamp is current
    // now. Pinch, Twist and DragEnded do the same.
    if (userInteraction) PassOn(userInteraction->currentStamp, "Drag", e);
}
void StampDrag::Pinch(TFPinchEvent e) {
    if (userInteraction) PassOn(userInteraction->currentStamp, "Pinch", e);
}
void StampDrag::Twist(TFTwistEvent e) {
    if (userInteraction) PassOn(userInteraction->currentStamp, "Twist", e);
}
void StampDrag::DragEnded() {
    if (userInteraction) PassOn(userInteraction->currentStamp, "DragEnded");
}

void StampDrag::GestureEnded() {
    if (!userInteraction) {
        engine::Debug::Log("User interaction is null");
        return;
    }
    if (!userInteraction->currentStamp) {
        engine::Debug::Log("Current stamp is null");
        return;
    }
    if (!gameObject()) {
        engine::Debug::Log("Gameobject is null");
        return;
    }
    // The previous stamp is disabled before the current one hears that the gesture ended.
    userInteraction->DisablePreviousStamp();
    PassOn(userInteraction->currentStamp, "GestureEnded");
    // This first try does nothing while the stamp still reports movement; Update then tries again
    // each frame.
    ReturnIconWhenLetGo();
}

void StampDrag::ReturnIconWhenLetGo() {
    // The hidden flag makes this a one-time step: ShowIcon(true) clears it, so the calls from
    // Update do not restart the tween.
    if (!iconIsHidden || !userInteraction || !userInteraction->currentStamp) return;
    // Any of the three movements keeps the icon hidden. A stamp without StampPaintBase counts as
    // let go.
    if (auto paint = userInteraction->currentStamp->GetComponent<StampPaintBase>())
        if (paint->isDragging || paint->isRotating || paint->isScaling) return;
    ShowIcon(true);
    auto t = transform();
    const engine::Vector3 was = t->localScale();
    // The icon starts at a hundredth of its size and keeps its facing: (-1, 1) starts at (-0.01,
    // 0.01) and grows back to (-1, 1).
    t->SetLocalScale({was.x * 0.01f, was.y * 0.01f, 1.0f});
    GamesKit::Tweens::Scale(t, was, 0.15f)->SetEase(GamesKit::Ease::InOutSine);
}

void StampDrag::Update() { ReturnIconWhenLetGo(); }

// ---- FaceStampDrag -----------------------------------------------------------------------------

void FaceStampDrag::Start() {
    if (!userInteraction) userInteraction = EditorController();
}

void FaceStampDrag::Tap(TFTapEvent e) {
    auto item = e.item ? e.item : gameObject();
    Jump(*item, IsMirrorableFacePart(gameObject()->name()), userInteraction ? userInteraction : EditorController());
}

bool FaceStampDrag::TakeOut(const TFEvent& e) {
    // Cleared first, so each early return leaves no face part and the later Drag, Pinch and Twist
    // messages go nowhere.
    faceStamp = nullptr;
    if (!userInteraction) userInteraction = EditorController();
    if (!userInteraction || !e.item) return false;
    const std::string& name = e.item->name();
    // The limit is checked before the hook is called, so a refused part is never made.
    if (userInteraction->CheckMaxFaceparts(name)) return false; // the face holds as many as it may
    if (userInteraction->hooks.startFacePartDrag)
        faceStamp = userInteraction->hooks.startFacePartDrag(name, e.gesture.position);
    // An unset hook and a hook that returned nothing both count as a refusal, before any sound or
    // change to the button.
    if (!faceStamp) return false;
    userInteraction->PlayClip(userInteraction->facepartTakeClip);
    // The scale is read once: its sign gives this part's facing, and its negative becomes the
    // button's facing for the next part.
    const engine::Vector3 s = transform()->localScale();
    if (auto paint = faceStamp->GetComponent<FaceStampPaint>()) paint->flipX = s.x == -1.0f;
    Pop(faceStamp->transform(), 0.7f, 0.7f, 0.05f);
    SetIconAlpha(*gameObject(), "Background", 0.0f);
    if (IsMirrorableFacePart(gameObject()->name())) transform()->SetLocalScale({-s.x, 1.0f, 1.0f});
    return true;
}

void FaceStampDrag::DragStarted(TFDragEvent e) { TakeOut(e); }

void FaceStampDrag::LongPress(TFLongPressEvent e) {
    // The part hears of the long press only when it was really taken out; a drag start needs no
    // such check, as its result is not used.
    if (TakeOut(e)) PassOn(faceStamp, "LongPress", e);
}

void FaceStampDrag::Drag(TFDragEvent e) { PassOn(faceStamp, "Drag", e); }
void FaceStampDrag::Pinch(TFPinchEvent e) { PassOn(faceStamp, "Pinch", e); }
void FaceStampDrag::Twist(TFTwistEvent e) { PassOn(faceStamp, "Twist", e); }

void FaceStampDrag::DragEnded() {
    engine::Debug::Log("Drag ended");
    PassOn(faceStamp, "DragEnded");
}

void FaceStampDrag::GestureEnded() {
    engine::Debug::Log("Gesture ended");
    PassOn(faceStamp, "GestureEnded");
    // The part is told first and then let go, so later gesture messages cannot reach it. The
    // reference is dropped before unused assets are unloaded.
    faceStamp = nullptr;
    engine::Resources::UnloadUnusedAssets();
}

// ---- TFButtonMessage ---------------------------------------------------------------------------

void TFButtonMessage::Tap(TFTapEvent) {
    // A disabled button, or one without a function name, swallows the tap.
    if (!enabled() || functionName.empty()) return;
    // An unset target is looked up on each tap and not stored, so the field stays empty.
    auto to = target ? target : engine::GameObject::Find("UI");
    // The button's own object goes along as the argument, so one receiver can tell several buttons
    // apart.
    if (to) engine::SendMessage(*to, functionName, gameObject(), engine::SendMessageOptions::DontRequireReceiver);
}

// The same message names are registered for several classes, and the member pointer tells them
// apart. These strings must match the names the gesture router sends.
void RegisterMenuIcons() {
    engine::MessageTable::Register("Tap", &StampDrag::Tap);
    engine::MessageTable::Register("DragStarted", &StampDrag::DragStarted);
    engine::MessageTable::Register("LongPress", &StampDrag::LongPress);
    engine::MessageTable::Register("Drag", &StampDrag::Drag);
    engine::MessageTable::Register("Pinch", &StampDrag::Pinch);
    engine::MessageTable::Register("Twist", &StampDrag::Twist);
    engine::MessageTable::Register("DragEnded", &StampDrag::DragEnded);
    engine::MessageTable::Register("GestureEnded", &StampDrag::GestureEnded);
    engine::MessageTable::Register("Tap", &FaceStampDrag::Tap);
    engine::MessageTable::Register("DragStarted", &FaceStampDrag::DragStarted);
    engine::MessageTable::Register("LongPress", &FaceStampDrag::LongPress);
    engine::MessageTable::Register("Drag", &FaceStampDrag::Drag);
    engine::MessageTable::Register("Pinch", &FaceStampDrag::Pinch);
    engine::MessageTable::Register("Twist", &FaceStampDrag::Twist);
    engine::MessageTable::Register("DragEnded", &FaceStampDrag::DragEnded);
    engine::MessageTable::Register("GestureEnded", &FaceStampDrag::GestureEnded);
    engine::MessageTable::Register("Tap", &TFButtonMessage::Tap);
}

} // namespace Dolbo
