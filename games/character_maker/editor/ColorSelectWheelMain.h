// The stamp menu's colour wheel: 20 arms "Button_WheelArm_<n>" (n 0 to 19), each on a pivot (its
// parent) that turns about the screen axis around the wheel's centre, with a colour button
// "WheelButton_<k>" at its end whose child "Background" carries the colour. The arms stand on a
// circle of 600 degrees of which 360 show: a window of 240 degrees starting at the wheel's turn
// `rotation` is folded away (those arms point straight up, angle 90), the others stand 30 degrees
// apart. Open fans the arms out from their rest angles, Close folds them back, a vertical drag on
// an arm or a button spins the wheel (with ticks that rise in pitch with the speed), and a tap on
// a button makes its colour the stickers' colour (UserInteraction::SetColorFromPaletteB). The
// arms move at the physics steps; a movement counts its arms and ends with the 20th. A movement
// the panel's deactivation cuts short ends at once, with each arm at its end angle, so that the
// wheel never stays busy.
//
// One wheel per scene: its shared state is static, kept across scene loads within a visit and put
// back by the game's static reset (CleanStaticVariables).
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/editor/TFEvents.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Dolbo {

class UserInteraction;

class GAMES_CHARACTER_MAKER_API ColorSelectWheelMain : public engine::Component {
public:
    static constexpr int kArms = 20;
    static constexpr float kCircle = 600.0f;       // degrees of the wheel's circle
    static constexpr float kFoldedWindow = 240.0f; // of which these are folded
    static constexpr float kFoldedAngle = 90.0f;
    static constexpr float kStartRotation = 180.0f;

    static float rotateSpeed;
    static float rotation;
    static bool isOpening, isClosing, isOpen;
    static int armsDone;
    static int selectedArm;
    static engine::Ref<UserInteraction> userInteraction;
    static engine::Ref<engine::AudioClip> palettebOpenClip, palettebCloseClip;

    std::vector<engine::Ref<engine::AudioClip>> palettebRotateClips;
    engine::Ref<engine::AudioClip> openClip, closeClip;
    float slowForce = 0.12f;
    float soundTime = 0.0f;

    // `rotation` wrapped into [0, 600) by a true modulo (any turn, however far out).
    static float WrapRotation(float rotation);
    // The turn that stands arm `arm` at the pivot angle 270 once open.
    static float OpenRotation(int arm);
    // One frame of a spin: the turn and the speed after it (a speed of 0.3 or less stops).
    struct Spin {
        float rotation, speed;
    };
    static Spin StepSpin(float rotation, float speed, float slowForce);
    // The tick's pitch at a speed (raised to 0.8 when lower).
    static float TickPitch(float speed);
    // The number in the third "_"-separated piece of a name ("Button_WheelArm_15": 15); -1 when
    // there is none.
    static int ThirdPieceNumber(const std::string& name);

    static void Open();
    static void Close();
    static void SelectColor(const engine::Ref<engine::GameObject>& selection);
    static void ArmDone();
    // Sets the spin from a drag's vertical movement since its previous event.
    static void SpinFromDrag(const TFDragEvent& e);
    static void CleanStaticVariables();

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    static void PlayClip(const engine::Ref<engine::AudioClip>& clip);
    void PlayTick();
    static void EndMovementAtOnce();
};

class GAMES_CHARACTER_MAKER_API ColorSelectWheelArm : public engine::Component {
public:
    int armNumber = 0;
    engine::Ref<engine::Transform> pivot;
    float pivotOrgRot = 0.0f;
    float offset = 0.0f, stopMin = 0.0f;
    bool doneOpening = false, doneClosing = false, hidden = false;

    // Whether an arm whose window starts at `stopMin` is folded at a turn.
    static bool IsHidden(float stopMin, float rotation);
    // The pivot angle of arm n at a turn (90 when folded).
    static float AngleFor(int n, float rotation);
    // One physics step towards a target angle, at most `maxStep` degrees, raw angles compared.
    static float StepTowards(float angle, float target, float maxStep);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Drag(TFDragEvent e);

    // The pivot's angle about the screen axis, degrees in [0, 360).
    float PivotAngle() const;
    void SetPivotAngle(float degrees);
    // Where this arm's opening ends, in [0, 360).
    float OpenTarget() const;

private:
    float m_Angle = 0.0f;
};

class GAMES_CHARACTER_MAKER_API ColorSelectWheelButton : public engine::Component {
public:
    engine::Ref<UserInteraction> userInteractionScript;
    engine::Ref<engine::Transform> myTrans;
    int armNumber = 0;

    void Awake() override;
    void Start() override;
    void Tap(TFTapEvent e);
    void LongPress(TFLongPressEvent e);
    void Drag(TFDragEvent e);
};

// Registers the wheel's operations by name.
GAMES_CHARACTER_MAKER_API void RegisterColorSelectWheel();

} // namespace Dolbo
