// The walking crane: its parts, the legs settling and stepping, the aim and the turntable, the
// landing indicator, and the lower, lift, drop, open and fake pick-up sequences.
#include "games/inventions/characters/CraneCharacter.h"

#include "games/inventions/characters/BlockTemplates.h"
#include "games/inventions/characters/CharacterModels.h"
#include "games/inventions/characters/PaintCharacter.h"
#include "games/inventions/characters/StompCharacter.h"
#include "games/inventions/characters/internal/ModelParts.h"

#include "games/inventions/items/CraneBlock.h"
#include "games/inventions/kit/AudioManager.h"
#include "games/inventions/kit/ColorFollowers.h"
#include "games/inventions/kit/IKLimb_Tolvane.h"
#include "games/inventions/kit/ObjectPool.h"
#include "games/inventions/kit/SpiderLegShadows.h"
#include "games/inventions/voxels/World.h"

#include "games/kit/scene/BlobShadow.h"
#include "games/kit/scene/ScopedAsset.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace Tinkra::Scripts::Characters {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using engine::Mathf::Rad2Deg;

namespace {

constexpr const char* kIndicatorTemplate = "Characters/StretchManIndicator";
// Units per second for the real lowering and lifting, shared by LowerClaw, LiftClaw and DropBlock.
constexpr float kClawSpeed = 8.0f;
// The refused pick-up in FakePickUp moves half as fast again, 12 units per second against 8.
constexpr float kFakeSpeed = 12.0f;
constexpr float kFootShadowRadius = 0.45f;
constexpr float kFootShadowDarkness = 0.55f;
constexpr float kFootShadowLift = 0.02f;

// The horizontal unit vector from `from` towards `to`, zero when they (nearly) coincide.
Vector3 FlatDirection(const Vector3& from, const Vector3& to) {
    Vector3 d(to.x - from.x, 0.0f, to.z - from.z);
    const float len = glm::length(d);
    // The zero result lets callers multiply and add without a check: a foot or mark with no clear
    // direction simply stays where it is.
    return len > 1e-5f ? d / len : Vector3(0.0f);
}

float FlatDistance(const Vector3& a, const Vector3& b) { return glm::length(Vector3(a.x - b.x, 0.0f, a.z - b.z)); }

Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep) {
    const Vector3 d = to - from;
    const float len = glm::length(d);
    // Lands exactly on the goal instead of passing it, and the second test avoids dividing by a
    // zero length. From 0 towards 5 with a step of 2 the results are 2, 4 and 5.
    if (len <= maxStep || len < 1e-6f) return to;
    return from + d / len * maxStep;
}

// Rounded to the nearest whole number, halves to even.
float Nearest(float v) { return std::nearbyint(v); }

// The yaw that points a turntable at `to` from `from`, degrees (the jib runs along its -x).
float YawTowards(const Vector3& from, const Vector3& to) { return -std::atan2(from.z - to.z, from.x - to.x) * Rad2Deg; }

// Start uses the result without a null check, so a template that fails to load is replaced by an
// empty object that Start then gives the component.
Ref<GameObject> NewIndicator() {
    Ref<GameObject> copy;
    if (auto original = GamesKit::LoadScopedAsset<GameObject>(std::string(kIndicatorTemplate) + ".prefab")) {
        copy = VumoNavigation::SceneObjectUtil::Instantiate(original);
    } else {
        engine::Debug::LogWarning(std::string("[CraneCharacter] No template ") + kIndicatorTemplate);
        copy = VumoNavigation::SceneObjectUtil::CreateGameObject("StretchManIndicator");
    }
    return copy;
}

// The world's cells run from -29.5 up to 30.5: at 30.5 itself there is no chunk to hold a block.
bool OnField(const Vector3& p) {
    // The low edge belongs to the field and the high edge does not, on both axes.
    return p.z >= CraneCharacter::kFieldLow && p.x >= CraneCharacter::kFieldLow && p.x < CraneCharacter::kFieldHigh &&
           p.z < CraneCharacter::kFieldHigh;
}

// Gives a plain pointer that does not keep the component alive, so use it at once and do not store
// it. Null for an empty reference or an object without the component.
Items::CraneBlock* CraneBlockOf(const Ref<GameObject>& object) {
    auto block = object ? object->GetComponent<Items::CraneBlock>() : nullptr;
    return block.get();
}

} // namespace

Ref<CraneCharacter> CraneCharacter::Build(const Ref<engine::Transform>& parent) {
    auto root = GameObject::Create(kObjectName);
    if (parent) root->transform()->SetParent(parent, false);
    auto crane = root->AddComponent<CraneCharacter>();
    Dress(crane);
    return crane;
}

// Expects a crane whose object has not been dressed before, as it adds components and children
// without looking for existing ones. It must run before Start, which reads the legs, arm, claw and
// aim set here.
void CraneCharacter::Dress(const Ref<CraneCharacter>& crane) {
    auto root = crane->gameObject();
    auto mover = root->AddComponent<engine::CharacterController>();
    mover->SetRadius(0.9f);
    mover->SetHeight(2.6f);
    mover->SetCenter({0.0f, 1.3f, 0.0f});

    // Without a model file this is an empty object, and the parts below are still asked for with a
    // parent and a place of their own.
    auto model = InstantiateCharacterModel(kObjectName);
    model->transform()->SetParent(root->transform(), false);
    auto bone = [&](const std::string& name, const Ref<GameObject>& under, Vector3 at) {
        return internal::BoneOrPivot(model, name, under, at);
    };
    auto cabin = bone("Cabin", model, {0.0f, 8.4f, 0.0f});
    auto turntable = bone("Turntable", model, {0.0f, 8.9f, 0.0f});
    auto arm = bone("Arm", turntable, {-1.4f, 0.0f, 0.0f});
    auto clawBone = bone("Claw", arm, {-1.1f, -0.3f, 0.0f});

    crane->toolSet = 2;
    crane->musicTrack = 5;
    crane->headHeight = 9.0f;
    crane->characterModel = model;
    crane->craneBase = turntable;
    crane->body = cabin;
    crane->extendCrane = arm;
    crane->claw = clawBone;
    crane->wheel1 = bone("Pulley1", arm, {-1.1f, 0.1f, 0.0f});
    crane->wheel2 = bone("Pulley2", arm, {-0.6f, 0.1f, 0.0f});
    crane->wheel3 = bone("Pulley3", arm, {-0.1f, 0.1f, 0.0f});
    // Only the three fingers go into this list, which OpenClaws swings together.
    for (int i = 1; i <= 3; ++i) crane->claws.push_back(bone("Finger" + std::to_string(i), clawBone, {0, 0, 0}));

    // The legs on the diagonals, each solved from its hip to its foot with the knee bent out
    // towards its knee mark; the targets stand on the ground under the feet.
    auto solvers = GameObject::Create("IKScripts");
    solvers->transform()->SetParent(root->transform(), false);
    // A small round shadow under each foot, kept there as the legs step.
    auto legShadows = GameObject::Create("LegShadows");
    legShadows->transform()->SetParent(root->transform(), false);
    // The follower pairs shadows[i] with legs[i], so both arrays are filled with the same index in
    // the loop below.
    auto shadowsFollow = legShadows->AddComponent<SpiderLegShadows>();
    for (int i = 0; i < kLegs; ++i) {
        const std::string leg = "Leg" + std::to_string(i);
        // The legs stand at 45, 135, 225 and 315 degrees. For leg 0 the outward vector is about
        // (0.71, 0, 0.71), which puts its target at about (0.85, 0, 0.85).
        const float angle = engine::Mathf::Deg2Rad * (45.0f + 90.0f * static_cast<float>(i));
        const Vector3 out(std::cos(angle), 0.0f, std::sin(angle));
        // Each joint is placed relative to the one before, so the order is hip, knee, foot.
        // Outwards the offsets add up to 0.55 + 0.75 - 0.1 = 1.2 and upwards to 1.8 + 0.8 - 2.6 =
        // 0, which is exactly where the target stands.
        auto upper = bone(leg + "Upper", model, out * 0.55f + Vector3(0, 1.8f, 0));
        auto lower = bone(leg + "Lower", upper, out * 0.75f + Vector3(0, 0.8f, 0));
        auto foot = bone(leg + "Foot", lower, out * -0.1f + Vector3(0, -2.6f, 0));
        auto target = bone(leg + "Target", model, out * 1.2f);
        // The node starts at the same spot as the target but stays under the model. Once Start has
        // detached the target, the gap between the two tells how far the crane has walked from its
        // planted foot.
        auto node = bone(leg + "Node", model, out * 1.2f);
        auto knee = bone(leg + "Knee", model, out * 2.5f + Vector3(0, 3.5f, 0));
        auto holder = GameObject::Create(leg + "IK");
        holder->transform()->SetParent(solvers->transform(), false);
        auto solver = holder->AddComponent<IK::Scripts::ik::IKLimb_Tolvane>();
        solver->upperArm = upper->transform();
        solver->forearm = lower->transform();
        solver->hand = foot->transform();
        solver->target = target->transform();
        solver->elbowTarget = knee->transform();
        auto footShadow = GameObject::Create(leg + "Shadow");
        footShadow->transform()->SetParent(legShadows->transform(), false);
        auto disc = footShadow->AddComponent<GamesKit::BlobShadow>();
        disc->halfSize = {kFootShadowRadius, kFootShadowRadius};
        disc->darkness = kFootShadowDarkness;
        // The follower holds the shadows half a unit up; the disc itself lies just over the ground.
        disc->lift = kFootShadowLift - SpiderLegShadows::kShadowHeight;
        disc->RebuildGeometry();
        shadowsFollow->shadows[static_cast<size_t>(i)] = footShadow->transform();
        shadowsFollow->legs[static_cast<size_t>(i)] = foot->transform();
        // legTargets and IKNodes grow together, so one index means the same leg in both, and later
        // in lerpPositions too.
        crane->legTargets.push_back(target);
        crane->IKNodes.push_back(node);
    }
    crane->IKScripts = solvers;

    auto aim = internal::DrawnMesh("CraneAim", "Models/selection_ring.mesh", root->transform());
    // The spot for an aim angle of 0 in AvoidJumpMan's circle. The aim is a child of the root, so
    // it travels with the crane.
    aim->transform()->SetLocalPosition({kAimRadius, 3.0f, 0.0f});
    aim->transform()->SetLocalScale(engine::Vector3(0.55f));
    crane->aim = aim;
    // Its shadow and indicator as wide as its stance.
    auto ring = AddShadowAndIndicator(root);
    ring->transform()->SetLocalScale(Vector3(1.6f));
    // AddShadowAndIndicator made this shadow for a narrower machine, with a half size of 0.6. The
    // foot shadows have other names and sit under LegShadows, so this lookup does not meet them.
    if (auto shadow = root->transform()->Find("Shadow")) {
        if (auto blob = shadow->gameObject()->GetComponent<GamesKit::BlobShadow>()) {
            blob->halfSize = {1.5f, 1.5f};
            blob->RebuildGeometry();
        }
    }
    crane->characterIndicator = ring;
}

void CraneCharacter::PlayEffect(const std::string& clipName, float pitch) { AudioManager::Play(clipName, pitch); }

// Guards each place that indexes the leg lists. It is false until Start has sized lerpPositions,
// and turns false again if a target or node goes missing later, so the crane stops stepping
// instead of reading a null.
bool CraneCharacter::legsAreSound() const {
    if (legTargets.size() != static_cast<size_t>(kLegs) || IKNodes.size() != legTargets.size()) return false;
    if (lerpPositions.size() != legTargets.size()) return false;
    for (size_t i = 0; i < legTargets.size(); ++i)
        if (!legTargets[i] || !IKNodes[i]) return false;
    return true;
}

// The base call zeroes wheelAngle, which also stops the aim, because Update goes on turning the
// aim for a crane that is not selected.
void CraneCharacter::willDeactivateCharacter() {
    Character::willDeactivateCharacter();
    if (aim) aim->SetActive(false);
    if (indicator) indicator->gameObject()->SetActive(false);
}

void CraneCharacter::willBecomeActive() {
    Character::willBecomeActive();
    if (aim) aim->SetActive(true);
    // Update switches the solvers off once the legs have settled, so they must be on again before
    // the crane walks.
    if (IKScripts) IKScripts->SetActive(true);
}

// The camera follows a separate object made in Start, which UpdateAim keeps over the aim, rather
// than the crane itself.
Ref<GameObject> CraneCharacter::followObject() { return _followObject; }

void CraneCharacter::ButtonPressed(bool pressed) {
    // Acts on the press and ignores the release. While a claw sequence runs, presses are dropped,
    // because two routines would move the same claw.
    if (!pressed || isLiftingBlock || !aim) return;
    // Done before the choice below, so a block that has vanished leads to a pick-up and not to a
    // drop.
    ForgetVanishedBlock();
    if (positionIsValid(aim->transform()->position())) {
        if (!carriedBlock) StartCoroutine(LowerClaw());
        else StartCoroutine(DropBlock());
    } else {
        // FakePickUp does not raise the flag itself, so it is raised here, and the routine clears
        // it on each of its exits.
        isLiftingBlock = true;
        StartCoroutine(FakePickUp());
    }
}

// Valid means on the field and with no other character in the way. Whether the column holds a
// block or is full is left to LowerClaw and DropBlock.
bool CraneCharacter::positionIsValid(const Vector3& p) {
    if (!OnField(p)) return false;
    auto* world = Map::World::Current();
    const Vector3 c = world ? world->blockCoordinatesForWorldPosition(p) : p;
    return !(characterHeightAtPosition(c) > 0.0f);
}

// Takes a cell's corner and tests its middle, hence the added halves. Returns the HeadHeight of
// the first character in the list that is hit, or 0 for none, and skips this crane so that its own
// box does not block it.
float CraneCharacter::characterHeightAtPosition(const Vector3& c) {
    const Vector3 origin(c.x + 0.5f, c.y, c.z + 0.5f);
    for (const auto& other : allCharacters) {
        if (!other || other.get() == this) continue;
        const Vector3 centre = other->transform()->position();
        const Vector3 e = other->bounds.extents;
        // A ray straight up meets the box when it starts under its top within its x and z.
        if (std::fabs(origin.x - centre.x) <= e.x && std::fabs(origin.z - centre.z) <= e.z &&
            origin.y <= centre.y + e.y)
            return other->HeadHeight();
    }
    return 0.0f;
}

// On success the block hangs under the claw and follows it from then on. If the pool gives
// nothing, carriedBlock is left as it was.
void CraneCharacter::AddBlockToCrane(const Vector3& position, const Voxels::Block& b) {
    auto* pool = Utilities::ObjectPool::instance;
    auto object = pool ? pool->GetObjectForType(Items::CraneBlock::kPoolName, false) : nullptr;
    if (!object) {
        engine::Debug::LogWarning("[CraneCharacter] No crane block to hang in the claw");
        return;
    }
    object->transform()->SetPosition(position);
    // Parented after being placed, with its world position kept, so the block does not jump when
    // it joins the claw.
    if (claw) object->transform()->SetParent(claw->transform(), true);
    if (auto* block = CraneBlockOf(object)) {
        block->height = 8;
        block->SetBlock(b);
    }
    carriedBlock = object;
}

// Call this before trusting carriedBlock, since the block can be removed from outside between
// frames. The first test looks at the raw pointer to leave early when nothing was ever held.
void CraneCharacter::ForgetVanishedBlock() {
    if (carriedBlock.get() == nullptr) return;
    // Destroyed, or taken back by the pool (parked away from the claw): the claw is empty again.
    const bool gone = !carriedBlock || !carriedBlock->activeSelf() ||
                      (claw && carriedBlock->transform()->parentPtr() != claw->transformPtr());
    if (gone) carriedBlock = nullptr;
}

void CraneCharacter::Start() {
    // Comes first, because it writes default bounds that are replaced by the crane's own further
    // down.
    Initialize();
    _followObject = VumoNavigation::SceneObjectUtil::CreateGameObject("CraneCharacterFollow");
    // A man assigned beforehand is kept. When none is found either, AvoidJumpMan just leaves out
    // the evading part.
    if (!jumpMan) jumpMan = VumoNavigation::SceneObjectUtil::Find("JumpMan");

    legStartPositions.assign(legTargets.size(), Vector3(0.0f));
    lerpPositions.assign(legTargets.size(), Vector3(0.0f));
    if (extendCrane) craneStartLocalPosition = extendCrane->transform()->localPosition();
    // The world height at rest, which LiftClaw returns to after each sequence. It has to be taken
    // before any sequence moves the claw.
    if (claw) clawYPosition = claw->transform()->position().y;
    const auto sceneRoot = VumoNavigation::SceneObjectUtil::RootTransform();
    for (size_t i = 0; i < legTargets.size(); ++i) {
        if (!legTargets[i]) continue;
        const auto t = legTargets[i]->transform();
        legStartPositions[i] = t->localPosition();
        lerpPositions[i] = t->position();
        // Moved to the scene root with the world position kept, so the feet stay planted while the
        // body walks away from them. That is why lerpPositions holds world positions.
        t->SetParent(sceneRoot, true);
    }
    if (!legsAreSound()) {
        engine::Debug::LogWarning("[CraneCharacter] The crane needs four legs, "
                                  "each with its node; it will not step");
        m_LegsReported = true;
    }

    bounds.center = Vector3(0.0f, 4.5f, 0.0f);
    // Half sizes, so the box is 9 units tall like headHeight. Other cranes read these extents in
    // characterHeightAtPosition.
    bounds.extents = Vector3(1.0f, 4.5f, 1.0f);

    auto mark = NewIndicator();
    indicator = mark->GetComponent<Utilities::StretchManIndicator>();
    if (!indicator) indicator = mark->AddComponent<Utilities::StretchManIndicator>();
    mark->SetActive(false);

    timeSinceTurnSoundPlayed = engine::Random::Range(0.0f, 1.0f);
    auto* world = Map::World::Current();
    Voxels::Block first;
    // Type 0 stands for no block, as the test in LowerClaw shows, so colour index 0 becomes type
    // 1.
    first.type = static_cast<uint8_t>((world ? world->currentColor() : 0) + 1);
    // The crane starts with a block already in its claw, so its first valid press drops instead of
    // picking up.
    if (claw) AddBlockToCrane(claw->transform()->position() - Vector3(0.0f, kBlockBelowClaw, 0.0f), first);
    if (aim) aim->SetActive(false);
}

// Steps 1 and 2 run for each crane, selected or not, and the rest only for the selected one.
// During a claw sequence it leaves after step 6, so the crane neither walks nor turns its cabin
// while the routine has the arm.
void CraneCharacter::Update() {
    const float dt = engine::Time::deltaTime();
    const float smooth = engine::Time::smoothDeltaTime();
    const Vector3 position = transform()->position();
    ForgetVanishedBlock();
    const bool legs = legsAreSound();
    if (!legs && !m_LegsReported) {
        engine::Debug::LogWarning("[CraneCharacter] The crane needs four legs, "
                                  "each with its node; it will not step");
        m_LegsReported = true;
    }

    // 1. The legs settle one after another for 4 s after the crane was last driven.
    if (timeSinceActive < 4.0f) {
        if (legs) {
            timeSinceStopped += dt;
            // One leg is replanted about every half second, so a round of all four takes about two
            // seconds.
            if (timeSinceStopped > 0.5f) {
                const size_t leg = static_cast<size_t>(lastLegOut);
                // The foot is planted 1.2 units from the crane's middle in its node's direction,
                // the same distance at which Dress set it.
                lerpPositions[leg] = position + 1.2f * FlatDirection(position, IKNodes[leg]->transform()->position());
                timeSinceStopped = 0.0f;
                lastLegOut = (lastLegOut + 1) % kLegs;
            }
            for (size_t i = 0; i < legTargets.size(); ++i) {
                const auto t = legTargets[i]->transform();
                t->SetPosition(MoveTowards(t->position(), lerpPositions[i], 20.0f * dt));
            }
        }
        timeSinceActive += dt;
        // Reached only by a crane that is not selected, as step 5 keeps resetting the timer. With
        // the feet at rest the solvers have nothing left to do.
        if (timeSinceActive >= 4.0f && IKScripts) IKScripts->SetActive(false);
    }

    // 2. The aim.
    if (!isLiftingBlock && aim) {
        // This order matters: the first call sets the aim on its circle at a fixed height, and the
        // second drops it onto the column found there and turns the turntable to it.
        AvoidJumpMan();
        UpdateAim();
    }

    // 3.-5.
    if (!isActive) return;
    // At 60 frames per second each frame takes away one fifteenth of the drive, so the crane rolls
    // to a halt. The clamp keeps a long frame from reversing it.
    if (isIdling) ballRotationSpeed *= 1.0f - engine::Mathf::Clamp01(4.0f * dt);
    // Holding the timer at zero while selected keeps step 1 running and gives the legs their full
    // four seconds once the crane is let go.
    timeSinceActive = 0.0f;
    const float clawY = claw ? claw->transform()->position().y : 0.0f;
    // The angle comes straight from the claw's height and is not added up, so the pulleys turn
    // back exactly as the claw returns. Lowering the claw by one unit turns this one by 100
    // degrees and the smaller two by 160.
    if (wheel1) wheel1->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, -100.0f * clawY));
    for (const auto& w : {wheel2, wheel3})
        if (w) w->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, -160.0f * clawY));

    // 6. The landing indicator.
    UpdateIndicator();
    if (isLiftingBlock) {
        // Hidden after UpdateIndicator, which may just have shown it.
        if (indicator) indicator->gameObject()->SetActive(false);
        return;
    }

    // 7. The cabin turns after the turntable.
    if (body && craneBase) {
        const auto cabin = body->transform();
        // The cabin's goal is a quarter turn from the turntable's yaw, because the jib runs along
        // the turntable's x axis. It follows at no more than 90 degrees per second, so it trails
        // behind a quick turn.
        const engine::Quaternion goal = craneBase->transform()->rotation() * engine::Quat::Euler(0.0f, -90.0f, 0.0f);
        cabin->SetRotation(engine::Quat::RotateTowards(cabin->rotation(), goal, 90.0f * smooth));
        const float apart = std::fabs(
            engine::Mathf::DeltaAngle(engine::Quat::ToEuler(goal).y, engine::Quat::ToEuler(cabin->rotation()).y));
        if (apart > 10.0f * dt && timeSinceTurnSoundPlayed > 2.0f && std::fabs(wheelAngle) > 1.0f) {
            // Starting again between 0 and 1 puts the next sound between one and two seconds away,
            // at uneven intervals.
            timeSinceTurnSoundPlayed = engine::Random::Range(0.0f, 1.0f);
            PlayEffect("craneTurn", engine::Random::Range(0.8f, 1.0f));
        }
    }
    timeSinceTurnSoundPlayed += dt;

    // 8. Walking, camera-relative, held on the ground.
    Vector3 v = engine::Quat::AngleAxis(internal::MainCameraYaw(), engine::Vec3::up) *
                Vector3(0.5f * ballRotationSpeed.x, 0.0f, 0.5f * ballRotationSpeed.y);
    v *= smooth;
    const float limit = 10.0f * dt;
    // Caps the walk at 10 units per second, which a drive of length 20 reaches. A drive of 30
    // would give 15 and is cut to 10. The length is above the limit here, so normalising does not
    // meet a zero vector.
    if (glm::length(v) > limit) v = glm::normalize(v) * limit;
    // Set after the cap, so the full way back to height 0 is covered in one frame and takes
    // nothing from the walking speed.
    v.y = -transform()->position().y;
    if (characterController) characterController->Move(v);
    else transform()->SetPosition(transform()->position() + v);

    // 9. The arm draws back to its rest.
    if (extendCrane) {
        const auto arm = extendCrane->transform();
        // Undoes the reach that LerpTowardsTarget gave the arm. Each frame covers a share of the
        // remaining way, so it slows down as it nears its rest.
        arm->SetLocalPosition(
            glm::mix(arm->localPosition(), craneStartLocalPosition, engine::Mathf::Clamp01(2.0f * smooth)));
    }
    if (aim) aim->SetActive(true);

    // 10. The legs step.
    if (legs) UpdateLegs();
}

// Turns the aim by the steering wheel, then pushes it off the man when he is above height 3 and
// within one unit of it sideways.
void CraneCharacter::AvoidJumpMan() {
    // The angle is in radians: a wheel angle of 10 turns the aim by one radian per second, in the
    // negative direction.
    aimAngle += -0.1f * wheelAngle * engine::Time::smoothDeltaTime();
    const auto mark = aim->transform();
    mark->SetLocalPosition({kAimRadius * std::cos(aimAngle), 3.0f, kAimRadius * std::sin(aimAngle)});
    if (!jumpMan) return;
    const Vector3 man = jumpMan->transform()->position();
    const Vector3 at = mark->position();
    if (man.y > 3.0f && FlatDistance(at, man) < 1.0f) {
        // The goal is one unit from the man on the side where the aim already is. If both stand at
        // the same spot the direction is zero and the aim is not pushed sideways.
        Vector3 away = man + FlatDirection(man, at);
        away.y = 0.0f;
        mark->SetPosition(glm::mix(at, away, engine::Mathf::Clamp01(30.0f * engine::Time::deltaTime())));
        const Vector3 local = mark->localPosition();
        // Reads the angle back from the pushed position, otherwise the next frame would set the
        // aim on the man again.
        aimAngle = std::atan2(local.z, local.x);
    }
}

void CraneCharacter::UpdateAim() {
    const auto mark = aim->transform();
    Vector3 at = mark->position();
    auto* world = Map::World::Current();
    // Sits a hundredth above the top of the column, so the ring does not lie in the same plane as
    // the block's face.
    at.y = static_cast<float>(world ? world->blockHeightForPosition(at) : 0) + 0.01f;
    mark->SetPosition(at);
    if (craneBase) {
        const auto base = craneBase->transform();
        base->SetRotation(engine::Quat::Euler(0.0f, YawTowards(base->position(), at), 0.0f));
    }
    if (_followObject) {
        const auto follow = _followObject->transform();
        const float y = engine::Mathf::Lerp(follow->position().y, at.y + 2.3f,
                                            engine::Mathf::Clamp01(4.0f * engine::Time::smoothDeltaTime()));
        // Across the ground the camera's point keeps up with the aim exactly, while its height
        // eases towards 2.3 above it, so passing over a tall column does not jolt the view.
        follow->SetPosition({at.x, y, at.z});
    }
}

// Marks the cell that the next press would act on. It looks for blocks in the nine columns around
// the rounded aim and passes the answer to show.
void CraneCharacter::UpdateIndicator() {
    if (!indicator || !aim) return;
    const Vector3 a = aim->transform()->position();
    float x = Nearest(a.x), y = Nearest(a.y), z = Nearest(a.z);
    auto* world = Map::World::Current();
    bool nearBlocks = false;
    for (int i = -1; i <= 1 && world; ++i)
        for (int j = -1; j <= 1; ++j)
            if (world->blockHeightForPosition({x + static_cast<float>(i), y, z + static_cast<float>(j)}) > 0)
                nearBlocks = true;
    ForgetVanishedBlock();
    // With a block in the claw the mark is on the free cell, and with an empty claw on the top
    // block. For a column of 3 the aim is at 3.01, giving 3 when loaded and 2.01 when empty. Over
    // bare ground an empty claw gives -0.99, and the test below hides the mark.
    if (!carriedBlock && !isLiftingBlock) y = a.y - 1.0f;
    auto mark = indicator->gameObject();
    // The aim itself off the field (at 30.5 its rounded cell, 30, is not): no mark, as no press
    // works there.
    if (y < 0.0f || y >= static_cast<float>(kHighestColumn) || !OnField(a) || !positionIsValid({x, y, z})) {
        mark->SetActive(false);
        nearBlocks = false;
    } else {
        mark->SetActive(true);
    }
    indicator->show(nearBlocks);
    mark->transform()->SetPosition({x, y, z});
}

// Needs legsAreSound to hold, since it indexes the three lists without checks. lerpPositions says
// where each foot belongs, and the targets travel there over several frames.
void CraneCharacter::UpdateLegs() {
    const Vector3 position = transform()->position();
    const float dt = engine::Time::deltaTime();
    for (size_t i = 0; i < legTargets.size(); ++i) {
        const Vector3 node = IKNodes[i]->transform()->position();
        Vector3& planted = lerpPositions[i];
        // A foot left more than 1.55 behind its node steps 2.5 towards it and so passes it. One
        // trailing by 1.6 lands 0.9 ahead, and on a straight walk it then rests for about 2.45
        // units before the next step.
        if (glm::length(node - planted) > 1.55f) {
            planted += 2.5f * FlatDirection(planted, node);
            // An empty cameraPanDone counts as done. Until the pan is over the legs step without
            // sound.
            if (!cameraPanDone || cameraPanDone())
                PlayEffect("craneStep" + std::to_string(engine::Random::Range(0, 4)), 1.0f);
        } else if (glm::length(node - planted) > glm::length(position - planted)) {
            // A foot that is closer to the crane's middle than to its own node stands under the
            // body, so it is moved outwards.
            planted += 1.2f * FlatDirection(position, node);
        }
        const auto t = legTargets[i]->transform();
        t->SetPosition(MoveTowards(t->position(), planted, 20.0f * dt));
    }
}

// One frame of lining up the crane with the middle of the aimed cell. The sequences call it
// repeatedly, because Update leaves the aim and the arm alone while they run.
void CraneCharacter::LerpTowardsTarget() {
    auto* world = Map::World::Current();
    if (!world || !aim) return;
    const auto mark = aim->transform();
    const Vector3 c = world->blockCoordinatesForWorldPosition(mark->position());
    const Vector3 centre(c.x + 0.5f, c.y, c.z + 0.5f);
    const float smooth = engine::Time::smoothDeltaTime();
    if (craneBase) {
        const auto base = craneBase->transform();
        const auto goal = engine::Quat::Euler(0.0f, YawTowards(base->position(), centre), 0.0f);
        base->SetRotation(engine::Quat::RotateTowards(base->rotation(), goal, 140.0f * smooth));
    }
    mark->SetPosition(centre);
    const Vector3 local = mark->localPosition();
    // Keeps the angle in step with the snapped mark, so the aim goes on from here when the
    // sequence ends.
    aimAngle = std::atan2(local.z, local.x);
    if (extendCrane) {
        const auto arm = extendCrane->transform();
        const Vector3 self = transform()->position();
        // The cell is taken at the crane's own height, so this is the reach along the ground.
        const float d = glm::length(transform()->InverseTransformPoint({centre.x, self.y, centre.z}));
        Vector3 p = arm->localPosition();
        // The jib runs along negative x, so a longer reach means a smaller x. A cell 5 units away
        // asks for 1.1 - 5 = -3.9.
        p.x = engine::Mathf::Lerp(p.x, 1.1f - d, 20.0f * smooth);
        arm->SetLocalPosition(p);
    }
}

// Sets a world height and keeps x and z, so the claw can be lowered while the turntable swings it
// sideways. A carried block moves along as its child.
void CraneCharacter::SetClawHeight(float y) {
    if (!claw) return;
    const Vector3 p = claw->transform()->position();
    claw->transform()->SetPosition({p.x, y, p.z});
}

// Lowers the empty claw until it meets the block or the lowest height, then hands over to LiftClaw
// in either case.
engine::Routine CraneCharacter::LowerClaw() {
    isLiftingBlock = true;
    PlayEffect("craneLower", 1.0f);
    auto* world = Map::World::Current();
    if (!world || !claw || !aim) {
        // LiftClaw is what clears isLiftingBlock, so it is started here too. Returning without it
        // would leave the crane refusing presses.
        StartCoroutine(LiftClaw());
        co_return;
    }
    const Vector3 c = world->blockCoordinatesForWorldPosition(aim->transform()->position());
    for (;;) {
        SetClawHeight(claw->transform()->position().y - kClawSpeed * engine::Time::smoothDeltaTime());
        // Only a column with blocks pulls the crane into line. Over bare ground the claw goes
        // straight down.
        if (world->blockHeightForPosition(aim->transform()->position()) > 0) LerpTowardsTarget();
        const float y = claw->transform()->position().y;
        if (y <= c.y + 1.35f) {
            const Voxels::Block removed = world->removeBlockAtPosition(aim->transform()->position());
            if (removed.type != 0) {
                PlayEffect("craneGrab", 1.0f);
                // The removed voxel is passed on, so the block in the claw keeps the look it had
                // in the world.
                AddBlockToCrane({c.x + 0.5f, c.y, c.z + 0.5f}, removed);
                aim->SetActive(false);
            }
            break;
        }
        // The claw goes no lower than about 0.6, even when no block was met.
        if (y <= 0.6f) break;
        co_await engine::NextFrame{};
    }
    StartCoroutine(LiftClaw());
}

// The common end of LowerClaw, OpenClaws and an interrupted drop. Clearing the flag here gives
// Update the aim, the arm and the walking back.
engine::Routine CraneCharacter::LiftClaw() {
    PlayEffect("craneRise", 1.0f);
    while (claw && claw->transform()->position().y <= clawYPosition) {
        SetClawHeight(claw->transform()->position().y + kClawSpeed * engine::Time::smoothDeltaTime());
        co_await engine::NextFrame{};
    }
    isLiftingBlock = false;
    if (aim) aim->SetActive(true);
}

engine::Routine CraneCharacter::DropBlock() {
    co_await engine::NextFrame{};
    auto* world = Map::World::Current();
    ForgetVanishedBlock();
    if (!world || !aim || !claw || !carriedBlock) co_return;
    const Vector3 c = world->blockCoordinatesForWorldPosition(aim->transform()->position());
    // The new block belongs one cell above the coordinates found for the aim, in the middle of the
    // column. An empty column has nothing to stand on, so there the target is the ground itself.
    Vector3 target(c.x + 0.5f, c.y + 1.0f, c.z + 0.5f);
    const int h = world->blockHeightForPosition(aim->transform()->position());
    if (h >= kHighestColumn) {
        // A full column is refused with a sound before the flag is raised, so the crane keeps its
        // block and can be driven on at once.
        PlayEffect("minorError", 1.0f);
        co_return;
    }
    if (h == 0) target.y = 0.0f;
    isLiftingBlock = true;
    aim->SetActive(false);
    const float yaw = carriedBlock->transform()->eulerAngles().y;
    // The block settles at the nearest quarter turn, so that it fits the grid. A yaw of 130 gives
    // 1.44, rounded to 1, so 90 degrees, and 140 gives 1.56, so 180.
    const auto goal = engine::Quat::Euler(0.0f, 90.0f * std::nearbyint(yaw / 90.0f), 0.0f);
    PlayEffect("craneLower", 1.0f);
    for (;;) {
        ForgetVanishedBlock();
        if (!carriedBlock) break; // the block went while it was lowered: the claw rises empty
        const float smooth = engine::Time::smoothDeltaTime();
        LerpTowardsTarget();
        SetClawHeight(claw->transform()->position().y - kClawSpeed * smooth);
        const auto block = carriedBlock->transform();
        block->SetRotation(engine::Quat::RotateTowards(block->rotation(), goal, 90.0f * engine::Time::deltaTime()));
        const Vector3 p = block->position();
        const float k = engine::Mathf::Clamp01(5.0f * smooth);
        // Only x and z are drawn to the target, as the height comes from the claw above it.
        block->SetPosition({engine::Mathf::Lerp(p.x, target.x, k), p.y, engine::Mathf::Lerp(p.z, target.z, k)});
        // Within a tenth of a unit the hanging object is exchanged for a voxel in the world. The
        // voxel is read before Destroy, and the reference is emptied so that the next press picks
        // up.
        if (block->position().y < target.y + 0.1f) {
            PlayEffect("blockPlaced1", 1.0f);
            const auto* crane = CraneBlockOf(carriedBlock);
            world->addBlockAtPosition(aim->transform()->position(), crane ? crane->block() : Voxels::Block{});
            engine::Object::Destroy(carriedBlock);
            carriedBlock = nullptr;
            StartCoroutine(OpenClaws());
            co_return;
        }
        co_await engine::NextFrame{};
    }
    StartCoroutine(LiftClaw());
}

// Swings the fingers from 0 to at least 27 degrees at 180 degrees per second, about 0.15 seconds,
// then waits a moment before the claw rises. isLiftingBlock stays set all the while and is cleared
// by LiftClaw.
engine::Routine CraneCharacter::OpenClaws() {
    float z = 0.0f;
    for (;;) {
        z -= 180.0f * engine::Time::smoothDeltaTime();
        for (const auto& finger : claws) {
            if (!finger) continue;
            Vector3 e = finger->transform()->localEulerAngles();
            e.z = z;
            finger->transform()->SetLocalEulerAngles(e);
        }
        if (z <= -27.0f) break;
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds(0.2f);
    StartCoroutine(LiftClaw());
}

// The answer to a press where nothing can be picked up or put down: the claw dips, an error
// sounds, and it comes back up without touching the world.
engine::Routine CraneCharacter::FakePickUp() {
    if (!claw || !aim) {
        isLiftingBlock = false;
        co_return;
    }
    const float back = claw->transform()->position().y;
    const Vector3 a = aim->transform()->position();
    ForgetVanishedBlock();
    // Stops at the head of a character below, at no less than 1, and one unit higher when a block
    // hangs in the claw. Over a head at 3 a loaded claw turns back at 4.
    const float bottom = std::max(characterHeightAtPosition({a.x, 0.0f, a.z}), 1.0f) + (carriedBlock ? 1.0f : 0.0f);
    PlayEffect("craneLower", 1.0f);
    while (claw->transform()->position().y > bottom) {
        SetClawHeight(claw->transform()->position().y - kFakeSpeed * engine::Time::smoothDeltaTime());
        co_await engine::NextFrame{};
    }
    PlayEffect("minorError", 1.0f);
    PlayEffect("craneRise", 1.0f);
    while (claw->transform()->position().y < back) {
        SetClawHeight(claw->transform()->position().y + kFakeSpeed * engine::Time::smoothDeltaTime());
        co_await engine::NextFrame{};
    }
    // The last step up may pass the starting height, so it is set exactly. Repeated refusals then
    // do not make the claw creep upwards.
    SetClawHeight(back);
    isLiftingBlock = false;
}

// Only the selected crane walks, so it is the one that asks the world to refresh the colliders
// around it.
void CraneCharacter::FixedUpdate() {
    if (!isActive) return;
    if (auto* world = Map::World::Current()) world->UpdateCollidersForPosition(transform()->position());
}

// Registers the leg solver along with the characters, as Dress adds one for each leg.
void RegisterPaintStompAndCrane() {
    engine::TypeRegistry::Register<PaintCharacter>();
    engine::TypeRegistry::Register<StompCharacter>();
    engine::TypeRegistry::Register<CraneCharacter>();
    engine::TypeRegistry::Register<IK::Scripts::ik::IKLimb_Tolvane>();
}

} // namespace Tinkra::Scripts::Characters
