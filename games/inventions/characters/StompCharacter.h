// The stomper: a springy jumper steered by a heading and a speed. The button makes it jump; pressed
// again in the air it dives down, and the dive ends on the first block it meets. It falls under
// its own gravity whether selected or not.
//
// Its controls: no control set carries the joystick whose angle the heading is read from, so it
// takes set 1 (the rolling ball and one button) and reads the heading from the ball's drive: the
// joystick's angle is the angle of the very drive vector it writes, so a drive gives the same
// heading either way. The drive's length is taken up to the joystick's rim (0.3), so that a
// finger on the ball gives the speeds the stick would.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/characters/Character.h"

namespace engine {
class Transform;
}

namespace Tinkra::Scripts::Characters {

class GAMES_INVENTIONS_API StompCharacter : public Character {
public:
    bool jumping = false;
    bool stomping = false;
    float jumpHeight = 5.0f;
    // Units per second squared.
    float gravity = 60.0f;
    // Units per second.
    float stompSpeed = 30.0f;
    float moveSpeed = 20.0f;
    float verticalSpeed = 0.0f;

    static constexpr const char* kObjectName = "StompCharacter";
    // The longest drive the joystick reports, at its rim.
    static constexpr float kDriveRim = 0.3f;
    // The fastest fall.
    static constexpr float kFallLimit = -20.0f;

    // The stomper as the main scene holds it, under parent: the capsule, the model and the
    // indicator; tool set 1, music track 4.
    static engine::Ref<StompCharacter> Build(const engine::Ref<engine::Transform>& parent);

    void ButtonPressed(bool pressed) override;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;
};

} // namespace Tinkra::Scripts::Characters
