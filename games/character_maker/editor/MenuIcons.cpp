// The menu strips' stand-in buttons (see the header).
#include "games/character_maker/editor/MenuIcons.h"

#include "games/character_maker/editor/UserInteraction.h"

#include "games/kit/sprite_ui/UISprite.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Transform.h"

namespace Dolbo {

namespace {
engine::Ref<UserInteraction> EditorController() {
    auto ui = engine::GameObject::Find("UI");
    return ui ? ui->GetComponent<UserInteraction>() : nullptr;
}

void PassOn(const engine::Ref<engine::GameObject>& to, std::string_view message, const std::any& value = {}) {
    if (to) engine::SendMessage(*to, message, value, engine::SendMessageOptions::DontRequireReceiver);
}

void SetIconAlpha(engine::GameObject& button, const std::string& child, float alpha) {
    auto icon = button.transform()->Find(child);
    auto sprite = icon ? icon->GetComponent<GamesKit::UISprite>() : nullptr;
    if (sprite) sprite->SetAlpha(alpha);
}
} // namespace

// ---- StampDrag ---------------------------------------------------------------------------------

void StampDrag::Start() {
    if (!userInteraction) userInteraction = EditorController();
}

std::string StampDrag::StampName() const {
    const std::string& name = gameObject()->name();
    size_t underscore = name.rfind('_');
    return "Stamp" + (underscore == std::string::npos ? std::string() : name.substr(underscore + 1));
}

void StampDrag::ShowIcon(bool shown) {
    std::string icon = gameObject()->name();
    if (size_t at = icon.find("Button"); at != std::string::npos) icon.replace(at, 6, "Image");
    SetIconAlpha(*gameObject(), icon, shown ? 1.0f : 0.0f);
    iconIsHidden = !shown;
}

void StampDrag::TakeOut(const TFEvent& e) {
    if (!userInteraction || !userInteraction->currentStamp) return;
    auto& stamp = *userInteraction->currentStamp;
    if (userInteraction->hooks.setStampColor)
        userInteraction->hooks.setStampColor(stamp, userInteraction->currentPaletteBColor);
    ShowIcon(false);
    if (userInteraction->hooks.startStampDrag)
        userInteraction->hooks.startStampDrag(stamp, StampName(), e.gesture.position);
}

void StampDrag::DragStarted(TFDragEvent e) { TakeOut(e); }

void StampDrag::LongPress(TFLongPressEvent e) {
    TakeOut(e);
    if (userInteraction) PassOn(userInteraction->currentStamp, "LongPress", e);
}

void StampDrag::Drag(TFDragEvent e) {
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
    userInteraction->DisablePreviousStamp();
    PassOn(userInteraction->currentStamp, "GestureEnded");
    if (iconIsHidden) ShowIcon(true);
}

// ---- FaceStampDrag -----------------------------------------------------------------------------

void FaceStampDrag::Start() {
    if (!userInteraction) userInteraction = EditorController();
}

bool FaceStampDrag::TakeOut(const TFEvent& e) {
    faceStamp = nullptr;
    if (!userInteraction || !e.item) return false;
    const std::string& name = e.item->name();
    if (userInteraction->CheckMaxFaceparts(name)) return false; // the face holds as many as it may
    if (userInteraction->hooks.startFacePartDrag)
        faceStamp = userInteraction->hooks.startFacePartDrag(name, e.gesture.position);
    if (!faceStamp) return false;
    userInteraction->PlayClip(userInteraction->facepartTakeClip);
    SetIconAlpha(*gameObject(), "Background", 0.0f);
    return true;
}

void FaceStampDrag::DragStarted(TFDragEvent e) { TakeOut(e); }

void FaceStampDrag::LongPress(TFLongPressEvent e) {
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
    faceStamp = nullptr;
}

// ---- TFButtonMessage ---------------------------------------------------------------------------

void TFButtonMessage::Tap(TFTapEvent) {
    if (!enabled() || functionName.empty()) return;
    auto to = target ? target : engine::GameObject::Find("UI");
    if (to) engine::SendMessage(*to, functionName, gameObject(), engine::SendMessageOptions::DontRequireReceiver);
}

void RegisterMenuIcons() {
    engine::MessageTable::Register("DragStarted", &StampDrag::DragStarted);
    engine::MessageTable::Register("LongPress", &StampDrag::LongPress);
    engine::MessageTable::Register("Drag", &StampDrag::Drag);
    engine::MessageTable::Register("Pinch", &StampDrag::Pinch);
    engine::MessageTable::Register("Twist", &StampDrag::Twist);
    engine::MessageTable::Register("DragEnded", &StampDrag::DragEnded);
    engine::MessageTable::Register("GestureEnded", &StampDrag::GestureEnded);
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
