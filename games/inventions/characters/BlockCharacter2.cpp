// The block carrier: step planning, the walk in the animator's walk state, quarter turns, the
// stomp of a stack's top block and the laying of blocks behind it.
#include "games/inventions/characters/BlockCharacter2.h"

#include "games/inventions/characters/BlockCharacterAnimatedBlock.h"
#include "games/inventions/characters/BlockTemplates.h"

#include "games/inventions/characters/CharacterModels.h"
#include "games/inventions/characters/internal/ScopedAsset.h"

#include "games/inventions/items/BlockExplosion.h"
#include "games/inventions/kit/AudioManager.h"
#include "games/inventions/voxels/World.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"

#include <cmath>

namespace Tinkra::Scripts::Characters {

using engine::Animator;
using engine::Vector3;

// Each path is the layer name, a dot and the state name, and must match what CarrierController
// builds; a state renamed in one place only would never be recognised by InState.
const int BlockCharacter2::idleAnimation = Animator::StringToHash("Base Layer.Idle");
const int BlockCharacter2::turnLeftAnimation = Animator::StringToHash("Base Layer.TurnLeft");
const int BlockCharacter2::turnRightAnimation = Animator::StringToHash("Base Layer.TurnRight");
const int BlockCharacter2::walkAnimation = Animator::StringToHash("Base Layer.Walk");
const int BlockCharacter2::stompAnimation1 = Animator::StringToHash("Base Layer.Stomp1");
const int BlockCharacter2::stompAnimation2 = Animator::StringToHash("Base Layer.Stomp2");
const int BlockCharacter2::stompAnimation3 = Animator::StringToHash("Base Layer.Stomp3");

namespace {

constexpr const char* kCarrierMoving = "Moving";
constexpr const char* kCarrierTurnLeft = "TurnLeft";
constexpr const char* kCarrierTurnRight = "TurnRight";
constexpr const char* kCarrierStompMagnitude = "StompMagnitude";
// Units a second along the step. Move adds another 1 unit a second of its own, so a step of one
// unit takes about a quarter second.
constexpr float kCarrierStepSpeed = 3.0f;
constexpr float kCarrierStompDelay = 0.15f;

Vector3 CarrierUnitOrZero(const Vector3& v) {
    const float len = glm::length(v);
    // A zero result means the carrier already stands on its target; Move then finds no distance
    // left and treats the step as done.
    return len > 1e-5f ? v / len : Vector3(0.0f);
}

// Two boxes of the given extents around two centres overlap.
bool CarrierBoxesOverlap(const Vector3& a, const Vector3& ea, const Vector3& b, const Vector3& eb) {
    // Extents are half sizes, and the comparison is strict, so boxes that merely touch do not
    // overlap. Two carriers in neighbouring cells are 1 apart and need only 0.475 + 0.475 = 0.95,
    // so they fit side by side.
    return std::abs(a.x - b.x) < ea.x + eb.x && std::abs(a.y - b.y) < ea.y + eb.y && std::abs(a.z - b.z) < ea.z + eb.z;
}

engine::AnimatorTransition CarrierTo(const std::string& state, std::vector<engine::AnimatorCondition> conditions,
                                     float duration = 0.1f) {
    engine::AnimatorTransition t;
    t.to = state;
    t.conditions = std::move(conditions);
    t.duration = duration;
    // Makes the duration count in seconds and not as a share of the clip.
    t.fixedDuration = true;
    return t;
}
engine::AnimatorTransition CarrierAtEnd(const std::string& state) {
    auto t = CarrierTo(state, {});
    // With no conditions, the transition waits only for the exit time, where 1.0 means the clip
    // has played through once.
    t.hasExitTime = true;
    t.exitTime = 1.0f;
    return t;
}
engine::AnimatorCondition CarrierIs(const char* parameter, bool on) {
    return {parameter, on ? engine::AnimatorConditionMode::If : engine::AnimatorConditionMode::IfNot, 0};
}
engine::AnimatorCondition CarrierEquals(const char* parameter, int value) {
    // Conditions hold their threshold as a float; the stomp heights 1 to 3 are exact in it.
    return {parameter, engine::AnimatorConditionMode::Equals, static_cast<float>(value)};
}

} // namespace

// Builds the state machine that the walk, turn and stomp code waits on. Clips come from the
// model's Animation component, and each state bears the name of its clip.
engine::Ref<engine::AnimatorController> BlockCharacter2::CarrierController(
    const engine::Ref<engine::GameObject>& model) {
    auto controller = engine::MakeRef<engine::AnimatorController>();
    auto& parameters = controller->parameters();
    for (const char* name : {kCarrierMoving, kCarrierTurnLeft, kCarrierTurnRight})
        parameters.push_back({name, engine::AnimatorControllerParameterType::Bool});
    parameters.push_back({kCarrierStompMagnitude, engine::AnimatorControllerParameterType::Int});

    // name, the clip's usual length (for a stand-in), loops
    struct Clip {
        const char* name;
        float length;
        bool loops;
    };
    const Clip clips[] = {{"Idle", 2.0f, true},       {"Walk", 0.5f, true},    {"TurnLeft", 0.5f, false},
                          {"TurnRight", 0.5f, false}, {"Stomp1", 0.6f, false}, {"Stomp2", 0.6f, false},
                          {"Stomp3", 0.6f, false}};
    auto animation = model ? model->GetComponent<engine::Animation>() : nullptr;
    for (const Clip& c : clips) {
        auto clip = animation ? animation->GetClip(c.name) : nullptr;
        if (!clip) {
            engine::Debug::LogWarning(std::string("BlockCharacter2: the model has no clip ") + c.name);
            // An empty clip of the usual length takes the place of a missing one, so the state
            // still exists and lasts long enough for the routines that wait for it.
            clip = engine::MakeRef<engine::AnimationClip>();
            clip->SetName(c.name);
            clip->SetLength(c.length);
        }
        // Idle and Walk last as long as they are needed and so loop; a turn or a stomp plays once
        // and then leaves by its exit time.
        clip->SetWrapMode(c.loops ? engine::WrapMode::Loop : engine::WrapMode::Once);
        controller->AddClip(clip);
    }

    engine::AnimatorLayerDefinition layer;
    layer.name = "Base Layer";
    layer.defaultState = "Idle";
    // Captures the layer by reference, so every state must be added before the layer is moved into
    // the controller below.
    auto state = [&layer](const char* name, std::vector<engine::AnimatorTransition> transitions) {
        engine::AnimatorStateDefinition s;
        s.name = name;
        s.clip = name;
        s.transitions = std::move(transitions);
        layer.states.push_back(std::move(s));
    };
    // One transition for each stack height, used from both Idle and Walk, so a carrier walking up
    // to a stack can stomp without passing through Idle.
    auto stomps = [] {
        return std::vector<engine::AnimatorTransition>{CarrierTo("Stomp1", {CarrierEquals(kCarrierStompMagnitude, 1)}),
                                                       CarrierTo("Stomp2", {CarrierEquals(kCarrierStompMagnitude, 2)}),
                                                       CarrierTo("Stomp3", {CarrierEquals(kCarrierStompMagnitude, 3)})};
    };
    auto fromIdle = stomps();
    fromIdle.push_back(CarrierTo("TurnLeft", {CarrierIs(kCarrierTurnLeft, true)}));
    fromIdle.push_back(CarrierTo("TurnRight", {CarrierIs(kCarrierTurnRight, true)}));
    fromIdle.push_back(CarrierTo("Walk", {CarrierIs(kCarrierMoving, true)}));
    state("Idle", fromIdle);
    // Walk has no way straight into a turn: TurnRoutine clears Moving, the carrier falls back to
    // Idle, and the turn starts there.
    auto fromWalk = stomps();
    fromWalk.push_back(CarrierTo("Idle", {CarrierIs(kCarrierMoving, false)}));
    state("Walk", fromWalk);
    for (const char* name : {"TurnLeft", "TurnRight", "Stomp1", "Stomp2", "Stomp3"})
        state(name, {CarrierAtEnd("Idle")});
    controller->layers().push_back(std::move(layer));
    return controller;
}

engine::Ref<BlockCharacter2> BlockCharacter2::Build(const engine::Ref<engine::Transform>& parent) {
    auto root = engine::GameObject::Create(kObjectName);
    if (parent) root->transform()->SetParent(parent, false);
    auto mover = root->AddComponent<engine::CharacterController>();
    mover->SetRadius(0.45f);
    mover->SetHeight(2.6f);
    mover->SetCenter({0.0f, 1.3f, 0.0f});

    auto model = InstantiateCharacterModel("BlockCarrier");
    model->transform()->SetParent(root->transform(), false);
    // The controller takes its clips from the model, so the model must be made first.
    model->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(CarrierController(model));
    // The carried block rides in the frame on the back; laid blocks appear just behind it.
    auto pack = engine::GameObject::Create("BackPackBlock");
    pack->transform()->SetParent(model->transform(), false);
    pack->transform()->SetLocalPosition({0.0f, 1.45f, -0.42f});
    auto holder = engine::GameObject::Create("BlockHolder");
    holder->transform()->SetParent(model->transform(), false);
    holder->transform()->SetLocalPosition({0.0f, 1.9f, -0.35f});

    auto carrier = root->AddComponent<BlockCharacter2>();
    carrier->characterIndicator = AddShadowAndIndicator(root);
    carrier->toolSet = 0;
    carrier->musicTrack = 1;
    carrier->maxHeight = 3;
    carrier->headHeight = 2.9f;
    carrier->characterModel = model;
    carrier->blockHolder = holder;
    carrier->currentBlockInBackPack = pack;
    return carrier;
}

// A clone starts with references to the original's objects; these must be pointed at the clone's
// own children, or it would turn the original's model and lay blocks from the original's holder.
void BlockCharacter2::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(characterModel);
    map.Remap(characterIndicator);
    map.Remap(blockHolder);
    map.Remap(currentBlockInBackPack);
}

void BlockCharacter2::PlayEffect(const std::string& clipName) { AudioManager::Play(clipName); }

bool BlockCharacter2::KeyHeld(engine::KeyCode key) const { return engine::Input::GetKey(key); }

bool BlockCharacter2::SwitchValue() { return shouldDropBlocks; }

void BlockCharacter2::ToggleSwitch(bool active) { shouldDropBlocks = active; }

void BlockCharacter2::willBecomeActive() { Character::willBecomeActive(); }

void BlockCharacter2::ButtonPressed(bool pressed) {
    // The flag outlives this call. During a step Move reads it on arrival, so letting go finishes
    // the current step and does not stop the carrier between cells.
    buttonPressed = pressed;
    if (pressed && !shouldWalk) PlanStep();
}

void BlockCharacter2::Start() {
    Initialize();
    // Starts with the target underfoot, so no step is pending.
    targetPosition = transform()->position();
    bounds.center = Vector3(0.0f, 1.5f, 0.0f);
    bounds.extents = Vector3(0.475f, 1.5f, 0.475f);
}

bool BlockCharacter2::InState(int hash) const { return currentAnimationIndex() == hash; }

// Stricter than InState: it also demands that no blend is running, and it is false without an
// animator.
bool BlockCharacter2::Settled(int hash) const { return InState(hash) && animator && !animator->IsInTransition(0); }

void BlockCharacter2::Update() {
    if (!isActive) return;
    // Written only when it differs from the animator's own value. PlanStep and the routines just
    // set shouldWalk, and this line passes it on.
    if (animator && shouldWalk != animator->GetBool(kCarrierMoving)) animator->SetBool(kCarrierMoving, shouldWalk);
    Move();
    // A turn can begin here only from full Idle. During a walk, Move asks for it when a cell is
    // reached.
    if (Settled(idleAnimation)) TryToTurn();
}

int BlockCharacter2::RequestedTurn() const {
    // Left is tested first, so it wins when both directions are asked for at once.
    if (wheelDirection == 1 || KeyHeld(engine::KeyCode::A)) return 1;
    if (wheelDirection == 2 || KeyHeld(engine::KeyCode::D)) return 2;
    return 0;
}

void BlockCharacter2::PlanStep() {
    const Vector3 position = transform()->position();
    const Vector3 ahead = position + directionVector(CharacterDirection::forward);
    // Rounding picks the centre of the next cell and drops any drift: from x = 2.1 with a forward
    // of (1, 0, 0), 3.1 becomes 3.
    const Vector3 candidate(std::nearbyint(ahead.x), position.y, std::nearbyint(ahead.z));
    bool blocked =
        candidate.x < kFieldMin || candidate.x > kFieldMax || candidate.z < kFieldMin || candidate.z > kFieldMax;
    for (const auto& other : allCharacters) {
        if (blocked) break;
        // The carrier must skip itself, since its own box may overlap the candidate cell's.
        if (!other || other.get() == this) continue;
        // The boxes are centred on the positions alone; bounds.center plays no part.
        blocked = CarrierBoxesOverlap(candidate, bounds.extents, other->transform()->position(), other->bounds.extents);
    }
    if (blocked) {
        shouldWalk = false;
        return;
    }
    auto world = Map::World::Instance();
    int height = 0;
    // Keeps the highest filled layer, so blocks at layers 1 and 3 give 3 even with a gap between
    // them. Zero means the cell is free.
    for (int layer = 1; layer <= 3; ++layer)
        if (world->hasBlockAtPosition(candidate, layer)) height = layer;

    if (height > 0 && buttonPressed) {
        // The magnitude stays set until the block is shattered, and isStomping until the carrier
        // is back in Idle. Together they keep repeated presses from starting a second stomp during
        // the first.
        if ((animator && animator->GetInteger(kCarrierStompMagnitude) != 0) || isStomping) return;
        shouldWalk = false;
        if (animator) animator->SetInteger(kCarrierStompMagnitude, height);
        StartCoroutine(StompRoutine(candidate, height));
    } else if (height == 0 && buttonPressed) {
        targetPosition = Vector3(candidate.x, 0.0f, candidate.z);
        // Points from the actual position to the cell's centre, not along the facing, so a small
        // sideways drift is corrected during the step.
        direction = CarrierUnitOrZero(targetPosition - position);
        shouldWalk = true;
        // No block is laid when a turn is already asked for.
        if (shouldDropBlocks && RequestedTurn() == 0) StartCoroutine(LayBlock());
    } else {
        shouldWalk = false;
    }
}

void BlockCharacter2::Move() {
    // The carrier moves only once the walk state has fully taken over, so it does not slide while
    // the pose is still blending.
    if (!Settled(walkAnimation)) return;
    const auto t = transform();
    auto move = [this, &t](const Vector3& motion) {
        const Vector3 flat(motion.x, 0.0f, motion.z);
        if (characterController) characterController->Move(flat);
        else t->SetPosition(t->position() + flat);
    };
    move(direction * engine::Time::deltaTime());
    // The distance left, signed along the step. Zero or less means the centre is reached or
    // passed, which still works when a frame overshoots it.
    const float d = glm::dot(targetPosition - t->position(), direction);
    if (d <= 0.0f) {
        // Pulls the carrier back to the centre only when it is to stop. With the button held it
        // keeps the overshoot, and PlanStep rounds it away: 3.02 + 1 becomes 4.
        if (!buttonPressed) move(targetPosition - t->position());
        // A turn comes before the next step; PlanStep runs only when none was asked for.
        if (!TryToTurn()) PlanStep();
        if (!buttonPressed) shouldWalk = false;
        return;
    }
    move(kCarrierStepSpeed * direction * engine::Time::smoothDeltaTime());
    // Each footstep sounds in the one frame where the distance falls through its mark. In a step
    // of one unit footstep2 comes first, at 0.9, and footstep1 near the end, at 0.3.
    if (d <= 0.3f && lastDot > 0.3f) PlayEffect("footstep1");
    if (d <= 0.9f && lastDot > 0.9f) PlayEffect("footstep2");
    lastDot = d;
}

bool BlockCharacter2::TryToTurn() {
    const int turn = RequestedTurn();
    if (turn == 0) return false;
    // The flag asks the animator for the turn; TurnRoutine takes it back once the state is
    // reached.
    if (animator) animator->SetBool(turn == 1 ? kCarrierTurnLeft : kCarrierTurnRight, true);
    StartCoroutine(TurnRoutine(turn));
    return true;
}

engine::Routine BlockCharacter2::TurnRoutine(int turn) {
    const int state = turn == 1 ? turnLeftAnimation : turnRightAnimation;
    // Walking must end first, because the turn states can be entered only from Idle.
    shouldWalk = false;
    if (animator) animator->SetBool(kCarrierMoving, false);
    while (!Settled(state)) co_await engine::NextFrame();
    PlayEffect("rotate");
    if (animator) {
        // Cleared as soon as the turn is under way; left set, they would send the carrier from
        // Idle into the same turn again.
        animator->SetBool(kCarrierTurnLeft, false);
        animator->SetBool(kCarrierTurnRight, false);
    }
    // The model turns with the state's time: a quarter turn over the clip.
    const auto model = characterModel ? characterModel->transform() : transform();
    // Read after the state has settled and then kept, so each frame computes the angle from the
    // start and no error adds up.
    const float startYaw = model->eulerAngles().y;
    const float sign = turn == 1 ? -1.0f : 1.0f;
    // Runs on through the blend back to Idle, but the model is turned only while the turn state is
    // still the current one.
    while (InState(state) || (animator && animator->IsInTransition(0))) {
        const float progress =
            animator ? engine::Mathf::Clamp01(animator->GetCurrentAnimatorStateInfo(0).normalizedTime) : 1.0f;
        if (InState(state)) model->SetEulerAngles({0.0f, startYaw + sign * 90.0f * progress, 0.0f});
        co_await engine::NextFrame();
    }
    // Always a whole quarter, however far the clip carried it.
    const float yaw = std::nearbyint((startYaw + sign * 90.0f) / 90.0f) * 90.0f;
    // Snaps to a multiple of 90: a left turn begun at 89.6 would end at -0.4 and is set to 0.
    // Small errors therefore do not build up over many turns.
    model->SetEulerAngles({0.0f, yaw, 0.0f});
    // A direction still held chains another quarter turn, and walking waits until that one is
    // done.
    if (RequestedTurn() != 0) {
        TryToTurn();
        co_return;
    }
    if (buttonPressed) PlanStep();
}

// The cell is taken by value because the coroutine outlives the PlanStep call whose local it came
// from.
engine::Routine BlockCharacter2::StompRoutine(Vector3 cell, int height) {
    isStomping = true;
    while (!(InState(stompAnimation1) || InState(stompAnimation2) || InState(stompAnimation3)))
        co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForSeconds(kCarrierStompDelay);
    // Cleared only after the stomp state was entered, since the transition depends on it, and
    // before the return to Idle, where a value still set would start the stomp again.
    if (animator) animator->SetInteger(kCarrierStompMagnitude, 0);
    // The height doubles as the layer of the stack's top block, so only that block is hit.
    Items::BlockExplosion::ShatterBlockAt(cell, height);
    while (!Settled(idleAnimation)) co_await engine::NextFrame();
    isStomping = false;
    // With the button still held the cell is examined again: a remaining stack gets the next
    // stomp, and a cleared cell is walked into.
    if (buttonPressed && !shouldWalk) PlanStep();
}

engine::Routine BlockCharacter2::LayBlock() {
    auto original = internal::LoadScopedAsset<engine::GameObject>(std::string(kLaidBlockTemplate) + ".prefab");
    const auto holder = blockHolder ? blockHolder->transform() : transform();
    if (original) {
        // The laid block takes the holder's position but no rotation, so it stands square to the
        // grid whichever way the carrier faces.
        auto laid = VumoNavigation::SceneObjectUtil::Instantiate(original, holder->position(), engine::Quat::identity);
        // Without the animated-block component the object stays where it was made and no drop is
        // started.
        if (auto placing = laid ? laid->GetComponent<BlockCharacterAnimatedBlock>() : nullptr) placing->Drop();
    }
    co_await engine::WaitForEndOfFrame();
}

} // namespace Tinkra::Scripts::Characters
