// The base of the workshop's machine characters. Its fields are what the on-screen controls write
// and the characters read each frame (drive stick, steering and height wheels, colour, buttons);
// its virtual operations are the selection and input hooks the touch layer and the controls call.
// The base moves nothing: each character reads the control state in its own Update.
#pragma once

#include "games/inventions/Export.h"

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/CharacterController.h"

#include <functional>
#include <string>
#include <vector>

namespace Tinkra::Scripts::Characters {

// A direction relative to the model's facing, for characters that move on the block grid.
enum class CharacterDirection : int { forward = 0, right = 1, back = 2, left = 3 };

class GAMES_INVENTIONS_API Character : public engine::Component {
public:
    // Set when the character starts: the capsule mover on this object, the animator on the model.
    engine::Ref<engine::CharacterController> characterController;
    engine::Ref<engine::Animator> animator;
    // Drive input from the ball control (finger pixels per frame, smoothed) or the joystick.
    engine::Vector2 ballRotationSpeed{0.0f};
    // Shown while the character is selected.
    engine::Ref<engine::GameObject> characterIndicator;
    // The control set the touch layer builds for this character.
    int toolSet = 0;
    // The visible model; its yaw is the facing for the grid operations.
    engine::Ref<engine::GameObject> characterModel;
    // Steering wheel: 0 straight, 1 turned one way beyond 10 degrees, 2 the other way.
    int wheelDirection = 0;
    // Signed degrees from the steering wheel, or the stick angle in radians from the joystick.
    float wheelAngle = 0.0f;
    // Height asked for with the height wheel, in blocks (0 to maxHeight, a little overshoot while dragging).
    float height = 0.0f;
    int maxHeight = 0;
    bool draggingScrollWheel = false;
    // True while no ball control is on screen: rolling characters let their drive die away.
    bool isIdling = false;
    // Colour index chosen on the colour wheel control.
    int blockColor = 0;
    // Every character of the scene, this one included, in the touch layer's order.
    std::vector<engine::Ref<Character>> allCharacters;
    // Pick and overlap box; users centre it themselves, only the extents count.
    engine::Bounds bounds;
    bool isActive = false;
    // Top of the character in world units.
    float headHeight = 3.0f;
    // The music track switched to when the character is selected.
    int musicTrack = 0;

    // Selection and input hooks, in the order of their slots.
    virtual bool SwitchValue();
    virtual void willDeactivateCharacter();
    virtual void didDeactivacteCharacter();
    virtual void willBecomeActive();
    // The camera's follow target.
    virtual engine::Ref<engine::GameObject> followObject();
    virtual void Turn(bool right);
    virtual bool canTurn();
    virtual void ButtonPressed(bool pressed);
    virtual void SecondButtonPressed(bool pressed, bool buttonIsDisabled);
    virtual void Action();
    virtual void ToggleSwitch(bool active);
    virtual float HeadHeight();

    // Every character calls this first thing when it starts.
    void Initialize();
    void TryTurn(bool right);
    // The name hash of the animator's current state on layer 0 (0 without an animator).
    int currentAnimationIndex() const;
    // The unit vector in the ground plane of the model's facing turned by the direction's angle.
    engine::Vector3 directionVector(CharacterDirection d) const;
    engine::Vector3 gridPositionRelativeToCharacter(CharacterDirection d) const;
    static float angleForDirection(CharacterDirection d);
    // Once per frame until the animator reaches the state, then sets the boolean parameter.
    engine::Routine SetBooleanWhenReachedState(int animationStateIndex, std::string name, bool value);

    // Makes next the selected character in place of current (null when none), calling the hooks in
    // the order the characters rely on; buildControls builds next's control set between them.
    // Selecting the selected character again calls no hook. The caller then raises its
    // changed-character event and points the camera at next.followObject().
    static void ReplaceSelection(Character* current, Character& next,
                                 const std::function<void(Character&)>& buildControls);

    void OnDestroy() override;
};

} // namespace Tinkra::Scripts::Characters
