// UIButtonMessage: the click-message component: when its trigger happens on the button (by
// default a click, the interface camera's "OnClick") it sends the operation `functionName` to
// `target` (the button's own object when unset; to it and its children with includeChildren),
// with the button's object as the value, not requiring a receiver. An empty name or a disabled
// component sends nothing. Send() does the same for a caller that recognises its own taps.
#pragma once

#include "games/kit/sprite_ui/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <ostream>
#include <string>

namespace GamesKit {

enum class UIButtonTrigger { OnClick, OnPress, OnRelease };
GAMES_KIT_SPRITE_UI_API const char* ToString(UIButtonTrigger trigger);
inline void PrintTo(UIButtonTrigger v, std::ostream* os) { *os << ToString(v); }

class GAMES_KIT_SPRITE_UI_API UIButtonMessage : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> target;
    std::string functionName;
    UIButtonTrigger trigger = UIButtonTrigger::OnClick;
    bool includeChildren = false;

    // Sends the message now (when enabled and named); true when it was sent.
    bool Send();

    static void RegisterMessages();

private:
    void OnClick();
    void OnPress(bool isPressed);
};

} // namespace GamesKit
