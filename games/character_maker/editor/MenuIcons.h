// The menu strips' buttons: a sticker icon (StampDrag), a face-part icon (FaceStampDrag) and a
// button that names an operation of the editor controller (TFButtonMessage). The gesture router
// sends them "Tap", "DragStarted", "LongPress", "Drag", "Pinch", "Twist", "DragEnded" and
// "GestureEnded". A tap makes an icon jump; a mirrorable icon flips over with it, and its facing
// (x scale -1 or +1) is the way the next sticker or face part taken from it will face. Pulled out
// (a steep drag or a long press), the sticker icon colours the current stamp, hides, hands the
// gesture to it and pops it, and comes back with a pop once the stamp is let go; the face-part
// icon checks the face-part limit, takes the part out, pops it and hands the gesture to it.
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/editor/TFEvents.h"

#include "engine/core/Component.h"

#include <string>
#include <string_view>

namespace Dolbo {

class UserInteraction;

// Whether a sticker button ("StampButton_<n>") or a face-part button ("Eye_3") is mirrorable.
GAMES_CHARACTER_MAKER_API bool IsMirrorableStamp(std::string_view buttonName);
GAMES_CHARACTER_MAKER_API bool IsMirrorableFacePart(std::string_view buttonName);
// The x scale an icon ends its jump on: flipped when it is mirrorable and faces right (+).
GAMES_CHARACTER_MAKER_API float JumpEndScaleX(float currentScaleX, bool mirrorable);

// On a sticker button "StampButton_<n>" whose child "StampImage_<n>" is its icon.
class GAMES_CHARACTER_MAKER_API StampDrag : public engine::Component {
public:
    engine::Ref<UserInteraction> userInteraction; // "UI" when not set
    bool iconIsHidden = false;

    void Start() override;
    // Shows the icon again once the stamp it gave is let go.
    void Update() override;
    void Tap(TFTapEvent e);
    void DragStarted(TFDragEvent e);
    void LongPress(TFLongPressEvent e);
    void Drag(TFDragEvent e);
    void Pinch(TFPinchEvent e);
    void Twist(TFTwistEvent e);
    void DragEnded();
    void GestureEnded();
    // "Stamp" followed by the number after the button's "_".
    std::string StampName() const;

private:
    void TakeOut(const TFEvent& e, const TFLongPressEvent* longPress);
    void ShowIcon(bool shown);
    void ReturnIconWhenLetGo();
};

// On a face-part button named after its part ("Eye_3"); its child "Background" is its icon.
class GAMES_CHARACTER_MAKER_API FaceStampDrag : public engine::Component {
public:
    engine::Ref<UserInteraction> userInteraction;
    engine::Ref<engine::GameObject> faceStamp; // the face part being placed, none when refused

    void Start() override;
    void Tap(TFTapEvent e);
    void DragStarted(TFDragEvent e);
    void LongPress(TFLongPressEvent e);
    void Drag(TFDragEvent e);
    void Pinch(TFPinchEvent e);
    void Twist(TFTwistEvent e);
    void DragEnded();
    void GestureEnded();

private:
    bool TakeOut(const TFEvent& e);
};

// A button that sends `functionName` to `target` ("UI" when not set) with its own object.
class GAMES_CHARACTER_MAKER_API TFButtonMessage : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    std::string functionName;

    void Tap(TFTapEvent e);
};

// Registers the three buttons' operations by name.
GAMES_CHARACTER_MAKER_API void RegisterMenuIcons();

} // namespace Dolbo
