// The ball: each frame while selected it turns the drive input by the camera's yaw, moves the
// capsule, spins the ball, paints the ground cell it enters, trails the rider and sounds its roll.
#include "games/inventions/characters/BallCharacter.h"

#include "games/inventions/characters/CharacterModels.h"
#include "games/inventions/characters/internal/ScopedAsset.h"

#include "games/inventions/kit/AudioManager.h"
#include "games/inventions/voxels/World.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace Tinkra::Scripts::Characters {

using engine::Vector3;
using engine::Mathf::Lerp;

namespace {

constexpr const char* kPaintingClip = "Audio/ballPainting.aif";
constexpr const char* kRollingClip = "Audio/ballRolling.aif";

// Scales v by 1 - t with t held to 0..1, so a long frame can bring v to zero but never reverse it.
Vector3 LerpToZero(const Vector3& v, float t) { return v * (1.0f - engine::Mathf::Clamp01(t)); }

// The unit vector along v, or zero when v is (nearly) zero.
Vector3 NormalizedOrZero(const Vector3& v) {
    // The floor of 1e-5 avoids dividing by a length near zero, as when the trailing point sits on
    // the ball.
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : Vector3(0.0f);
}

void SetEmissionRate(const engine::Ref<engine::ParticleSystem>& system, float rate) {
    if (system) system->emission().rateOverTime = engine::MinMaxCurve(rate);
}

engine::Ref<engine::AudioClip> PaintingClip() { return internal::LoadScopedAsset<engine::AudioClip>(kPaintingClip); }

// The rider calm at rest and balancing as the ball rolls, blended by the ball's speed.
engine::Ref<engine::AnimatorController> RiderController(const engine::Ref<engine::GameObject>& rider) {
    auto controller = engine::MakeRef<engine::AnimatorController>();
    controller->parameters().push_back({"Speed", engine::AnimatorControllerParameterType::Float});
    if (auto clips = rider->GetComponent<engine::Animation>()) {
        // A clip the model lacks is left out of the controller without a warning.
        for (const char* name : {"Idle", "Roll"})
            if (auto clip = clips->GetClip(name)) controller->AddClip(clip);
    }
    engine::AnimatorLayerDefinition layer;
    layer.name = "Base Layer";
    layer.defaultState = "Ride";
    engine::AnimatorStateDefinition ride;
    ride.name = "Ride";
    ride.blendParameter = "Speed";
    // The blend follows Speed: 0 is all Idle, 0.3 is all Roll, and 0.15 mixes the two evenly.
    // SpinBall and SlowDown feed the parameter.
    ride.blendChildren = {{"Idle", 0.0f}, {"Roll", 0.3f}};
    layer.states.push_back(ride);
    controller->layers().push_back(layer);
    return controller;
}

} // namespace

engine::Ref<BallCharacter> BallCharacter::Build(const engine::Ref<engine::Transform>& parent) {
    auto root = engine::GameObject::Create(kObjectName);
    if (parent) root->transform()->SetParent(parent, false);
    // A sphere of the ball's size, standing on the ground at the object's origin.
    auto mover = root->AddComponent<engine::CharacterController>();
    mover->SetRadius(0.75f);
    mover->SetHeight(1.5f);
    mover->SetCenter({0.0f, 0.75f, 0.0f});
    auto sound = root->AddComponent<engine::AudioSource>();
    sound->SetLoop(true);
    sound->SetPlayOnAwake(false);
    // Rolling until the paint switch is flipped, which gives the painting loop.
    if (auto clip = internal::LoadScopedAsset<engine::AudioClip>(kRollingClip)) sound->SetClip(clip);

    // Raised by the capsule's radius, so that the model's centre meets the capsule's centre and
    // the ball spins in place.
    auto furry = InstantiateCharacterModel("FurBall");
    furry->transform()->SetParent(root->transform(), false);
    furry->transform()->SetLocalPosition({0.0f, 0.75f, 0.0f});
    auto rider = InstantiateCharacterModel("BallRider");
    // The rider hangs from the root and not from the ball model, so the spin does not carry it
    // round; Update turns it separately.
    rider->transform()->SetParent(root->transform(), false);
    rider->transform()->SetLocalPosition({0.0f, 1.45f, 0.0f});
    rider->transform()->SetLocalScale(engine::Vector3(1.3f));
    rider->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(RiderController(rider));

    auto spray = engine::GameObject::Create("Splatter");
    spray->transform()->SetParent(root->transform(), false);
    spray->transform()->SetLocalPosition({0.0f, 0.1f, 0.0f});
    auto particles = spray->AddComponent<engine::ParticleSystem>();
    auto& main = particles->main();
    main.startLifetime = engine::MinMaxCurve(0.5f, 0.9f);
    main.startSpeed = engine::MinMaxCurve(1.5f, 3.0f);
    main.startSize = engine::MinMaxCurve(0.08f, 0.18f);
    main.gravityModifier = engine::MinMaxCurve(0.6f);
    // Drops are simulated in world space, so they stay where they were sprayed while the ball
    // rolls on.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // No spray at first; Update sets the rate each frame from the paint switch and the ball's
    // velocity.
    particles->emission().rateOverTime = engine::MinMaxCurve(0.0f);
    particles->shape().angle = 40.0f;
    particles->shape().radius = 0.5f;

    auto ballCharacter = root->AddComponent<BallCharacter>();
    ballCharacter->toolSet = 5;
    // One model fills two roles: SpinBall rotates it as ball, and ToggleSwitch plays its fur clips
    // as furBall.
    ballCharacter->ball = furry;
    ballCharacter->furBall = furry;
    ballCharacter->character = rider;
    ballCharacter->characterModel = rider;
    ballCharacter->splatter = particles;
    return ballCharacter;
}

void BallCharacter::PlayEffect(const std::string& clipName, float pitch) { AudioManager::Play(clipName, pitch); }

engine::Ref<engine::AudioSource> BallCharacter::audioSource() const { return GetComponent<engine::AudioSource>(); }

bool BallCharacter::SwitchValue() { return isPainting; }

void BallCharacter::ToggleSwitch(bool active) {
    // Update reads this flag each frame: it slows the drive, paints the cells and feeds the spray.
    isPainting = active;
    if (furBall) {
        if (auto fur = furBall->GetComponent<engine::Animation>()) fur->Play(active ? "FurBallOn" : "FurBallOff");
    }
    if (auto source = audioSource()) {
        if (auto clip = PaintingClip()) source->SetClip(clip);
    }
}

// Update returns at once for a ball that is not active, so the spray and the sound it drives must
// be stopped here or they would carry on.
void BallCharacter::willDeactivateCharacter() {
    Character::willDeactivateCharacter();
    speed = 0.0f;
    SetEmissionRate(splatter, 0.0f);
    if (auto source = audioSource()) source->Stop();
}

// The rider may still be leaning and Update no longer turns it, so a coroutine brings it upright.
void BallCharacter::didDeactivacteCharacter() { StartCoroutine(SlowDown()); }

void BallCharacter::Start() {
    Initialize();
    if (character) rubberBandPosition = character->transform()->position();
    bounds.center = Vector3(0.0f, 1.5f, 0.0f);
    // Extents are half sizes. BlockCharacter2::PlanStep adds them to its own: 0.75 + 0.475 =
    // 1.225, so a carrier refuses a cell closer than that to the ball on both x and z.
    bounds.extents = Vector3(0.75f, 1.5f, 0.75f);
}

void BallCharacter::Update() {
    if (!isActive) return;
    const float dt = engine::Time::deltaTime();
    // Fades the drive by a share of itself: at 60 frames a second each frame keeps about 93%. The
    // clamp stops a frame longer than a quarter second from reversing it.
    if (isIdling) ballRotationSpeed *= 1.0f - engine::Mathf::Clamp01(4.0f * dt);

    // The drive, slower while painting, turned so that up the screen rolls away from the viewer.
    Vector3 v(0.9f * ballRotationSpeed.x, 0.0f, 0.9f * ballRotationSpeed.y);
    // At 60 frames a second this takes about 3% off the drive, a factor of 1 - 2/60.
    if (isPainting) v = LerpToZero(v, 2.0f * dt);
    // Only the camera's yaw is used, so its pitch does not shorten the drive. Without a main
    // camera the drive stays on the world axes.
    if (auto camera = engine::Camera::main())
        v = engine::Quat::AngleAxis(camera->transform()->eulerAngles().y, engine::Vec3::up) * v;
    v.y = 0.0f;
    v *= engine::Time::smoothDeltaTime();
    // Caps the ball at 10 units a second, about 0.167 units in a frame of 1/60 s. The step itself
    // uses the smoothed frame time, the cap the real one. With the 0.9 factor and painting off, a
    // drive above about 11.1 reaches it.
    const float limit = 10.0f * dt;
    if (glm::length(v) > limit) v = glm::normalize(v) * limit;

    const auto t = transform();
    const Vector3 before = t->position();
    // The vertical part cancels the current height, so each move aims for y = 0 whatever height
    // the ball had.
    if (characterController) characterController->Move(Vector3(v.x, -before.y, v.z));
    else t->SetPosition(before + Vector3(v.x, -before.y, v.z));
    const Vector3 position = t->position();
    // Measured from the position reached and not from v, since the controller may stop the ball
    // short at an obstacle. FixedUpdate uses it to look ahead.
    m = position - before;

    // Must follow the move, because the spin is taken from the controller's velocity.
    SpinBall(dt);
    if (isPainting) {
        PaintGround();
        // Three drops a second for each unit of speed: 30 a second at 10 units a second, none when
        // standing.
        SetEmissionRate(splatter, characterController ? 3.0f * glm::length(characterController->velocity()) : 0.0f);
    } else {
        SetEmissionRate(splatter, 0.0f);
    }

    // The trailing point, and the rider facing away from it, leaning with the speed.
    Vector3 d = NormalizedOrZero(rubberBandPosition - position);
    // Pulls the point toward a spot 0.9 units from the ball on the side where it already lies. At
    // 60 frames a second the weight is 0.5, so half the gap closes each frame.
    rubberBandPosition = glm::mix(rubberBandPosition, position + 0.9f * d, engine::Mathf::Clamp01(30.0f * dt));
    if (character) {
        d = NormalizedOrZero(rubberBandPosition - position);
        // Turns the direction to the trailing point into a yaw facing the other way. Rolling
        // toward +z leaves the point at (0, 0, -1): atan2 gives -90 degrees, and 90 - 90 = 0 faces
        // +z.
        const float yaw = -std::atan2(d.z, d.x) * engine::Mathf::Rad2Deg - 90.0f;
        // The lean is 20 degrees at a speed of 1. SlowDown later reads it back from this rotation.
        character->transform()->SetRotation(engine::Quat::Euler(speed * 20.0f, yaw, 0.0f));
    }

    soundSpeed = dt > 0.0f ? glm::length(position - lastPosition) / dt : 0.0f;
    lastPosition = position;
    if (auto source = audioSource()) {
        // The loop runs only above 1 unit a second, where its volume starts from zero, so it fades
        // in without a jump.
        if (soundSpeed > 1.0f) {
            if (!source->isPlaying()) source->Play();
            // Pitch climbs from 0.91 at speed 1 to its ceiling of 1.0 at speed 10.
            source->SetPitch(0.9f + std::min(0.01f * soundSpeed, 0.1f));
            // Volume grows by 0.1 for each unit of speed above 1: 0.4 at speed 5, and full from 11
            // upward.
            source->SetVolume(std::min(1.0f, 0.1f * (soundSpeed - 1.0f)));
        } else if (source->isPlaying()) {
            source->Stop();
        }
    }
    collisionSoundTimer += dt;
}

void BallCharacter::SpinBall(float t) {
    const Vector3 w = characterController ? characterController->velocity() : Vector3(0.0f);
    // Sixty degrees of turn for each unit travelled. Motion along z turns the ball about the right
    // axis, motion along x about the back axis.
    const float a = 60.0f * t * w.z;
    const float g = 60.0f * t * w.x;
    if (ball) {
        const auto bt = ball->transform();
        // The new turns are multiplied on the left, so they act about the world's axes however far
        // the ball has already rolled.
        bt->SetRotation(engine::Quat::AngleAxis(a, engine::Vec3::right) *
                        engine::Quat::AngleAxis(g, engine::Vec3::back) * bt->rotation());
    }
    // Keeps 85% of the old value each frame, which smooths jerks in the velocity. With the roll at
    // its ceiling the value settles at 0.99, since 0.1485 / (1 - 0.85) = 0.99.
    speed = 0.85f * speed + 0.15f * 0.99f * std::min(1.0f, 0.2f * glm::length(Vector3(g, t * w.y, a)));
    if (animator) animator->SetFloat("Speed", speed);
}

void BallCharacter::PaintGround() {
    const Vector3 position = transform()->position();
    const int x = engine::Mathf::RoundToInt(position.x);
    const int z = engine::Mathf::RoundToInt(position.z);
    // Paints once on entering a cell, not on every frame spent in it. Cells are centred on whole
    // numbers: x = 2.4 belongs to cell 2, x = 2.6 to cell 3.
    if (x == lastX && z == lastZ) return;
    const auto world = Map::World::Instance();
    world->paintGroundAtPosition(position, world->currentColor() + 1);
    lastX = x;
    lastZ = z;
    // The splash sounds only below 3 units a second, at a random pitch so that repeats differ.
    if (soundSpeed < 3.0f) PlayEffect("ballSplash", engine::Random::Range(0.8f, 1.1f));
}

void BallCharacter::FixedUpdate() {
    if (!isActive) return;
    // Adds the last frame's displacement, so the block colliders are updated for where the ball is
    // about to be.
    Map::World::Instance()->UpdateCollidersForPosition(transform()->position() + m);
}

void BallCharacter::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    engine::GameObject* other = hit.gameObject();
    // A bump counts only against a block collider, at a smoothed speed above 0.5 and with the
    // timer past 1 second. This keeps a ball pressed against a wall from sounding on every
    // contact.
    if (!other || !other->CompareTag("BlockCollider") || speed <= 0.5f || collisionSoundTimer <= 1.0f) return;
    if (!Map::World::Instance()->hasBlockAtPosition(other->transformPtr()->position(), 1)) return;
    // Restarting at a random point up to 0.5 makes the next bump wait between 0.5 and 1 second.
    collisionSoundTimer = engine::Random::Range(0.0f, 0.5f);
    PlayEffect("ballCollided", 1.0f);
}

engine::Routine BallCharacter::SlowDown() {
    auto rider = character ? character->transform() : nullptr;
    // The lean is kept in a local and faded there, so the fade does not depend on angles read back
    // from the rotation.
    float lean = rider ? engine::Mathf::Repeat(rider->eulerAngles().x, 360.0f) : 0.0f;
    for (;;) {
        const float riderX = rider ? engine::Mathf::Repeat(rider->eulerAngles().x, 360.0f) : 0.0f;
        // Ends when both the speed is gone and the rider is within 1 degree of upright. From a
        // lean of 19.8 degrees the fade takes about 1.5 seconds.
        if (!(speed > 0.0f) && riderX <= 1.0f) co_return;
        const float dt = engine::Time::deltaTime();
        if (rider) rider->SetRotation(engine::Quat::Euler(lean, rider->eulerAngles().y, 0.0f));
        lean = Lerp(lean, 0.0f, 2.0f * dt);
        speed = Lerp(speed, 0.0f, 2.0f * dt);
        // The decay only nears zero: call a speed no one can see at rest, so that the routine ends.
        if (speed < 1e-4f) speed = 0.0f;
        if (animator) animator->SetFloat("Speed", speed);
        co_await engine::WaitForEndOfFrame();
        // A ball selected again is turned by Update, so the routine gives way at once.
        if (isActive) co_return;
    }
}

} // namespace Tinkra::Scripts::Characters
