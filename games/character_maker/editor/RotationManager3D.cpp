// The drag rotation: speed from the drag, the per-frame turn and slowing, the arm arcs, the creak.
#include "games/character_maker/editor/RotationManager3D.h"

#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/Statics.h"

#include "framework/presentation/Audio/AudioManager.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"

#include <cmath>

namespace Dolbo {

namespace {

// Drag and Update are linked by one signed value, rotateSpeed: Drag sets it from the finger's
// movement, and Update spends it until it is zero, which means idle. Each frame runs in a fixed
// order: creak, stop test, arm limit, turn, and then slowing for the next frame. Start looks up
// the character and the audio source by name, and the later steps test for what was not found. The
// reset registered here clears the shared instance.
const bool kRotationReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects, "editor: the drag rotation",
                                   [] { RotationManager3D::CleanStaticVariables(); });

} // namespace

void RotationManager3D::CleanStaticVariables() { instance = nullptr; }

void RotationManager3D::Start() {
    (void)kRotationReset;
    instance = SelfRef<RotationManager3D>();
    character = engine::GameObject::Find("Character");
    if (character) {
        animControl = character->GetComponent<AnimControl>();
        charAnim = character->GetComponent<CharacterAnimation>();
    }
    if (auto source = engine::GameObject::Find("PitchEffectAudioSource"))
        audioSource = source->GetComponent<engine::AudioSource>();
}

void RotationManager3D::Drag(const TFDragEvent& e) {
    const float x = e.gesture.position.x;
    switch (e.gesture.phase) {
    // Only the position is stored, so the first update measures from the touch point and a spin
    // already running goes on.
    case engine::GesturePhase::Started: oldXPos = x; break;
    case engine::GesturePhase::Updated: {
        deltaX = oldXPos - x;
        const auto& clips = CharacterAnimation::anim;
        if (std::fabs(deltaX) > kFlickPixels && Game::gameState == GameState::EditCharacter && charAnim &&
            !(clips && clips->IsPlaying("Rotate1Loop")))
            charAnim->PlayStartRotation();
        // The speed is replaced, not added to: moving from x = 300 to 290 gives deltaX 10 and
        // speed 2.
        if (std::fabs(deltaX) > kMovePixels) rotateSpeed = deltaX * kSpeedPerPixel;
        // Stored even after a small move, so a slow drag of 2 pixels an event does not add up to a
        // spin.
        oldXPos = x;
        break;
    }
    default: break;
    }
}

// Speed 10 gives 0.9 and speed 5 gives 0.8; anything slower is held at 0.8 by the lower bound.
float RotationManager3D::CreakPitch(float speed) { return std::max(0.8f, 1.0f - 1.0f / std::fabs(speed)); }

float RotationManager3D::Slowed(float speed) const {
    // The test is on the signed speed: a negative spin always takes the doubled slowing.
    const float slowing = speed * slowForce * (speed < 1.0f ? 2.0f : 1.0f);
    // With slowForce at 0.05, speed 10 becomes 9.5, 0.8 becomes 0.72 and -10 becomes -9.
    return speed - slowing;
}

void RotationManager3D::Creak() {
    // Faster spins use up the budget sooner: at a steady speed of 10 a creak comes every four
    // frames. The budget starts at zero, so the first turning frame creaks at once.
    soundTime -= std::fabs(rotateSpeed);
    if (soundTime > 0.0f) return;
    soundTime = kCreakBudget;
    const float pitch = CreakPitch(rotateSpeed);
    if (audioSource) {
        audioSource->SetVolume(0.5f);
        audioSource->SetPitch(pitch);
    }
    // An empty list must be ruled out before the draw below, as it has no valid index.
    if (rotateClips.empty()) return;
    const auto& clip = rotateClips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rotateClips.size())))];
    auto manager = VumoAudio::AudioManager::Instance();
    if (!clip || !manager) return;
    // The pooled player sounds with the creak source's volume and pitch.
    if (auto player = manager->Play(clip))
        if (auto source = player->Source()) {
            source->SetVolume(0.5f);
            source->SetPitch(pitch);
        }
}

bool RotationManager3D::CheckArmRotationLimits() {
    if (!character) return true;
    const float* arc = Game::gameState == GameState::ZoomedInLeftArm    ? kLeftArmArc
                       : Game::gameState == GameState::ZoomedInRightArm ? kRightArmArc
                                                                        : nullptr;
    if (!arc) return true;
    auto t = character->transform();
    engine::Vector3 local = t->localEulerAngles();
    // The coming angle is tested, not the present one. With the left arm zoomed, 138 degrees at
    // speed 10 would reach 145, inside the arc from 140 to 290, so the turn stops.
    const float next = local.y + rotationMultiplier * rotateSpeed;
    if (next <= arc[0] || next >= arc[1]) return true;
    // A positive speed comes from below and stops at the lower end, a negative one from above and
    // stops at the upper end.
    local.y = rotateSpeed > 0.0f ? arc[0] : arc[1];
    t->SetLocalEulerAngles(local);
    return false;
}

void RotationManager3D::Update() {
    if (rotateSpeed == 0.0f) return;
    const bool wholeCharacter = Game::gameState == GameState::EditCharacter;
    if (wholeCharacter) Creak();
    // Slowing takes a share of the speed and so would not end the spin by itself; below 0.5 it is
    // cut to zero.
    if (std::fabs(rotateSpeed) < kStopSpeed) {
        rotateSpeed = 0.0f;
        if (charAnim && charAnim->isRotating && wholeCharacter) charAnim->PlayRotationReaction();
        return;
    }
    // At a limit the angle has already been set, so the turn is skipped and the spin ends there.
    if (!CheckArmRotationLimits()) {
        rotateSpeed = 0.0f;
        return;
    }
    if (character) character->transform()->Rotate({0.0f, rotationMultiplier * rotateSpeed, 0.0f}, true);
    rotateSpeed = Slowed(rotateSpeed);
}

void RegisterRotationManager3D() { engine::TypeRegistry::Register<RotationManager3D>(); }

} // namespace Dolbo
