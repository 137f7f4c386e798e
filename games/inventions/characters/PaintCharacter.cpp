// The paint cannon: aiming each frame while selected, the shot, and the barrel levelling out.
#include "games/inventions/characters/PaintCharacter.h"

#include "games/inventions/characters/BlockTemplates.h"
#include "games/inventions/characters/CharacterModels.h"
#include "games/inventions/characters/internal/ModelParts.h"

#include "games/inventions/items/PaintManShot.h"
#include "games/inventions/kit/AudioManager.h"
#include "games/inventions/voxels/World.h"

#include "games/kit/scene/ScopedAsset.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace Tinkra::Scripts::Characters {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// The shot template, or (logged) a bare shot with its trail so that the cannon still paints.
Ref<GameObject> NewShot(const Vector3& at) {
    if (auto original = GamesKit::LoadScopedAsset<GameObject>(std::string(Items::PaintManShot::kTemplate) + ".prefab"))
        return VumoNavigation::SceneObjectUtil::Instantiate(original, at, engine::Quat::identity);
    engine::Debug::LogWarning(std::string("[PaintCharacter] No template ") + Items::PaintManShot::kTemplate);
    auto shot = VumoNavigation::SceneObjectUtil::CreateGameObject("PaintManShot");
    shot->transform()->SetPosition(at);
    shot->AddComponent<engine::TrailRenderer>()->SetTime(0.35f);
    // Shoot looks this component up on the returned object and starts the flight through it, so
    // the bare shot must carry one: without it the object would be made but never launched.
    shot->AddComponent<Items::PaintManShot>();
    return shot;
}

} // namespace

Ref<PaintCharacter> PaintCharacter::Build(const Ref<engine::Transform>& parent) {
    auto root = GameObject::Create(kObjectName);
    if (parent) root->transform()->SetParent(parent, false);
    auto mover = root->AddComponent<engine::CharacterController>();
    mover->SetRadius(0.7f);
    mover->SetHeight(1.8f);
    // Half the height of 1.8, so the capsule's bottom lies at the root's origin and the root's
    // position is where the cannon stands.
    mover->SetCenter({0.0f, 0.9f, 0.0f});

    auto model = InstantiateCharacterModel(kObjectName);
    model->transform()->SetParent(root->transform(), false);
    // Each call is handed the part before it, from model to turret to barrel, and the offsets
    // given add up to 1.45 up and 1.1 forward for the muzzle.
    auto turret = internal::BoneOrPivot(model, "Turret", model, {0.0f, 1.0f, 0.0f});
    auto barrel = internal::BoneOrPivot(model, "Barrel", turret, {0.0f, 0.45f, 0.0f});
    auto muzzle = internal::BoneOrPivot(model, "Muzzle", barrel, {0.0f, 0.0f, 1.1f});
    auto puff = muzzle->AddComponent<engine::ParticleSystem>();
    auto& main = puff->main();
    main.loop = false;
    main.playOnAwake = false;
    main.duration = 0.2f;
    main.startLifetime = engine::MinMaxCurve(0.25f, 0.45f);
    main.startSpeed = engine::MinMaxCurve(1.0f, 2.5f);
    main.startSize = engine::MinMaxCurve(0.15f, 0.3f);
    // Particles stay where they were emitted, so a puff does not swing along when the turret turns
    // while it is still fading.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // No steady emission, only a burst of 8 at time 0. With looping and play on awake off, the
    // system stays silent until Shoot plays it, and gives one puff per shot.
    puff->emission().rateOverTime = engine::MinMaxCurve(0.0f);
    puff->emission().bursts.push_back({0.0f, 8});
    puff->shape().angle = 25.0f;
    puff->shape().radius = 0.1f;

    // The aiming ring lies on the ground in front of the cannon; it moves in the world.
    auto aim = internal::DrawnMesh("PaintAim", "Models/selection_ring.mesh", root->transform());
    // Three units ahead is beyond kNearestAim, so PlaceAim does not have to push the mark out at
    // its starting place.
    aim->transform()->SetLocalPosition({0.0f, 0.0f, 3.0f});
    aim->transform()->SetLocalScale(Vector3(0.6f));
    auto indicator = AddShadowAndIndicator(root);

    auto painter = root->AddComponent<PaintCharacter>();
    painter->toolSet = 1;
    painter->musicTrack = 3;
    painter->headHeight = 2.2f;
    painter->characterModel = model;
    painter->characterIndicator = indicator;
    painter->rotationY = turret;
    painter->rotationX = barrel;
    painter->shotParticleSystem = muzzle;
    // Shoot asks this very object for its Animation, so it has to be the one that holds the
    // "Shoot" clip.
    painter->face = model;
    painter->aim = aim;
    return painter;
}

void PaintCharacter::PlayEffect(const std::string& clipName) { AudioManager::Play3D(clipName, gameObject()); }

void PaintCharacter::willBecomeActive() {
    Character::willBecomeActive();
    if (aim) aim->SetActive(true);
}

void PaintCharacter::willDeactivateCharacter() {
    Character::willDeactivateCharacter();
    if (aim) aim->SetActive(false);
    // Update leaves the barrel alone while the cannon is not selected, so the levelling runs as a
    // coroutine of its own over the following frames.
    StartCoroutine(ResetBarrel());
}

Ref<GameObject> PaintCharacter::followObject() { return _followObject; }

void PaintCharacter::ButtonPressed(bool pressed) {
    if (pressed) Shoot();
}

void PaintCharacter::Start() {
    Initialize();
    _followObject = VumoNavigation::SceneObjectUtil::CreateGameObject("PaintCharacterFollow");
    if (aim) {
        // Starts on the mark because Update only eases the height from the follow point's last
        // value; from elsewhere the camera would first drift up or down to the mark.
        _followObject->transform()->SetPosition(aim->transform()->position());
        aim->SetActive(false);
    }
}

void PaintCharacter::Update() {
    // PlaceAim uses aim without a check of its own and relies on this one.
    if (!isActive || !aim) return;
    const float dt = engine::Time::deltaTime();
    const float smooth = engine::Time::smoothDeltaTime();
    // With the control let go the drive fades out instead of stopping dead: a frame of 0.02 s
    // keeps 0.92 of it. The clamp matters for frames longer than 0.25 s, where the factor would
    // otherwise turn negative and send the mark backwards.
    if (isIdling) ballRotationSpeed *= 1.0f - engine::Mathf::Clamp01(4.0f * dt);

    const auto mark = aim->transform();
    // The drive is turned by the camera's yaw so that the mark moves as the child sees it on
    // screen. At yaw 0 a drive of (0, 1) moves it along +z by one unit per second.
    const Vector3 drive = engine::Quat::AngleAxis(internal::MainCameraYaw(), engine::Vec3::up) *
                          Vector3(ballRotationSpeed.x, 0.0f, ballRotationSpeed.y);
    mark->SetPosition(mark->position() + Vector3(drive.x, 0.0f, drive.z) * smooth);

    const Vector3 at = mark->position();
    if (rotationY) rotationY->transform()->LookAt(Vector3(at.x, 0.0f, at.z));
    if (rotationX && shotParticleSystem) {
        const auto arc = Items::PaintManShot::ArcPoints(shotParticleSystem->transform()->position(), at);
        // The arc's middle stands over the middle of the cannon and the mark.
        auto points = arc;
        points[1] = (at + transform()->position()) * 0.5f + Vector3(0.0f, Items::PaintManShot::shotHeight, 0.0f);
        // The barrel looks at a point early on the curve and not at the mark itself, so it follows
        // the rise of the shot as it leaves.
        const Vector3 p = Items::PaintManShot::CatmullRomStep(0.1f, points);
        const auto pivot = rotationX->transform();
        const engine::Quaternion look = engine::Quat::LookRotation(p - pivot->position());
        // Only the pitch of that look is kept; the heading comes from the turret.
        pivot->SetLocalRotation(engine::Quat::Euler(engine::Quat::ToEuler(look).x, 0.0f, 0.0f));
    }

    PlaceAim();
    if (_followObject) {
        const auto follow = _followObject->transform();
        // Read again because PlaceAim has just corrected the mark; the earlier value may lie too
        // near the cannon or outside the area.
        const Vector3 a = mark->position();
        // Sideways the camera point sticks to the mark, but its height is eased, since the mark's
        // height jumps from one block column to the next. For a step of 3 blocks, a frame of 0.02
        // s covers 4% of the gap, 0.12.
        follow->SetPosition({a.x, engine::Mathf::Lerp(follow->position().y, a.y, 2.0f * smooth), a.z});
    }
}

void PaintCharacter::PlaceAim() {
    const auto mark = aim->transform();
    const Vector3 at = mark->position();
    const Vector3 self = transform()->position();
    auto* world = Map::World::Current();
    // Without a world the ground counts as height 0.
    const float h = world ? static_cast<float>(world->blockHeightForPosition(at)) : 0.0f;
    // Nearness is measured on the ground plane only, so a mark high on a column beside the cannon
    // still counts as near.
    Vector3 away(at.x - self.x, 0.0f, at.z - self.z);
    const float distance = glm::length(away);
    if (distance < kNearestAim) {
        // On the cannon itself the mark goes out in front of the model.
        if (distance < 1e-5f) {
            // A zero offset has no direction and normalizing it would give no usable numbers, so
            // one is chosen here: the model's flattened forward, or the world's forward if the
            // model faces straight up or down.
            const Vector3 forward = characterModel ? characterModel->transform()->forward() : engine::Vec3::forward;
            away = glm::length(Vector3(forward.x, 0, forward.z)) > 1e-5f ? Vector3(forward.x, 0, forward.z)
                                                                         : engine::Vec3::forward;
        }
        // Keeps the direction and stretches the distance to the minimum: an offset of (0.6, 0.8)
        // has length 1 and becomes (0.78, 1.04).
        away = glm::normalize(away) * kNearestAim;
        mark->SetPosition({self.x + away.x, self.y + h, self.z + away.z});
    } else {
        mark->SetPosition({engine::Mathf::Clamp(at.x, kLowestCell, kHighestCell), h,
                           engine::Mathf::Clamp(at.z, kLowestCell, kHighestCell)});
    }
}

void PaintCharacter::Shoot() {
    auto* world = Map::World::Current();
    // The colour is read at the moment of firing and handed to the shot, together with the
    // matching tint. Without a world the shot is type 0 and white.
    blockColor = world ? world->currentColor() : 0;
    const engine::Color color = world ? world->colorForBlockType(blockColor) : engine::Color::white();
    const Vector3 muzzle = shotParticleSystem ? shotParticleSystem->transform()->position() : transform()->position();
    auto shot = NewShot(muzzle);
    if (shotParticleSystem) {
        if (auto puff = shotParticleSystem->GetComponent<engine::ParticleSystem>()) {
            // Set before Play, because the burst comes at time 0 and particles take their colour
            // as they are emitted.
            puff->main().startColor = color;
            puff->Play();
        }
    }
    const Vector3 target = aim ? aim->transform()->position() : transform()->position();
    if (auto flight = shot ? shot->GetComponent<Items::PaintManShot>() : nullptr)
        flight->StartShot(muzzle, target, color, blockColor);
    if (face) {
        if (auto clips = face->GetComponent<engine::Animation>()) {
            // Rewound first, so that a shot fired while the clip still runs shows it from the
            // beginning.
            clips->Rewind("Shoot");
            clips->Play("Shoot");
        }
    }
    PlayEffect("paintShot" + std::to_string(engine::Random::Range(0, 2)));
}

engine::Routine PaintCharacter::ResetBarrel() {
    if (!rotationX) co_return;
    const auto pivot = rotationX->transform();
    // Brings the pitch into 0 to 360 so that a raised barrel, -30 say, counts as 330 and can climb
    // to 360, which is level.
    float x = engine::Mathf::Repeat(pivot->localEulerAngles().x, 360.0f);
    // The step is a share of what is left, so 360 itself would only be approached; the loop ends
    // within one degree. From 330 a frame of 0.02 s covers a fifth of the gap and gives 336.
    while (x < 359.0f) {
        x = engine::Mathf::Lerp(x, 360.0f, 10.0f * engine::Time::deltaTime());
        pivot->SetLocalRotation(engine::Quat::Euler(x, 0.0f, 0.0f));
        co_await engine::WaitForEndOfFrame();
    }
}

} // namespace Tinkra::Scripts::Characters
