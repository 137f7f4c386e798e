// The stretch man: each frame while he is selected the trailing point, the stretch under the
// overhang, the scissor lift, the lean and heading, the landing indicator, the capsule's shape, the
// drive and the drive sound; the block creation and smash sequences of his button; the coasting
// after he is deselected.
//
// [SECTION] Building him
// [SECTION] Queries and the button
// [SECTION] Frame steps
// [SECTION] Sequences and selection
#include "games/inventions/characters/StretchMan.h"

#include "games/inventions/characters/BlockTemplates.h"
#include "games/inventions/characters/CharacterModels.h"
#include "games/inventions/characters/internal/FreeBlocks.h"
#include "games/inventions/characters/internal/GridMath.h"
#include "games/inventions/characters/internal/ScopedAsset.h"

#include "games/inventions/kit/AudioManager.h"
#include "games/inventions/kit/ColorFollowers.h"
#include "games/inventions/voxels/World.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Tinkra::Scripts::Characters {

using engine::Quaternion;
using engine::Vector3;
using engine::Mathf::Clamp01;
using internal::RoundEven;
using internal::RoundEvenInt;
using internal::TheWorld;

namespace {

// Two heights drive this code: height is the stretch asked for, and actualHeight eases toward it
// and places the head and the lift. Update runs its steps in a fixed order, with the move near the
// end, so the lean and the ball's roll use the velocity left by the previous move. The trailing
// point lags behind him, and its offset gives both the heading and the lean. isDroppingBlock
// switches Walk from the player's drive to the creation sequence's target. After deselection,
// Coast repeats most of the steps as a coroutine, which willBecomeActive stops before Update takes
// over again.
constexpr const char* kStretchTemplateExtension = ".prefab";
constexpr const char* kMarkerTemplate = "BuildingObjects/DropBlock2";
constexpr const char* kStretchIndicatorTemplate = "Characters/StretchManIndicator";

// A copy of the template at `path` under the scene root; an empty object of its name when the
// scope has none, so that he works without it.
engine::Ref<engine::GameObject> InstantiateStretchTemplate(const std::string& path) {
    if (auto original = internal::LoadScopedAsset<engine::GameObject>(path + kStretchTemplateExtension))
        if (auto copy = VumoNavigation::SceneObjectUtil::Instantiate(original)) return copy;
    return engine::GameObject::Create(path.substr(path.rfind('/') + 1));
}

// Spherical interpolation of two position vectors: the direction turns by the fraction t of the
// angle between them, the length goes linearly.
Vector3 SlerpPositions(const Vector3& a, const Vector3& b, float t) {
    // The vectors run from the world origin, so the path bends around that origin. From (2,0,0) to
    // (0,4,0) at t = 0.5 the direction is at 45 degrees and the length 3, giving about (2.12,
    // 2.12, 0), where a straight mix gives (1, 2, 0).
    const float la = glm::length(a), lb = glm::length(b);
    // A vector of almost no length has no direction to turn, and normalizing it would divide by
    // zero, so the straight mix stands in.
    if (la < 1e-6f || lb < 1e-6f) return glm::mix(a, b, t);
    const Vector3 ua = a / la, ub = b / lb;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(ua, ub), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    Vector3 dir;
    // For nearly parallel directions the sine below is close to zero and the division by it would
    // fail, so the directions are mixed and normalized instead.
    if (angle < 1e-5f) {
        dir = glm::normalize(glm::mix(ua, ub, t));
    } else {
        const float s = std::sin(angle);
        dir = ua * (std::sin((1.0f - t) * angle) / s) + ub * (std::sin(t * angle) / s);
    }
    return dir * glm::mix(la, lb, t);
}

// Turns by at most maxDegrees and lands exactly on the goal once it is within reach. With 90
// degrees to go and 6 allowed, the slerp fraction is 6 / 90, about 0.067.
Quaternion TurnTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = engine::Quat::Angle(from, to);
    if (angle <= maxDegrees || angle < 1e-4f) return to;
    return glm::slerp(from, to, maxDegrees / angle);
}

// The looping sound sources of his rolling and stretching.
engine::Ref<engine::AudioSource> StretchLoopSource(const engine::Ref<engine::GameObject>& host,
                                                   const std::string& clip) {
    auto source = host->AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    source->SetPlayOnAwake(false);
    if (auto c = internal::LoadScopedAsset<engine::AudioClip>("Audio/" + clip + ".aif")) source->SetClip(c);
    return source;
}

// The first descendant of that name, depth first.
engine::Ref<engine::Transform> FindPart(const engine::Transform& parent, const std::string& name) {
    // The parent itself is not tested, and a child's whole subtree is searched before its next
    // sibling, which decides the winner when a name occurs twice.
    for (int i = 0; i < parent.childCount(); ++i) {
        auto child = parent.GetChild(i);
        if (!child) continue;
        if (child->gameObject()->name() == name) return child;
        if (auto deeper = FindPart(*child, name)) return deeper;
    }
    return nullptr;
}

// Linear fade that stops at zero. Callers pass a rate times dt, so the rate is volume per second;
// stopping the silent source is left to them.
void FadeLoop(engine::AudioSource& source, float by) { source.SetVolume(std::max(0.0f, source.volume() - by)); }

} // namespace

// [SECTION] Building him -------------------------------------------------------------------------------

engine::Ref<StretchMan> StretchMan::Build(const engine::Ref<engine::Transform>& parent) {
    auto root = engine::GameObject::Create(kObjectName);
    if (parent) root->transform()->SetParent(parent, false);
    auto mover = root->AddComponent<engine::CharacterController>();
    mover->SetRadius(0.35f);
    mover->SetHeight(0.8f);
    mover->SetCenter({0.0f, 0.5f, 0.0f});

    auto model = InstantiateCharacterModel("StretchMan");
    model->transform()->SetParent(root->transform(), false);
    // A missing part is logged and stays null rather than ending the build; the steps that use
    // ball, lean, turn, lift, head and block holder each test for null.
    auto part = [&model](const char* name) -> engine::Ref<engine::GameObject> {
        if (auto found = FindPart(*model->transform(), name)) return found->gameObject();
        engine::Debug::LogWarning(std::string("[StretchMan] The model has no part ") + name);
        return nullptr;
    };

    auto man = root->AddComponent<StretchMan>();
    man->characterIndicator = AddShadowAndIndicator(root);
    man->toolSet = 4;
    man->musicTrack = 7;
    man->maxHeight = 4;
    man->headHeight = 1.5f;
    man->characterModel = model;
    man->ball = part(kBallPart);
    man->leanParent = part(kLeanPart);
    man->rotationY = part(kRotationYPart);
    man->stretchRoot = part(kLiftPart);
    man->head = part(kHeadPart);
    man->blockHolder = part(kBlockHolderPart);
    man->driveAudio = StretchLoopSource(root, "stretchDrive");
    man->stretchUpAudio = StretchLoopSource(root, "stretchUp");
    man->stretchDownAudio = StretchLoopSource(root, "stretchDown");
    return man;
}

// The step click and the block-placed sound both go through here, so an override receives both.
void StretchMan::PlayEffect(const std::string& clipName) { AudioManager::Play(clipName, 1.0f); }

void StretchMan::Start() {
    Initialize();
    const Vector3 p = transform()->position();
    headPosition = InstantiateStretchTemplate(kMarkerTemplate);
    headPosition->transform()->SetLocalScale(Vector3(0.2f));
    headPosition->transform()->SetPosition(p + Vector3(0.0f, 2.0f, 0.0f));
    rubberBandPosition = headPosition->transform()->position();
    // Though inactive, the marker still stores the trailing point: UpdateTrailingPoint reads its
    // position every frame.
    headPosition->SetActive(false);
    blockIndicator = InstantiateStretchTemplate(kStretchIndicatorTemplate);
    indicator = blockIndicator->AddComponent<Utilities::StretchManIndicator>();
    blockIndicator->SetActive(false);
    bounds.center = Vector3(0.0f, 0.5f, 0.0f);
    // The horizontal extents stay as set here; UpdateControllerShape rewrites the centre and the y
    // extent as he stretches.
    bounds.extents = Vector3(0.425f, 0.5f, 0.425f);
    lastPosition = p;
    const int segments = stretchRoot ? stretchRoot->transform()->childCount() : 0;
    if (segments < kFewestSegments) {
        // Counting this warning keeps UpdateStretch from logging a second one about the same short
        // lift.
        ++m_LiftWarnings;
        engine::Debug::LogWarning("[StretchMan] The lift has " + std::to_string(segments) + " segments, fewer than " +
                                  std::to_string(kFewestSegments) + ": it stops short of the highest stretch");
    }
    UpdateStretch();
}

engine::Ref<engine::GameObject> StretchMan::followObject() { return head ? head : gameObject(); }

// Uses the stretch asked for, not the eased one, so the value jumps at once when height changes.
float StretchMan::HeadHeight() { return height + 1.5f; }

// [SECTION] Queries and the button ---------------------------------------------------------------------

int StretchMan::heightOverHead() const {
    const Vector3 p = transform()->position();
    auto& world = TheWorld();
    for (int h = 2; h <= 7; ++h)
        if (world.hasBlockAtPosition(p, h)) return h;
    return 7;
}

// One free level must remain between the head and the overhang. At a stretch of 1.4, rounded to 1,
// over must be 4 or more; at 3.99, rounded to 4, the empty column's 7 just suffices.
bool StretchMan::canDropBlock(int over) const { return over >= RoundEvenInt(actualHeight) + 3; }

// True only with the overhang directly over the head: at a rounded stretch of 1, over must be 3.
// That is one less than canDropBlock accepts, so the two can't both hold for the same over.
bool StretchMan::canSmashBlock(int over) const {
    if (characterAbove()) return false;
    return over == RoundEvenInt(actualHeight) + 2;
}

// The tested point lies height + 1 above his position, for example 3 units up at height 2. He
// skips himself in the list, and a point exactly on a box's face counts as inside.
bool StretchMan::characterAbove() const {
    const Vector3 start = transform()->position() + Vector3(0.0f, height + 1.0f, 0.0f);
    for (const auto& other : allCharacters) {
        if (!other || other.get() == this) continue;
        const Vector3 d = glm::abs(start - other->transform()->position());
        const Vector3 e = other->bounds.extents;
        if (d.x <= e.x && d.y <= e.y && d.z <= e.z) return true;
    }
    return false;
}

void StretchMan::ButtonPressed(bool pressed) {
    if (!pressed) return;
    // Measured once, so both tests judge the same overhang. Releases of the button do nothing.
    const int over = heightOverHead();
    if (canDropBlock(over)) StartCoroutine("create", CreateBlockSequence());
    else if (canSmashBlock(over)) StartCoroutine("smash", SmashSequence());
}

// Setting both heights leaves nothing to ease, so no stretch loop starts. The value isn't clamped
// here; the next UpdateHeight limits it to the overhang and to kHighestStretch.
void StretchMan::ForceUpdateHeight(float newHeight) {
    height = newHeight;
    actualHeight = newHeight;
    m_LastActualHeight = newHeight;
    if (headPosition) {
        const Vector3 p = transform()->position();
        // Straight overhead the horizontal offset is zero, so the lean computed from it starts at
        // zero as well.
        rubberBandPosition = {p.x, p.y + 2.0f, p.z};
        headPosition->transform()->SetPosition(rubberBandPosition);
    }
    SetHeadLocalHeight();
    UpdateStretch();
}

// [SECTION] Frame steps ------------------------------------------------------------------------------

void StretchMan::Update() {
    if (!isActive) return;
    const float dt = engine::Time::deltaTime();
    // Takes off 8 percent per frame at dt = 0.02. The clamp matters on frames longer than 0.25 s,
    // where the factor would turn negative and reverse the drive.
    if (isIdling) ballRotationSpeed *= 1.0f - Clamp01(4.0f * dt);
    UpdateTrailingPoint(dt);
    UpdateHeight(dt);
    UpdateStretch();
    UpdateAngles(dt);
    UpdateIndicator();
    UpdateControllerShape();
    // Must come before UpdateDriveSound, which measures the distance covered since its last call,
    // and after UpdateControllerShape, so that he moves with the current capsule.
    Walk(dt);
    UpdateDriveSound(dt);
}

void StretchMan::FixedUpdate() {
    if (isActive) TheWorld().UpdateCollidersForPosition(transform()->position());
}

// Eases the point toward a goal 2 above him. In steady motion at 2 units per second it trails by
// roughly 0.4, which UpdateAngles turns into a lean of about 6 degrees.
void StretchMan::UpdateTrailingPoint(float) {
    const Vector3 p = transform()->position();
    const Vector3 marker = headPosition ? headPosition->transform()->position() : rubberBandPosition;
    const float a = std::atan2(marker.z - p.z, marker.x - p.x);
    // The goal keeps 0.02 of horizontal offset on the marker's side; directly overhead there would
    // be no direction left to read a heading from.
    const Vector3 goal{p.x + 0.02f * std::cos(a), p.y + 2.0f, p.z + 0.02f * std::sin(a)};
    rubberBandPosition = SlerpPositions(rubberBandPosition, goal, Clamp01(5.0f * engine::Time::smoothDeltaTime()));
    if (headPosition) headPosition->transform()->SetPosition(rubberBandPosition);
}

void StretchMan::SetHeadLocalHeight() {
    if (head) head->transform()->SetLocalPosition({0.0f, actualHeight - 0.25f, 0.0f});
}

void StretchMan::UpdateHeight(float dt) {
    const int over = heightOverHead();
    // The limit is written back into height, so he does not spring up again by himself after
    // leaving an overhang. With over = 3, a height of 2.5 becomes 1; with over = 7 the cap of 3.99
    // applies.
    height = std::min(std::max(std::min(height, static_cast<float>(over - 2)), 0.0f), kHighestStretch);
    const float before = actualHeight;
    // Covers 36 percent of the remaining gap per frame at dt = 0.02; the clamp keeps a long frame
    // from overshooting.
    actualHeight += (height - actualHeight) * Clamp01(18.0f * dt);
    SetHeadLocalHeight();
    maxHeight = std::min(over - 2, 4);

    // Units per second of the visible stretch. A frame with no elapsed time counts as standing
    // still instead of dividing by zero.
    const float rate = dt > 0.0f ? (actualHeight - before) / dt : 0.0f;
    // Plays one loop at full volume while the opposite one fades from full to silent in about 0.07
    // s. The faded loop keeps running until the slow branch below stops it.
    auto rising = [dt](engine::AudioSource* on, engine::AudioSource* off) {
        if (on) {
            if (!on->isPlaying()) on->Play();
            on->SetVolume(1.0f);
        }
        if (off) FadeLoop(*off, 14.0f * dt);
    };
    if (rate > 5.0f) {
        rising(stretchUpAudio.get(), stretchDownAudio.get());
    } else if (rate < -5.0f) {
        rising(stretchDownAudio.get(), stretchUpAudio.get());
    } else {
        for (auto* source : {stretchUpAudio.get(), stretchDownAudio.get()}) {
            if (!source || !source->isPlaying()) continue;
            FadeLoop(*source, 4.0f * dt);
            if (source->volume() <= 0.0f) source->Stop();
        }
        // One click per 0.3 of stretch: going from 0.59 to 0.61 moves the index from 1 to 2.
        // During fast motion the index isn't updated, so slowing down gives at most one click for
        // all steps passed.
        const int index = static_cast<int>(actualHeight / 0.3f);
        if (index != heightIndex) PlayEffect("stretchOneStep");
        heightIndex = index;
    }
    m_LastActualHeight = actualHeight;
}

// The arcsine of each segment's rise over its length. At 3.99 over 13 segments the rise is 4.09 /
// 12, about 0.341, and the angle about 71 degrees; at stretch 0 it is about 1.3 degrees.
float StretchMan::SegmentAngle(float stretch, int segments) {
    if (segments < 2) return 90.0f;
    const float s = (stretch + 0.1f) / static_cast<float>(segments - 1);
    // Without the clamp, a rise longer than the segment would make asin return NaN and spoil the
    // rotation.
    return std::asin(std::clamp(s / kSegmentLength, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
}

// Lays the segments out as a zigzag from the lift's origin. At stretch 2 with 13 segments they sit
// 0.175 apart, tilted about 29 degrees with alternating sign. It needs actualHeight to be current,
// so it runs after UpdateHeight.
void StretchMan::UpdateStretch() {
    if (!stretchRoot) return;
    const auto lift = stretchRoot->transform();
    const int n = lift->childCount();
    if (n == 0) return;
    const float s = n > 1 ? (actualHeight + 0.1f) / static_cast<float>(n - 1) : 0.0f;
    if (n > 1 && s > kSegmentLength && m_LiftWarnings == 0) {
        ++m_LiftWarnings;
        engine::Debug::LogWarning("[StretchMan] The lift's " + std::to_string(n) +
                                  " segments cannot reach the stretch: each stays at its full length");
    }
    const float b = SegmentAngle(actualHeight, n);
    for (int i = 0; i < n; ++i) {
        auto child = lift->GetChild(i);
        if (!child) continue;
        child->SetLocalPosition({0.0f, static_cast<float>(i) * std::min(s, kSegmentLength), 0.0f});
        child->SetLocalRotation(engine::Quat::Euler(i % 2 == 0 ? b : -b, 0.0f, 0.0f));
    }
}

void StretchMan::UpdateAngles(float dt) {
    const Vector3 p = transform()->position();
    Vector3 d = rubberBandPosition - p;
    const float len = glm::length(d);
    d = len > 1e-6f ? d / len : Vector3(0.0f);
    // The angle points from him to the trailing point, so while he rolls it looks back along his
    // path.
    float heading = std::atan2(d.z, d.x);
    speed = 15.0f * glm::length(Vector3(rubberBandPosition.x - p.x, 0.0f, rubberBandPosition.z - p.z));
    const Vector3 velocity = characterController ? characterController->velocity() : Vector3(0.0f);
    // At rest the small remaining offset says nothing about motion, so the last heading is kept
    // and the lean drops to zero.
    if (glm::length(velocity) < 0.001f) {
        heading = filteredAngle;
        speed = 0.0f;
    } else {
        filteredAngle = heading;
    }
    if (leanParent) {
        const auto lean = leanParent->transform();
        // During a creation he only straightens up, at 100 degrees per second; the turn is left to
        // Walk, which lines it up with the grid.
        if (isDroppingBlock) {
            lean->SetLocalRotation(TurnTowards(lean->localRotation(), engine::Quat::identity, 100.0f * dt));
        } else {
            const float deg = engine::Mathf::Rad2Deg;
            // The lean is speed degrees, tipped toward the heading.
            lean->SetLocalRotation(engine::Quat::Euler(speed * std::sin(heading), 0.0f, -speed * std::cos(heading)));
            if (rotationY) {
                const auto turn = rotationY->transform();
                // Faces him away from the trailing point: with the point at -z the heading is -90
                // degrees and the yaw comes out as 0, looking along +z.
                const Quaternion goal = engine::Quat::Euler(0.0f, -heading * deg - 90.0f, 0.0f);
                turn->SetLocalRotation(TurnTowards(turn->localRotation(), goal, 360.0f * dt));
            }
        }
    }
    if (ball) {
        const auto b = ball->transform();
        // Multiplying the new turns on the left rolls the ball about world axes, however it has
        // already turned; on the right they would follow its own tilted axes.
        b->SetRotation(engine::Quat::AngleAxis(-2.5f * velocity.x, engine::Vec3::forward) *
                       engine::Quat::AngleAxis(2.5f * velocity.z, engine::Vec3::right) * b->rotation());
    }
}

// The frame is shown when at least one of the nine columns around him holds a block, and the
// search ends at the first. Its place snaps to whole units: x = 2.6 at stretch 1.4 gives x = 3, y
// = 2.
void StretchMan::UpdateIndicator() {
    const Vector3 p = transform()->position();
    auto& world = TheWorld();
    bool any = false;
    for (int i = -1; i <= 1 && !any; ++i)
        for (int j = -1; j <= 1 && !any; ++j)
            any = world.blockHeightForPosition(p + Vector3(static_cast<float>(i), 0.0f, static_cast<float>(j))) > 0;
    if (indicator) indicator->show(any);
    if (blockIndicator)
        blockIndicator->transform()->SetPosition(
            {std::nearbyint(p.x), static_cast<float>(RoundEvenInt(actualHeight) + 1), std::nearbyint(p.z)});
}

// Follows height rather than actualHeight, so the capsule takes its new size before the visible
// stretch catches up. At height 2 it is 2.8 tall around 1.5 and spans 0.1 to 2.9.
void StretchMan::UpdateControllerShape() {
    const float tall = height + 1.0f;
    if (characterController) {
        characterController->SetCenter({0.0f, tall / 2.0f, 0.0f});
        characterController->SetHeight(tall - 0.2f);
        characterController->SetRadius(0.35f);
    }
    bounds.center = Vector3(0.0f, tall / 2.0f - 0.1f, 0.0f);
    bounds.extents.y = tall / 2.0f;
}

void StretchMan::Walk(float dt) {
    const auto t = transform();
    Vector3 move;
    if (isDroppingBlock) {
        const Vector3 p = t->position();
        Vector3 to{dropPosition.x - p.x, 0.0f, dropPosition.z - p.z};
        const float len = glm::length(to), most = 3.0f * dt;
        if (len > most) to *= most / len;
        // The horizontal part is limited to 3 units per second, while y goes back to 0 in a single
        // step.
        move = {to.x, -p.y, to.z};
        if (rotationY) {
            const auto turn = rotationY->transform();
            // Picks the nearest quarter turn: a yaw of 130 goes to 90, one of 140 to 180.
            const float yaw = std::nearbyint(turn->localEulerAngles().y / 90.0f) * 90.0f;
            turn->SetLocalRotation(
                TurnTowards(turn->localRotation(), engine::Quat::Euler(0.0f, yaw, 0.0f), 180.0f * dt));
            const float r = yaw * engine::Mathf::Deg2Rad;
            // 0.01 behind him along that yaw.
            const Vector3 behind = p - 0.01f * Vector3(std::sin(r), 0.0f, std::cos(r));
            const float f = Clamp01(5.0f * dt);
            rubberBandPosition.x += (behind.x - rubberBandPosition.x) * f;
            rubberBandPosition.z += (behind.z - rubberBandPosition.z) * f;
            // The inverse of the yaw formula in UpdateAngles, so he keeps this facing once the
            // creation ends. For a yaw of 90 it stores -180 degrees, and 180 - 90 gives 90 again.
            filteredAngle = -engine::Mathf::PI / 2.0f - r;
        }
    } else {
        // The drive's x and y become world x and z at half strength, then turn with the camera's
        // yaw so that steering follows the view.
        Vector3 v(0.5f * ballRotationSpeed.x, 0.0f, 0.5f * ballRotationSpeed.y);
        if (auto camera = engine::Camera::main())
            v = engine::Quat::AngleAxis(camera->transform()->eulerAngles().y, engine::Vec3::up) * v;
        v *= engine::Time::smoothDeltaTime();
        // Set after the camera turn; pulls him gently back to y = 0 in proportion to his height
        // above it.
        v.y = -t->position().y * engine::Time::smoothDeltaTime();
        const float limit = 10.0f * dt;
        if (glm::length(v) > limit) v = glm::normalize(v) * limit;
        move = v;
    }
    // Without an enabled controller the position is set directly, with no collision.
    if (characterController && characterController->enabled()) characterController->Move(move);
    else t->SetPosition(t->position() + move);
}

// Works from the distance really covered, so driving against a wall stays silent. At 1.4 units per
// second the volume is 0.5; the pitch rises from 0.9 and stops at 1.0 from 10 units per second on.
void StretchMan::UpdateDriveSound(float dt) {
    const Vector3 p = transform()->position();
    const float v = dt > 0.0f ? glm::length(p - lastPosition) / dt : 0.0f;
    lastPosition = p;
    if (!driveAudio) return;
    if (v > 0.4f) {
        if (!driveAudio->isPlaying()) driveAudio->Play();
        driveAudio->SetPitch(0.9f + std::min(0.01f * v, 0.1f));
        driveAudio->SetVolume((v - 0.4f) * 0.5f);
    } else if (driveAudio->isPlaying()) {
        driveAudio->Stop();
    }
}

// [SECTION] Sequences and selection -----------------------------------------------------------------------

void StretchMan::addBlock() {
    if (currentBlock) return;
    currentBlock = internal::TakeCraneBlock(TheWorld().currentColor() + 1, 8);
    if (!currentBlock || !blockHolder) return;
    const auto t = currentBlock->transform();
    t->SetParent(blockHolder->transform(), false);
    // The pooled block's own local transform is overwritten, so it sits exactly on the holder.
    t->SetLocalPosition(Vector3(0.0f));
    t->SetLocalScale(Vector3(1.0f));
    t->SetLocalRotation(engine::Quat::identity);
}

engine::Routine StretchMan::CreateBlockSequence() {
    // Tested again here, so a second press while a block is held starts nothing.
    if (currentBlock || !canDropBlock()) co_return;
    isDroppingBlock = true;
    const Vector3 cell = TheWorld().blockCoordinatesForWorldPosition(transform()->position());
    dropPosition = {cell.x + 0.5f, 0.0f, cell.z + 0.5f};
    ballRotationSpeed = engine::Vector2(0.0f);
    addBlock();
    if (auto* clips = characterModel ? characterModel->GetComponent<engine::Animation>().get() : nullptr) {
        clips->Stop("Create");
        clips->Play("Create");
    }
    co_await engine::WaitForSeconds(0.7f);
    // Read after the wait, because Walk keeps moving him toward dropPosition in the meantime. If
    // the pool gave no block, his own position is used and the world still gets one.
    const Vector3 at = currentBlock ? currentBlock->transform()->position() : transform()->position();
    TheWorld().addBlockAtPosition(at, TheWorld().currentColor() + 1, RoundEvenInt(height + 1.0f));
    internal::ReturnToPool(currentBlock);
    currentBlock = nullptr;
    PlayEffect("blockPlacedStretch");
    isDroppingBlock = false;
    if (rotationY) {
        // Puts the point 0.2 behind his facing so that the heading resumes from there. The marker
        // moves too, since UpdateTrailingPoint takes its direction from it.
        rubberBandPosition = rotationY->transform()->TransformPoint({0.0f, 0.0f, -0.2f});
        if (headPosition) headPosition->transform()->SetPosition(rubberBandPosition);
    }
    speed = 0.0f;
}

engine::Routine StretchMan::SmashSequence() {
    if (auto* clips = characterModel ? characterModel->GetComponent<engine::Animation>().get() : nullptr) {
        clips->Stop("Destroy");
        clips->Play("Destroy");
    }
    const Vector3 p = transform()->position();
    // At the time of the press canSmashBlock required the overhang at this level plus 2, which is
    // the block removed below. The shards start at level + 1, the indicator's height.
    const int level = RoundEvenInt(actualHeight);
    const Voxels::Block removed = TheWorld().removeBlockAtPosition(p, level + 2);
    internal::ExplodeShatteredBlock(removed, {std::nearbyint(p.x), static_cast<float>(level + 1), std::nearbyint(p.z)},
                                    false);
    co_await engine::NextFrame();
}

void StretchMan::willDeactivateCharacter() {
    // Saved around the base call so that Coast has a drive to run down, whatever that call does to
    // it.
    const engine::Vector2 drive = ballRotationSpeed;
    Character::willDeactivateCharacter();
    ballRotationSpeed = drive;
    if (characterController) {
        characterController->SetCenter({0.0f, 2.0f, 0.0f});
        characterController->SetHeight(2.0f);
        characterController->SetRadius(0.35f);
    }
    // Coast does not call UpdateDriveSound, so a loop left playing would go on after he stops.
    if (driveAudio) driveAudio->Stop();
}

void StretchMan::didDeactivacteCharacter() {
    if (blockIndicator) blockIndicator->SetActive(false);
    StartCoroutine("coast", Coast());
}

void StretchMan::willBecomeActive() {
    // Also ends a running Coast; otherwise it and Update would both move him in the same frame.
    StopAllCoroutines();
    // A creation cut off by the stop would leave him parked with a block on his head for good:
    // the held block goes back to the pool and he drives again.
    if (currentBlock) internal::ReturnToPool(currentBlock);
    currentBlock = nullptr;
    isDroppingBlock = false;
    Character::willBecomeActive();
}

// Ends once the controller's velocity falls to 0.01 or below, and at once if he was standing. The
// capsule's shape is not updated here, so the one set at deselection stays.
engine::Routine StretchMan::Coast() {
    while (characterController && glm::length(characterController->velocity()) > 0.01f) {
        const float dt = engine::Time::deltaTime();
        ballRotationSpeed *= 1.0f - Clamp01(4.0f * dt);
        Walk(dt);
        UpdateTrailingPoint(dt);
        UpdateHeight(dt);
        UpdateStretch();
        UpdateAngles(dt);
        UpdateIndicator();
        co_await engine::NextFrame();
    }
}

} // namespace Tinkra::Scripts::Characters
