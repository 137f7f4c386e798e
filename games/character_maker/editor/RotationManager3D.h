// RotationManager3D: the drag rotation of the character, on the main camera beside the gesture
// router, which hands it the one-finger drags that are neither a menu item's nor a paint stroke
// (through the editor controller's rotateCharacter hook). A sideways drag sets a spin speed; the
// character ("Character") keeps turning about its vertical axis after the finger lifts and slows
// down frame by frame. On the whole character a flick of more than 100 pixels in one drag event
// starts the director's spin clip, a creak plays on "PitchEffectAudioSource" as it turns, and
// once the spin has died out the director turns dizzy. With an arm zoomed the turn stops at the
// edges of an arc that keeps that arm towards the camera.
//
// The turn and the slowing are per frame, not per second: speed 1 turns 0.7 degrees a frame, and
// each frame takes 5 % of the speed away, twice that once the signed speed is below 1 (so a spin
// from a rightward drag, whose speed is negative, always slows by 10 %).
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/character/CharacterAnimation.h"
#include "games/character_maker/editor/TFEvents.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace Dolbo {

class GAMES_CHARACTER_MAKER_API RotationManager3D : public engine::Component {
public:
    // The component, set as it starts and cleared by the game's static reset.
    static inline engine::Ref<RotationManager3D> instance;

    // The creaks of the spin, set in the scene.
    std::vector<engine::Ref<engine::AudioClip>> rotateClips;

    float oldXPos = 0.0f;
    float deltaX = 0.0f; // previous minus current x: a drag to the left is positive
    float rotateSpeed = 0.0f;
    float slowForce = 0.05f;
    float rotationMultiplier = 0.7f;
    float soundTime = 0.0f; // speed left to spend before the next creak

    static constexpr float kFlickPixels = 100.0f; // one event moving further starts the spin clip
    static constexpr float kMovePixels = 3.0f;    // one moving less leaves the speed as it was
    static constexpr float kSpeedPerPixel = 0.2f;
    static constexpr float kStopSpeed = 0.5f;
    static constexpr float kCreakBudget = 40.0f;
    // The arcs a zoomed arm's turn stays out of, degrees (ends allowed).
    static constexpr float kLeftArmArc[2] = {140.0f, 290.0f};
    static constexpr float kRightArmArc[2] = {60.0f, 240.0f};

    engine::Ref<engine::GameObject> character;
    engine::Ref<AnimControl> animControl;
    engine::Ref<CharacterAnimation> charAnim;
    engine::Ref<engine::AudioSource> audioSource;

    // A drag event of the gesture router (Started, Updated or Ended).
    void Drag(const TFDragEvent& e);
    // False when this frame's turn was stopped at a zoomed arm's limit (the angle is set there).
    bool CheckArmRotationLimits();
    // The creak's pitch for a speed: 1 - 1/|speed|, at least 0.8.
    static float CreakPitch(float speed);
    // The speed after one frame's slowing.
    float Slowed(float speed) const;

    void Start() override;
    void Update() override;

    static void CleanStaticVariables();

private:
    void Creak();
};

GAMES_CHARACTER_MAKER_API void RegisterRotationManager3D();

} // namespace Dolbo
