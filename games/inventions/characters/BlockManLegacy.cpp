// The legacy block man: steps, stops, turns and smashes on its model's named clips, and the crane
// blocks it drops from its backpack.
#include "games/inventions/characters/BlockManLegacy.h"

#include "games/inventions/characters/BlockTemplates.h"
#include "games/inventions/characters/CharacterModels.h"
#include "games/inventions/characters/internal/ScopedAsset.h"

#include "games/inventions/items/BlockExplosion.h"
#include "games/inventions/items/CraneBlock.h"
#include "games/inventions/kit/AudioManager.h"
#include "games/inventions/kit/ObjectPool.h"
#include "games/inventions/voxels/World.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

#include <cmath>
#include <string>

namespace Tinkra::Scripts::Characters {

using engine::Vector3;

namespace {

// Drives the character through one flag, canUpdateState. While it is true, ReEvaluate tries a turn
// first, then a step or smash if the button is held, and otherwise goes idle. Steps, turns and
// smashes clear the flag, and whatever finishes them sets it again: Move on arrival, TurnRoutine
// and SmashRoutine when their clips end. The playing clip is state too, since Move advances only
// during "Walk", which Start therefore sets to loop.
Vector3 LegacyUnitOrZero(const Vector3& v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : Vector3(0.0f);
}

// The comparison is strict, so boxes that just touch do not overlap. Two characters one cell apart
// with x extents of 0.475 stay clear, as 1 is not below 0.95.
bool LegacyBoxesOverlap(const Vector3& a, const Vector3& ea, const Vector3& b, const Vector3& eb) {
    return std::abs(a.x - b.x) < ea.x + eb.x && std::abs(a.y - b.y) < ea.y + eb.y && std::abs(a.z - b.z) < ea.z + eb.z;
}

// Both limits are cells that may be entered, which gives 60 cells a side.
constexpr int kLegacyFieldMin = -29, kLegacyFieldMax = 30;

} // namespace

engine::Ref<BlockManLegacy> BlockManLegacy::Build(const engine::Ref<engine::Transform>& parent) {
    auto root = engine::GameObject::Create(kObjectName);
    if (parent) root->transform()->SetParent(parent, false);
    auto mover = root->AddComponent<engine::CharacterController>();
    mover->SetRadius(0.45f);
    mover->SetHeight(2.4f);
    mover->SetCenter({0.0f, 1.2f, 0.0f});

    auto model = InstantiateCharacterModel("BlockMan");
    model->transform()->SetParent(root->transform(), false);
    // The backpack's block: in the pack at local z 0, pulled into the body (0.32) when empty.
    auto pack = engine::GameObject::Create("Backpack");
    pack->transform()->SetParent(model->transform(), false);
    pack->transform()->SetLocalPosition({0.0f, 1.35f, -0.45f});
    auto block = engine::GameObject::Create("BackpackBlock");
    block->transform()->SetParent(pack->transform(), false);
    block->transform()->SetLocalScale(Vector3(0.5f));
    if (auto mesh = internal::LoadScopedAsset<engine::Mesh>("Models/block.mesh")) {
        block->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        // This is a separate copy because TintBackpack writes to the renderer's shared material.
        // Without it the tint would reach everything else drawn with SharedModelMaterial.
        auto material = engine::MakeRef<engine::Material>(*SharedModelMaterial());
        block->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    }

    auto man = root->AddComponent<BlockManLegacy>();
    man->toolSet = 0;
    man->musicTrack = 2;
    man->maxHeight = 3;
    man->headHeight = 2.7f;
    man->characterModel = model;
    man->cubeParent = pack;
    man->blockInBackpack = block;
    man->mFollowObject = root;
    man->characterIndicator = AddShadowAndIndicator(root);
    return man;
}

void BlockManLegacy::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(characterModel);
    map.Remap(characterIndicator);
    map.Remap(cubeParent);
    map.Remap(blockInBackpack);
    map.Remap(mFollowObject);
}

void BlockManLegacy::PlayEffect(const std::string& clipName) { AudioManager::Play(clipName); }

engine::Ref<engine::Animation> BlockManLegacy::clips() const {
    return characterModel ? characterModel->GetComponent<engine::Animation>() : nullptr;
}

// Without an animation this is false, so loops that wait for a clip to end finish at once.
bool BlockManLegacy::Playing(const char* clip) const {
    auto animation = clips();
    return animation && animation->IsPlaying(clip);
}

void BlockManLegacy::Play(const char* clip) {
    if (auto animation = clips()) animation->Play(clip);
}

bool BlockManLegacy::SwitchValue() { return shouldDropBlocks; }

void BlockManLegacy::ToggleSwitch(bool active) {
    shouldDropBlocks = active;
    // The running slide is stopped first, so that two routines never pull the backpack block at
    // once.
    if (m_Backpack.state()) StopCoroutine(m_Backpack);
    m_Backpack = StartCoroutine(BackpackRoutine());
    // The clip is played only over "Idle". Replacing "Walk" would halt a step midway, because Move
    // depends on that clip.
    if (Playing("Idle")) Play("Toggle");
}

// A press is acted on at once, but a release only records the state. A step under way still runs
// to its cell, and the next evaluation then goes idle.
void BlockManLegacy::ButtonPressed(bool pressed) {
    walkButtonDown = pressed;
    if (pressed) ReEvaluate();
}

engine::Ref<engine::GameObject> BlockManLegacy::followObject() { return mFollowObject; }

void BlockManLegacy::Start() {
    Initialize();
    Play("Toggle");
    if (auto animation = clips()) {
        // Idle and the walk go round for as long as they last; a step's move waits on the walk.
        for (const char* looping : {"Idle", "Walk"})
            if (auto* state = animation->GetState(looping)) state->SetWrapMode(engine::WrapMode::Loop);
        if (auto* walk = animation->GetState("Walk")) walk->SetSpeed(2.0f);
        for (const char* turn : {"TurnLeft", "TurnRight"})
            if (auto* state = animation->GetState(turn)) state->SetSpeed(1.5f);
    }
    bounds.center = Vector3(0.0f, 1.5f, 0.0f);
    bounds.extents = Vector3(0.475f, 1.5f, 0.475f);
}

// The last colour is remembered so the material is written only on a change. It starts at -1,
// which lets colour 0 be painted the first time.
void BlockManLegacy::TintBackpack() {
    auto* world = Map::World::Current();
    if (!world || !blockInBackpack || world->currentColor() == m_ShownColor) return;
    m_ShownColor = world->currentColor();
    if (auto renderer = blockInBackpack->GetComponent<engine::Renderer>())
        if (auto material = renderer->sharedMaterial()) material->SetColor(world->colorForBlockType(m_ShownColor));
}

// Move runs first, so a step that ends in this frame can lead straight into the next. It runs even
// when the character is not active, which lets a begun step finish.
void BlockManLegacy::Update() {
    TintBackpack();
    Move();
    if (isActive && canUpdateState) ReEvaluate();
}

void BlockManLegacy::ReEvaluate() {
    if (!canUpdateState || TryToTurn()) return;
    if (walkButtonDown) ChooseNextStep();
    else GoIdle();
}

void BlockManLegacy::GoIdle() {
    // This is reached every idle frame, so it must not restart a clip. m_Stopping also covers the
    // time before "Stop" reports that it is playing.
    if (Playing("Idle") || Playing("Stop") || Playing("Toggle") || m_Stopping) return;
    if (Playing("Walk")) StartCoroutine(StopRoutine());
    else Play("Idle");
}

engine::Routine BlockManLegacy::StopRoutine() {
    m_Stopping = true;
    Play("Stop");
    while (!Playing("Stop") && clips()) co_await engine::WaitForEndOfFrame();
    while (Playing("Stop")) co_await engine::WaitForEndOfFrame();
    m_Stopping = false;
}

// The highest layer wins and gaps do not matter: blocks in layers 1 and 3 give 3. Layer 0, where
// DropBlock lays its blocks, is left out, so a column holding only that counts as free to walk.
int BlockManLegacy::heightForBlock(const Vector3& position) const {
    auto world = Map::World::Instance();
    int height = 0;
    for (int layer = 1; layer <= 3; ++layer)
        if (world->hasBlockAtPosition(position, layer)) height = layer;
    return height;
}

void BlockManLegacy::resetTransform() {
    const auto t = transform();
    const Vector3 p = t->position();
    t->SetPosition({std::nearbyint(p.x), std::nearbyint(p.y), std::nearbyint(p.z)});
}

void BlockManLegacy::ChooseNextStep() {
    const Vector3 position = transform()->position();
    const Vector3 ahead = position + directionVector(CharacterDirection::forward);
    // Rounding keeps small position errors from building up over many steps: 5.98 ahead becomes
    // cell 6.
    const Vector3 candidate(std::nearbyint(ahead.x), position.y, std::nearbyint(ahead.z));
    bool blocked = candidate.x < kLegacyFieldMin || candidate.x > kLegacyFieldMax || candidate.z < kLegacyFieldMin ||
                   candidate.z > kLegacyFieldMax;
    for (const auto& other : allCharacters) {
        if (blocked) break;
        if (!other || other.get() == this) continue;
        blocked = LegacyBoxesOverlap(candidate, bounds.extents, other->transform()->position(), other->bounds.extents);
    }
    // canUpdateState stays true here, so the step is tried again on later frames and succeeds once
    // another character has moved out of the way.
    if (blocked) {
        isWalking = false;
        GoIdle();
        return;
    }
    if (!walkButtonDown) return;
    const int height = heightForBlock(candidate);
    if (height == 0) {
        WalkTo(candidate);
    } else {
        canUpdateState = false;
        SmashBlockAtHeight(height, candidate);
    }
}

void BlockManLegacy::WalkTo(const Vector3& cell) {
    targetPosition = Vector3(cell.x, 0.0f, cell.z);
    isWalking = true;
    canUpdateState = false;
    // If the man already stands on the target, the direction is zero, and Move then sees no
    // distance left and ends the step at once.
    direction = LegacyUnitOrZero(targetPosition - transform()->position());
    Play("Walk");
    DropBlock();
}

void BlockManLegacy::DropBlock() {
    if (!shouldDropBlocks) return;
    auto* pool = Utilities::ObjectPool::instance;
    auto go = pool ? pool->GetObjectForType(Items::CraneBlock::kPoolName, false) : nullptr;
    auto crane = go ? go->GetComponent<Items::CraneBlock>() : nullptr;
    // Without a pool or a crane block nothing is laid, yet the sound and the backpack's refill
    // still follow.
    if (crane) {
        const Vector3 at = blockInBackpack ? blockInBackpack->transform()->position() : transform()->position();
        go->transform()->SetPosition({at.x, 0.0f, at.z});
        Voxels::Block block;
        block.type = static_cast<uint8_t>(Map::World::Instance()->currentColor() + 1);
        crane->SetBlock(block);
        crane->height = 0;
        crane->Drop();
    }
    PlayEffect("blockPlaced" + std::to_string(engine::Random::Range(0, 4)));
    if (blockInBackpack) {
        const auto t = blockInBackpack->transform();
        const Vector3 p = t->localPosition();
        // The block jumps to its empty place, and the routine started below eases it back out.
        t->SetLocalPosition({p.x, p.y, kEmptyPack});
    }
    if (m_Backpack.state()) StopCoroutine(m_Backpack);
    m_Backpack = StartCoroutine(BackpackRoutine());
}

engine::Routine BlockManLegacy::BackpackRoutine() {
    if (!blockInBackpack) co_return;
    const auto t = blockInBackpack->transform();
    for (;;) {
        // The goal is read on each pass, so a switch change takes effect midway. At 60 frames a
        // second each pass closes a twelfth of the gap, and from 0.32 it falls under 0.01 after
        // about 40 frames.
        const float goal = shouldDropBlocks ? 0.0f : kEmptyPack;
        Vector3 p = t->localPosition();
        p.z = engine::Mathf::Lerp(p.z, goal, 5.0f * engine::Time::deltaTime());
        t->SetLocalPosition(p);
        if (std::abs(p.z - goal) < 0.01f) break;
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
}

void BlockManLegacy::Move() {
    if (!Playing("Walk")) return;
    const auto t = transform();
    auto move = [this, &t](const Vector3& motion) {
        const Vector3 flat(motion.x, 0.0f, motion.z);
        if (characterController) characterController->Move(flat);
        else t->SetPosition(t->position() + flat);
    };
    move(kWalkSpeed * direction * engine::Time::deltaTime());
    // This is the distance left along the step, and zero or less means the target is reached or
    // passed. The second move then brings the man back onto it, so overshoot does not carry into
    // the next step.
    const float d = glm::dot(targetPosition - t->position(), direction);
    if (d <= 0.0f) {
        move(targetPosition - t->position());
        canUpdateState = true;
        ReEvaluate();
        return;
    }
    // Comparing with the previous frame's distance plays each sound once, on the frame that
    // crosses the mark: going from 0.82 to 0.75 plays "footstep2". What is left over from the last
    // step is too small to set one off.
    if (d <= 0.2f && lastDot > 0.2f) PlayEffect("footstep1");
    if (d <= 0.8f && lastDot > 0.8f) PlayEffect("footstep2");
    lastDot = d;
}

// Any wheel value other than 0 returns true and so holds back a step, though only 1 and 2 start a
// turn.
bool BlockManLegacy::TryToTurn() {
    if (!canUpdateState || wheelDirection == 0) return false;
    if (wheelDirection == 1 || wheelDirection == 2) StartCoroutine(TurnRoutine(wheelDirection));
    return true;
}

engine::Routine BlockManLegacy::TurnRoutine(int turn) {
    if (!canUpdateState) co_return;
    canUpdateState = false;
    isWalking = false;
    const char* clip = turn == 1 ? "TurnLeft" : "TurnRight";
    Play(clip);
    PlayEffect("rotate");
    while (Playing(clip)) co_await engine::NextFrame();
    Play("Idle");
    // The turn clip carried the model round; idle's pose takes it back as the yaw takes over.
    if (auto animation = clips()) animation->Sample();
    const auto t = transform();
    // The yaw is rounded to a quarter before the turn is added, so errors do not pile up: 89.6
    // counts as 90, and a right turn makes it 180.
    const float yaw = std::nearbyint(t->eulerAngles().y / 90.0f) * 90.0f + (turn == 1 ? -90.0f : 90.0f);
    t->SetEulerAngles({0.0f, yaw, 0.0f});
    if (characterModel) characterModel->transform()->SetLocalRotation(engine::Quat::identity);
    // The flag must be set before ReEvaluate, which would otherwise return without choosing the
    // next action.
    canUpdateState = true;
    resetTransform();
    ReEvaluate();
}

void BlockManLegacy::SmashBlockAtHeight(int height, Vector3 position) {
    canUpdateState = false;
    StartCoroutine(SmashRoutine(position, height));
}

engine::Routine BlockManLegacy::SmashRoutine(Vector3 cell, int height) {
    // The name is held in a string of the coroutine's own, so its characters stay valid across the
    // waits below.
    const std::string clip = "Stomp" + std::to_string(height);
    Play(clip.c_str());
    // The removal runs beside the clip, so the block breaks during the stomp and not after it.
    StartCoroutine(RemoveBlockLater(cell, height));
    while (Playing(clip.c_str())) co_await engine::NextFrame();
    // The next Update decides again and measures the stack anew, so a stack brought from 3 down to
    // 2 gets "Stomp2" next.
    canUpdateState = true;
}

// The cell is passed by value because the caller's variables may be gone when the delay ends.
engine::Routine BlockManLegacy::RemoveBlockLater(Vector3 cell, int height) {
    co_await engine::WaitForSeconds(kSmashDelay);
    Items::BlockExplosion::ShatterBlockAt(cell, height);
}

} // namespace Tinkra::Scripts::Characters
