// The jump man: the grid queries that decide his next move from the held buttons, the walk step
// moved each frame, and the turn, pillar jump, step-up and jump-down sequences, each a routine
// that clears the one gate (canUpdateState) as it starts and sets it again as it ends.
//
// [SECTION] Building him
// [SECTION] Input and the choice of the next move
// [SECTION] Grid queries
// [SECTION] Walking and standing
// [SECTION] Sequences
#include "games/inventions/characters/JumpMan.h"

#include "games/inventions/characters/BlockTemplates.h"
#include "games/inventions/characters/CharacterModels.h"
#include "games/inventions/characters/internal/FreeBlocks.h"
#include "games/inventions/characters/internal/GridMath.h"

#include "games/inventions/kit/AudioManager.h"
#include "games/inventions/voxels/World.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"

#include <cmath>

namespace Tinkra::Scripts::Characters {

using engine::Vector3;
using internal::RoundEven;
using internal::RoundEvenInt;
using internal::TheWorld;

namespace {

// A step to the next cell is one unit long, so at 4 units a second it takes a quarter of a second,
// about 15 frames at 60 frames a second.
constexpr float kWalkSpeed = 4.0f;
constexpr float kFallSpeed = 12.0f;

} // namespace

// [SECTION] Building him -------------------------------------------------------------------------------

engine::Ref<engine::GameObject> JumpMan::MakeBody(const engine::Ref<engine::Transform>& parent) {
    auto root = engine::GameObject::Create(kObjectName);
    if (parent) root->transform()->SetParent(parent, false);
    // A capsule of his size standing on the ground at the object's origin (he is 3 high, as his box).
    auto mover = root->AddComponent<engine::CharacterController>();
    // The capsule spans 1.5 ± 1.45, from 0.05 to 2.95 above the origin, and its radius of 0.4
    // leaves 0.1 free on each side of a cell one unit wide.
    mover->SetRadius(0.4f);
    mover->SetHeight(2.9f);
    mover->SetCenter({0.0f, 1.5f, 0.0f});

    return root;
}

void JumpMan::Dress(JumpMan& man) {
    const auto root = man.transform();
    auto model = InstantiateCharacterModel("JumpMan");
    model->transform()->SetParent(root, false);
    auto followPoint = engine::GameObject::Create("Follow");
    followPoint->transform()->SetParent(root, false);
    followPoint->transform()->SetLocalPosition({0.0f, 1.5f, 0.0f});
    man.characterIndicator = AddShadowAndIndicator(man.gameObject());
    man.toolSet = 6;
    man.musicTrack = 6;
    man.maxHeight = kHighestPillar;
    man.headHeight = 3.0f;
    man.characterModel = model;
    man.follow = followPoint;
}

// Null while there is no model or the model has no Animation. Playing and Play both go through
// here and accept that: nothing then counts as playing, so the waits on clips in the sequences end
// at once instead of hanging.
engine::Animation* JumpMan::clips() const {
    return characterModel ? characterModel->GetComponent<engine::Animation>().get() : nullptr;
}

bool JumpMan::Playing(const char* clip) const {
    auto* a = clips();
    return a && a->IsPlaying(clip);
}

void JumpMan::Play(const char* clip) {
    if (auto* a = clips()) a->Play(clip);
}

void JumpMan::PlayEffect(const std::string& clipName) { AudioManager::Play(clipName, 1.0f); }

void JumpMan::Start() {
    Initialize();
    if (auto* a = clips()) {
        if (auto* walk = a->GetState("Walk")) {
            walk->SetWrapMode(engine::WrapMode::Loop);
            walk->SetSpeed(2.0f);
        }
        for (const char* turn : {"TurnLeft", "TurnRight"})
            if (auto* s = a->GetState(turn)) s->SetSpeed(1.5f);
        a->Play("Idle");
    }
    bounds.center = Vector3(0.0f, 1.5f, 0.0f);
    // The half width of 0.475 is kept under half a cell: two characters with such boxes in
    // neighbouring cells have a combined reach of 0.95 against a distance of 1, so they do not
    // count as overlapping.
    bounds.extents = Vector3(0.475f, 1.5f, 0.475f);
}

engine::Ref<engine::GameObject> JumpMan::followObject() { return follow ? follow : gameObject(); }

// [SECTION] Input and the choice of the next move ----------------------------------------------------------

void JumpMan::ButtonPressed(bool pressed) {
    jumpButtonDown = pressed;
    if (!pressed) return;
    // The request is kept even when the gate is closed and changeState returns at once. A running
    // pillar jump picks it up for another pass; after other moves it counts if the button is still
    // held when the gate opens.
    jumps = 1;
    changeState();
}

void JumpMan::SecondButtonPressed(bool pressed, bool buttonIsDisabled) {
    // Only the press is refused while the button is disabled. The release must still get through,
    // or walkButtonDown would stay set and he would keep walking.
    if (pressed && buttonIsDisabled) return;
    walkButtonDown = pressed;
    if (pressed) changeState();
}

// The codes match wheelDirection: 1 turns left and 2 turns right.
void JumpMan::Turn(bool right) { StartTurn(right ? 2 : 1); }

// Clears the held input but stops no routine and no step. What he is doing runs to its end, and
// the changeState that follows then finds no request and lets him stand.
void JumpMan::willDeactivateCharacter() {
    Character::willDeactivateCharacter();
    walkButtonDown = false;
    jumpButtonDown = false;
    jumps = 0;
}

void JumpMan::Update() {
    // Runs whether or not he is active, so that a step begun before he was deactivated still
    // reaches its cell and opens the gate again.
    WalkMovement();
    if (isActive && canUpdateState) changeState();
}

void JumpMan::changeState() {
    // The wheel is asked before the buttons, so a turn wins over a jump or a step.
    // TryTurnFromWheel returns true for each non-zero direction, which ends the choice here.
    if (!canUpdateState || TryTurnFromWheel() || isTurning) return;
    // Drops a tap that was released before the gate opened; without this, an old press would start
    // a jump late.
    if (!jumpButtonDown) jumps = 0;
    if (walkButtonDown || jumps > 0) UpdateTargetPosition();
    else goToIdle();
}

bool JumpMan::TryTurnFromWheel() {
    if (isTurning) return false;
    if (wheelDirection == 1 || wheelDirection == 2) StartTurn(wheelDirection);
    return wheelDirection != 0;
}

// Picks one move in a fixed order: pillar jump, then walking level, jumping down and stepping up,
// and otherwise idle. The pillar jump comes before the area check because it stays in his own
// cell.
void JumpMan::UpdateTargetPosition() {
    if (!canUpdateState) return;
    const Vector3 t = getCandidateTarget();
    const int c = currentHeight();
    const int h = heightForTarget(t, c);
    if (jumps > 0) {
        isWalking = false;
        StartJumpUp();
        return;
    }
    jumps = 0;
    if (t.x < kAreaMin || t.x > kAreaMax || t.z < kAreaMin || t.z > kAreaMax) {
        goToIdle();
        isWalking = false;
        return;
    }
    if (!walkButtonDown) return;
    if (canGoTo()) {
        goToTarget(t, h);
    } else if (canJumpDown()) {
        StartJumpDown();
    } else if (canJumpUpOnBlock()) {
        StartStepUp();
    } else {
        isWalking = false;
        goToIdle();
    }
}

// [SECTION] Grid queries -------------------------------------------------------------------------------

void JumpMan::resetTransform() {
    const auto t = transform();
    const Vector3 p = t->position();
    // Removes the small errors that moves and rotations leave behind, so that the grid queries and
    // the next step start from whole coordinates.
    t->SetPosition({RoundEven(p.x), RoundEven(p.y), RoundEven(p.z)});
}

// Has a side effect: it snaps him to the grid before looking ahead, so it and the can... queries
// built on it belong to moments when he stands still. From (2.1, 3, 4) facing +x he is moved to
// (2, 3, 4) and the target is (3, 3, 4).
Vector3 JumpMan::getCandidateTarget() {
    resetTransform();
    const Vector3 p = transform()->position() + directionVector(CharacterDirection::forward);
    return {RoundEven(p.x), p.y, RoundEven(p.z)};
}

int JumpMan::currentHeight() const { return RoundEvenInt(transform()->position().y); }

// Finds the highest block of the target column between level 1 and current + 2, or 0 for bare
// ground; what lies higher is not seen. Standing at 2 before a column filled up to 3, it tests 4,
// then 3, and returns 3, which canJumpUpOnBlock reads as one step up.
int JumpMan::heightForTarget(const Vector3& target, int current) const {
    auto& world = TheWorld();
    for (int h = current + 2; h >= 1; --h)
        if (world.hasBlockAtPosition(target, h)) return h;
    return 0;
}

bool JumpMan::OverlapsOtherCharacter(const Vector3& at) const {
    for (const auto& other : allCharacters) {
        if (!other || other.get() == this) continue;
        const Vector3 o = other->transform()->position();
        const Vector3 centre{o.x, 0.0f, o.z};
        // Two boxes overlap when their centres are no further apart on each axis than the sum of
        // their half sizes; boxes that just touch count as overlapping.
        const Vector3 reach = bounds.extents + other->bounds.extents;
        const Vector3 d = glm::abs(at - centre);
        if (d.x <= reach.x && d.y <= reach.y && d.z <= reach.z) return true;
    }
    return false;
}

bool JumpMan::canGoTo() {
    const Vector3 t = getCandidateTarget();
    const int c = currentHeight();
    const int h = heightForTarget(t, c);
    if (OverlapsOtherCharacter(t)) return false;
    // A result equal to c means that the scan found c + 1 and c + 2 empty, and it also covers bare
    // ground, where both are 0.
    return !TheWorld().hasBlockAtPosition(t, h + 1) && h == c;
}

bool JumpMan::canJumpUpOnBlock() {
    const Vector3 t = getCandidateTarget();
    const int c = currentHeight();
    auto& world = TheWorld();
    // Level c + 1 and c + 2 must be free for his body once he is up.
    if (world.hasBlockAtPosition(t, c + 2) || world.hasBlockAtPosition(t, c + 3)) return false;
    return heightForTarget(t, c) == c + 1;
}

bool JumpMan::canJumpDown() {
    const Vector3 t = getCandidateTarget();
    const int c = currentHeight();
    auto& world = TheWorld();
    const float y = static_cast<float>(world.blockHeightForPosition(t));
    const Vector3 landing{t.x, y, t.z};
    if (OverlapsOtherCharacter(landing)) return false;
    const int a = heightForTarget(landing, c);
    // With a below c, the scan met nothing from c to c + 2, so the way out is open. Standing at 4
    // before a column of one block, it passes 6 down to 2 and returns 1.
    return a < c && (a > 5 || !world.hasBlockAtPosition(t, a + 2));
}

// Used to cut the landing clips short as soon as the player asks for something.
bool JumpMan::AnyRequest() const { return walkButtonDown || jumpButtonDown || wheelDirection != 0; }

// [SECTION] Walking and standing ---------------------------------------------------------------------------

void JumpMan::goToTarget(const Vector3& target, int height) {
    targetPosition = {target.x, static_cast<float>(height), target.z};
    const Vector3 to = targetPosition - transform()->position();
    const float len = glm::length(to);
    // The fallback avoids dividing by zero when he already stands on the target.
    direction = len > 1e-6f ? to / len : directionVector(CharacterDirection::forward);
    // The distance still to go along the direction. WalkMovement compares it with each frame's new
    // value to notice when a footstep mark is passed.
    lastDot = glm::dot(to, direction);
    Play("Walk");
    isWalking = true;
    // The gate stays closed for the whole step; WalkMovement opens it on arrival, and TurnSequence
    // opens it if a turn cuts the step off.
    canUpdateState = false;
    m_Stepping = true;
}

void JumpMan::WalkMovement() {
    if (!m_Stepping) return;
    const float dt = engine::Time::deltaTime();
    const Vector3 step{direction.x * kWalkSpeed * dt, 0.0f, direction.z * kWalkSpeed * dt};
    if (characterController && characterController->enabled()) characterController->Move(step);
    else transform()->SetPosition(transform()->position() + step);
    // This shrinks to zero at the target and turns negative past it, so a long frame that
    // overshoots still ends the step and is corrected by the snap below.
    const float d = glm::dot(targetPosition - transform()->position(), direction);
    if (d <= 0.0f) {
        transform()->SetPosition(targetPosition);
        m_Stepping = false;
        canUpdateState = true;
        // Asked in the same frame, so that with the walk button held the next step begins without
        // a frame of standing still.
        changeState();
        return;
    }
    // Each sound plays in the one frame in which the remaining distance falls past its mark. On a
    // one-unit step footstep2 comes first, at 0.8, and footstep1 near the end, at 0.2.
    if (d <= 0.2f && lastDot > 0.2f) PlayEffect("footstep1");
    if (d <= 0.8f && lastDot > 0.8f) PlayEffect("footstep2");
    lastDot = d;
}

void JumpMan::goToIdle() {
    // This is called each frame while he stands, so it must not restart a clip that is running.
    // After Stop has ended, a later call finds none of these clips playing and starts Idle.
    if (Playing("Idle") || Playing("Stop")) return;
    if (Playing("Walk")) StartCoroutine(StopSequence());
    else Play("Idle");
}

engine::Routine JumpMan::StopSequence() {
    Play("Stop");
    while (!Playing("Stop") && clips() && clips()->HasClip("Stop")) co_await engine::NextFrame();
    while (Playing("Stop")) co_await engine::NextFrame();
}

// [SECTION] Sequences ------------------------------------------------------------------------------------

void JumpMan::StartTurn(int kind) {
    if (isTurning) return;
    StartCoroutine(TurnSequence(kind));
}

void JumpMan::StartJumpUp() {
    if (canUpdateState) StartCoroutine(JumpUpSequence());
}

void JumpMan::StartStepUp() {
    if (canUpdateState) StartCoroutine(StepUpSequence());
}

void JumpMan::StartJumpDown() {
    if (canUpdateState) StartCoroutine(JumpDownSequence());
}

engine::Routine JumpMan::TurnSequence(int kind) {
    canUpdateState = false;
    isWalking = false;
    // Abandons a step in progress, since WalkMovement would otherwise go on moving him during the
    // turn. The resetTransform at the end puts him on the nearest cell.
    m_Stepping = false;
    isTurning = true;
    const char* clip = kind == 1 ? "TurnLeft" : "TurnRight";
    Play(clip);
    PlayEffect("rotate");
    while (Playing(clip)) co_await engine::NextFrame();
    Play("Idle");
    const auto t = transform();
    // Rounding to a quarter turn first keeps errors from adding up over many turns: a right turn
    // from 88 degrees gives 90 + 90 = 180, not 178. The object itself turns in this single step,
    // once the clip is over.
    const float yaw = RoundEven(t->eulerAngles().y / 90.0f) * 90.0f + (kind == 1 ? -90.0f : 90.0f);
    const Vector3 e = t->eulerAngles();
    t->SetRotation(engine::Quat::Euler(e.x, yaw, e.z));
    isTurning = false;
    canUpdateState = true;
    resetTransform();
    changeState();
}

engine::Routine JumpMan::JumpUpSequence() {
    if (!canUpdateState) co_return;
    canUpdateState = false;
    while (jumps > 0) {
        const int y = currentHeight();
        // Refuses once he stands at kHighestPillar. The gate is still closed on this path, and
        // JumpErrorSequence opens it when it ends.
        if (y + 1 >= kHighestPillar + 1) {
            StartCoroutine(JumpErrorSequence());
            co_return;
        }
        Play("JumpUp");
        // The block glides into his own cell at his level and joins the world under his feet.
        internal::DropCraneBlock(transform()->position(), TheWorld().currentColor() + 1, y);
        PlayEffect("jumping");
        StartCoroutine(BreakSequence(y + 3));
        while (Playing("JumpUp")) co_await engine::NextFrame();
        if (!walkButtonDown) Play("JumpUpFinish");
        PlayEffect("blockPlacedVertical");
        // While the button is held the count stays, and the pillar grows by one block a pass. Once
        // it is released, 1 becomes 0 and this pass is the last, unless a new press during the
        // finishing clip sets it to 1 again.
        if (!jumpButtonDown) --jumps;
        while (Playing("JumpUpFinish") && !walkButtonDown) {
            if (jumps > 0) {
                if (auto* a = clips()) a->Stop("JumpUpFinish");
                break;
            }
            co_await engine::NextFrame();
        }
        // The object rises a whole level only after the clips, so currentHeight gives the next
        // pass the top of the block just placed.
        transform()->SetPosition(transform()->position() + Vector3(0.0f, 1.0f, 0.0f));
        resetTransform();
        goToIdle();
    }
    canUpdateState = true;
    changeState();
}

// The level is passed in because he may have moved up by the time the wait is over. An empty level
// is normal and ends the routine without an effect.
engine::Routine JumpMan::BreakSequence(int height) {
    co_await engine::WaitForSeconds(0.1f);
    const Vector3 p = transform()->position();
    const Voxels::Block removed = TheWorld().removeBlockAtPosition(p, height);
    if (removed.empty()) co_return;
    internal::ExplodeShatteredBlock(removed, {p.x, static_cast<float>(height - 1), p.z}, true);
}

engine::Routine JumpMan::JumpErrorSequence() {
    canUpdateState = false;
    Play("JumpError");
    while (Playing("JumpError")) co_await engine::NextFrame();
    Play("JumpErrorFinish");
    while (Playing("JumpErrorFinish") && !walkButtonDown) co_await engine::NextFrame();
    canUpdateState = true;
    resetTransform();
    goToIdle();
    changeState();
}

engine::Routine JumpMan::StepUpSequence() {
    if (!canUpdateState) co_return;
    canUpdateState = false;
    const auto t = transform();
    // Evaluated at each call, so it follows the way he faces at that moment.
    auto upAndForward = [this] { return Vector3(0.0f, 1.0f, 0.0f) + directionVector(CharacterDirection::forward); };
    for (;;) {
        PlayEffect("jumping");
        resetTransform();
        Play("JumpBlock");
        StartCoroutine(BreakSequence(currentHeight() + 3));
        while (Playing("JumpBlock")) co_await engine::NextFrame();
        t->SetPosition(t->position() + upAndForward());
        // Climbs a staircase without the finishing clip between steps: from height 1 before
        // columns of 2, 3 and 4, a held button gives three passes. The position must be moved
        // first, because the query looks ahead from where he stands.
        if (walkButtonDown && canJumpUpOnBlock()) continue;
        resetTransform();
        break;
    }
    // The finishing clip carries the last step up and forward: he stands back where it starts.
    t->SetPosition(t->position() - upAndForward());
    Play("JumpBlockFinish");
    while (Playing("JumpBlockFinish") && !walkButtonDown && !jumpButtonDown) co_await engine::NextFrame();
    // Makes up for the step back above, whether the clip ran out or a button cut it short, so he
    // ends on the block in both cases.
    t->SetPosition(t->position() + upAndForward());
    resetTransform();
    goToIdle();
    canUpdateState = true;
    changeState();
}

engine::Routine JumpMan::JumpDownSequence() {
    if (!canUpdateState) co_return;
    resetTransform();
    const auto t = transform();
    Vector3 target = t->position();
    canUpdateState = false;
    for (;;) {
        PlayEffect("falling");
        const Vector3 ahead = target + directionVector(CharacterDirection::forward);
        target = {RoundEven(ahead.x), target.y, RoundEven(ahead.z)};
        // The whole-number cast is exact here, because he was snapped to the grid or placed on the
        // last landing before this pass.
        target.y = static_cast<float>(heightForTarget(target, static_cast<int>(t->position().y)));
        Play("JumpOut");
        while (Playing("JumpOut")) co_await engine::NextFrame();
        if (auto* a = clips()) a->CrossFade("Fall");
        // Places him over the landing cell, one level down. From 5 to 4 he has landed already;
        // from 5 to 2 he falls the remaining 2 units at 12 a second, about a sixth of a second.
        t->SetPosition({target.x, t->position().y - 1.0f, target.z});
        while (target.y < t->position().y) {
            t->SetPosition(t->position() - Vector3(0.0f, kFallSpeed * engine::Time::deltaTime(), 0.0f));
            co_await engine::NextFrame();
        }
        // The last frame of the fall may carry him below the landing height, so he is set exactly
        // on it before canJumpDown looks for a further drop.
        t->SetPosition(target);
        if (walkButtonDown && canJumpDown()) continue;
        PlayEffect("landing");
        Play("Land");
        resetTransform();
        break;
    }
    while (Playing("Land") && !AnyRequest()) co_await engine::NextFrame();
    Play("LandFinish");
    while (Playing("LandFinish") && !AnyRequest()) co_await engine::NextFrame();
    resetTransform();
    goToIdle();
    // Opened only after he is snapped and idle, so that the changeState below chooses the next
    // move from a settled position.
    canUpdateState = true;
    changeState();
}

} // namespace Tinkra::Scripts::Characters
