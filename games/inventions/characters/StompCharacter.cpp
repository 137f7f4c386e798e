// The stomper: jump and dive on the button, heading and speed each frame, the fall, the landing.
#include "games/inventions/characters/StompCharacter.h"

#include "games/inventions/characters/BlockTemplates.h"
#include "games/inventions/characters/CharacterModels.h"
#include "games/inventions/characters/internal/ModelParts.h"

#include "games/inventions/voxels/World.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace Tinkra::Scripts::Characters {

using engine::Ref;
using engine::Vector3;

Ref<StompCharacter> StompCharacter::Build(const Ref<engine::Transform>& parent) {
    auto root = engine::GameObject::Create(kObjectName);
    if (parent) root->transform()->SetParent(parent, false);
    auto mover = root->AddComponent<engine::CharacterController>();
    mover->SetRadius(0.55f);
    mover->SetHeight(1.7f);
    // Half the height of 1.7, which puts the feet at the root's origin; Update's ground check at
    // height 0 depends on that.
    mover->SetCenter({0.0f, 0.85f, 0.0f});
    auto model = InstantiateCharacterModel(kObjectName);
    model->transform()->SetParent(root->transform(), false);
    auto indicator = AddShadowAndIndicator(root);
    auto stomper = root->AddComponent<StompCharacter>();
    stomper->toolSet = 1;
    stomper->musicTrack = 4;
    stomper->headHeight = 2.0f;
    stomper->characterModel = model;
    stomper->characterIndicator = indicator;
    return stomper;
}

// Releases do nothing. The first press jumps, a press during the jump dives, and further presses
// are ignored until stomping is cleared.
void StompCharacter::ButtonPressed(bool pressed) {
    if (!pressed) return;
    if (!jumping) {
        jumping = true;
        // The take-off speed that gravity uses up exactly at jumpHeight: with 5 and 60 it is the
        // root of 600, about 24.5 units per second.
        verticalSpeed = std::sqrt(2.0f * jumpHeight * gravity);
    } else if (!stomping) {
        stomping = true;
        verticalSpeed = -stompSpeed;
    }
}

void StompCharacter::Start() { Initialize(); }

void StompCharacter::Update() {
    const float smooth = engine::Time::smoothDeltaTime();
    // The heading the joystick would give for this drive (its angle is the drive's own).
    if (glm::length(ballRotationSpeed) > 1e-4f) wheelAngle = std::atan2(ballRotationSpeed.y, ballRotationSpeed.x);

    const auto model = characterModel ? characterModel->transform() : transform();
    auto camera = engine::Camera::main();
    const float cameraYaw = camera ? camera->transform()->eulerAngles().y : 0.0f;
    // Turns the drive's angle, counted from the x axis, into a yaw relative to the camera: a drive
    // of (0, 1) is 90 degrees and gives the camera's own yaw, (1, 0) gives 90 more.
    const float goal = cameraYaw + 90.0f - wheelAngle * engine::Mathf::Rad2Deg;
    model->SetRotation(
        engine::Quat::RotateTowards(model->rotation(), engine::Quat::Euler(0.0f, goal, 0.0f), 360.0f * smooth));

    // Gravity also runs while he stands, and landing does not reset the speed; the next jump
    // simply overwrites it.
    verticalSpeed = std::max(verticalSpeed - gravity * smooth, kFallLimit);
    Vector3 forward = model->forward();
    forward = glm::length(forward) < 1e-5f ? Vector3(0.0f) : glm::normalize(forward);
    // The drive's length counts up to the rim, so the top speed is 0.3 * 20 = 6 units per second.
    // The motion follows the model's facing and not the drive, so he walks a curve while still
    // turning.
    const float s = smooth * std::min(glm::length(ballRotationSpeed), kDriveRim) * moveSpeed;
    const Vector3 motion(forward.x * s, verticalSpeed * smooth, forward.z * s);
    engine::CollisionFlags flags = engine::CollisionFlags::None;
    if (characterController) flags = characterController->Move(motion);
    else transform()->SetPosition(transform()->position() + motion);
    // The world's ground is the plane at height 0 (its block colliders are walls): a fall ends there.
    const Vector3 at = transform()->position();
    if (at.y < 0.0f) {
        transform()->SetPosition({at.x, 0.0f, at.z});
        flags |= engine::CollisionFlags::Below;
    }
    // Contact below is also reported while he merely stands or walks; asking for jumping as well
    // lets the landing clip play once per jump.
    if (engine::HasFlag(flags, engine::CollisionFlags::Below) && jumping) {
        jumping = false;
        stomping = false;
        // The springy landing of its model, when it has the clip.
        if (auto clips = characterModel ? characterModel->GetComponent<engine::Animation>() : nullptr) {
            if (clips->GetClip("Squash")) {
                clips->Rewind("Squash");
                clips->Play("Squash");
            }
        }
    }
}

void StompCharacter::FixedUpdate() {
    // Unlike the movement in Update, which runs for an unselected stomper too, the world's
    // colliders are updated only for the selected one.
    if (!isActive) return;
    if (auto* world = Map::World::Current()) {
        const auto model = characterModel ? characterModel->transform() : transform();
        world->UpdateCollidersForPosition(model->position());
    }
}

void StompCharacter::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    engine::GameObject* other = hit.gameObject();
    // Only the dive flag is cleared. If he is still in the air, jumping stays set, so another
    // press starts a new dive and not a jump.
    if (stomping && other && other->CompareTag("BlockCollider")) stomping = false;
}

} // namespace Tinkra::Scripts::Characters
