// The menu strips' buttons as they stand until the real menus come: a sticker icon (StampDrag), a
// face-part icon (FaceStampDrag) and a button that names an operation of the editor controller
// (TFButtonMessage). The gesture router sends them "Tap", "DragStarted", "LongPress", "Drag",
// "Pinch", "Twist", "DragEnded" and "GestureEnded"; the sticker icon hands the gesture to the
// current stamp, the face-part icon checks the face-part limit and hands it to the face part it
// took out. Neither jumps, flips or pops yet.
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/editor/TFEvents.h"

#include "engine/core/Component.h"

#include <string>

namespace Dolbo {

class UserInteraction;

// On a sticker button "StampButton_<n>" whose child "StampImage_<n>" is its icon.
class GAMES_CHARACTER_MAKER_API StampDrag : public engine::Component {
public:
    engine::Ref<UserInteraction> userInteraction; // "UI" when not set
    bool iconIsHidden = false;

    void Start() override;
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
    void TakeOut(const TFEvent& e);
    void ShowIcon(bool shown);
};

// On a face-part button named after its part ("Eye_3"); its child "Background" is its icon.
class GAMES_CHARACTER_MAKER_API FaceStampDrag : public engine::Component {
public:
    engine::Ref<UserInteraction> userInteraction;
    engine::Ref<engine::GameObject> faceStamp; // the face part being placed, none when refused

    void Start() override;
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
