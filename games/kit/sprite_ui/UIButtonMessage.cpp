// The click-message component: a named operation sent to a target on the button's trigger.
#include "games/kit/sprite_ui/UIButtonMessage.h"

#include "engine/core/MessageTable.h"

namespace GamesKit {

// Passes a button's click, press or release on as a message of another name. RegisterMessages ties
// the incoming names to the private handlers, which compare the event with the trigger and call
// Send when it matches.
const char* ToString(UIButtonTrigger trigger) {
    switch (trigger) {
    case UIButtonTrigger::OnClick: return "OnClick";
    case UIButtonTrigger::OnPress: return "OnPress";
    case UIButtonTrigger::OnRelease: return "OnRelease";
    }
    return "?";
}

void UIButtonMessage::RegisterMessages() {
    engine::MessageTable::Register("OnClick", &UIButtonMessage::OnClick);
    engine::MessageTable::Register("OnPress", &UIButtonMessage::OnPress);
}

bool UIButtonMessage::Send() {
    if (!isActiveAndEnabled() || functionName.empty()) return false;
    auto self = gameObject();
    auto to = target.Lock();
    // A target that has been destroyed locks to null just as an unset one does, so the message
    // then goes to the button's own object.
    if (!to) to = self;
    if (!to) return false;
    const std::any value = self;
    if (includeChildren)
        engine::BroadcastMessage(*to, functionName, value, engine::SendMessageOptions::DontRequireReceiver);
    else engine::SendMessage(*to, functionName, value, engine::SendMessageOptions::DontRequireReceiver);
    // True says the message went out, not that anything answered it.
    return true;
}

void UIButtonMessage::OnClick() {
    if (trigger == UIButtonTrigger::OnClick) Send();
}

void UIButtonMessage::OnPress(bool isPressed) {
    // Press and release arrive as the same message, told apart by isPressed.
    if ((isPressed && trigger == UIButtonTrigger::OnPress) || (!isPressed && trigger == UIButtonTrigger::OnRelease))
        Send();
}

} // namespace GamesKit
