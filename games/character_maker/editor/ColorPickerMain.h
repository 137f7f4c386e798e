// The paint menu's colour picker: a strip of arms "ColorArm_<n>", each holding colour buttons
// "ColorPickerButton_<k>" whose child "Background" carries the colour as its tint, inside the
// clipped, draggable panel "Panel_DraggableColorPicker" of "Panel_ColorPicker" (its scroll view,
// TFScrollView.h). A tap or a long press on a button gives its colour to every body part's brush
// (UserInteraction::SetColorFromPaletteA) and hangs a check mark on it: the white one on a very
// dark colour, the black one otherwise. Each time the editor switches into the paint menu or a
// zoomed view the strip scrolls so that the chosen arm is in view.
//
// One picker per scene: its state is static, kept across scene loads within a visit and put back
// by the game's static reset (CleanStaticVariables).
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/editor/TFEvents.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <array>
#include <string>

namespace Dolbo {

class UserInteraction;

// On each colour button.
class GAMES_CHARACTER_MAKER_API ColorPicker : public engine::Component {
public:
    void Tap(TFTapEvent e);
    void LongPress(TFLongPressEvent e);
};

// On each arm: lays the arm out along the strip as it wakes.
class GAMES_CHARACTER_MAKER_API ColorPickerArmPositioning : public engine::Component {
public:
    // Local x of arm n whose "Background" is `backgroundWidth` wide, on a screen `screenWidth` wide
    // (interface units).
    static float ArmX(float backgroundWidth, int n, float screenWidth);
    void Awake() override;
};

// On the picker (the draggable panel's object).
class GAMES_CHARACTER_MAKER_API ColorPickerMain : public engine::Component {
public:
    static constexpr int kShadows = 3;
    static constexpr float kArmStep = 230.0f; // interface units per arm the centring assumes
    // The check mark's size once it has popped in, and its place from the button's lower left.
    static constexpr float kCheckScale = 280.0f;
    static inline const engine::Vector2 kCheckInset{55.0f, 50.0f};

    static engine::Ref<engine::GameObject> selectedColorObj;
    static std::array<engine::Ref<engine::GameObject>, kShadows> colorShadow;
    static std::array<engine::Vector3, kShadows> orgScale;
    static int oldShadowId;
    static engine::Ref<engine::GameObject> myTrans;
    static engine::Ref<UserInteraction> userInteractionScript;
    static int selectedArm;
    static float orgClippingCenterX;
    static engine::Ref<engine::GameObject> panelColorPicker;
    static engine::Ref<engine::GameObject> checkMarkBlack, checkMarkWhite;

    // The number after the first "_" of a name ("ColorArm_6": 6); -1 when there is none.
    static int NumberAfterFirstUnderscore(const std::string& name);
    // Whether a colour takes the white check mark (red + green + blue below 0.2).
    static bool TakesWhiteCheck(const engine::Color& c);
    // The clip centre that brings arm `arm` into view (interface units, screen in pixels).
    static float CentredClipX(int arm, int screenWidth, int screenHeight, float orgClippingCenterX);

    // The choice of a colour button.
    static void SelectColor(const engine::Ref<engine::GameObject>& selection);
    // Scrolls the strip so that the chosen arm is in view.
    static void CenterSelectedColor();
    static void CleanStaticVariables();

    void Awake() override;

private:
    void StartChoice();
    static void Choose(const engine::Ref<engine::GameObject>& selection, bool fade);
    static void FadeInCheckMark(const engine::Ref<engine::GameObject>& mark, bool fade);
};

// Registers the buttons' operations by name.
GAMES_CHARACTER_MAKER_API void RegisterColorPicker();

} // namespace Dolbo
