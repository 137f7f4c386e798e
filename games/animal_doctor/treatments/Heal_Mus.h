// The mouse's treatment: bubbles drift around the mouse on the 2-D physics, pushed at random and
// bouncing off each other. A tapped bubble bursts in a puff and the mouse reacts; a tap near the
// mouse that hits no bubble plays a miss and a small puff at the finger. When every bubble has
// burst the mouse eats its cheese and the game goes on to the feeding scene.
//
// Heal_Mus is the scene controller and itself touchable for the misses: the nearer of a bubble
// (within its pick radius) and the controller (within hitSize of the mouse) wins a tap.
// (The bath toys' knocks are tools/CollisionSoundEvent.h.)
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/Touchable_Abstract.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
class Rigidbody2D;
class SkinnedMeshRenderer;
} // namespace engine

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API Bubble : public Touchable_Abstract {
public:
    using Correct = std::function<void(float)>;
    static constexpr const char* kTag = "Bubble";
    static constexpr const char* kMouseName = "mus";
    static constexpr const char* kMouseInteract = "musMinigameInteract";
    static constexpr const char* kMouseIdle = "musMinigameIdle";
    static constexpr const char* kBounceSuffix = "Bounce";

    float sizeToPick = 1.0f;
    float moveSpeed = 10.0f;
    float forceInterval = 0.25f;
    engine::Ref<engine::GameObject> animal;
    engine::Ref<engine::Rigidbody2D> myRB2D;
    // A scene setting: a busy bubble neither drifts nor bursts.
    bool busy = false;
    engine::Ref<engine::SkinnedMeshRenderer> mySMR;
    engine::Ref<engine::ParticleSystem> burstPS;
    std::vector<Correct> CorrectCallback;

    // Creation: its parts, and one push of five times the drift's strength.
    void Awake() override;
    void Start() override;
    void OnTouchBegin(const VTouchPtr& touch) override;
    void MyTouchTest(const VTouchPtr& touch) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // Bursts the bubble as a tap does (once).
    void Burst();

private:
    engine::Routine Force();
    bool m_Burst = false;
};

class GAMES_ANIMAL_DOCTOR_API Heal_Mus : public Touchable_Abstract {
public:
    static constexpr const char* kFinishMouse = "FinishMouse";
    static constexpr float kMissPuffDepth = -1.0f;

    float hitSize = 3.5f;
    engine::Ref<engine::ParticleSystem> missPS;
    engine::Ref<engine::Animation> ostAnim;
    engine::Ref<engine::AudioClip> MissBubbleClip;
    std::vector<engine::Ref<engine::AudioClip>> HitBubbleClips;
    engine::Ref<engine::AudioClip> OstClip, EatCrisp;
    std::vector<engine::Ref<Bubble>> bubbles;
    int bubblesAmount = 0;
    bool busy = false;
    engine::Ref<engine::AudioSource> MyAudio;

    void Start() override;
    void OnTouchBegin(const VTouchPtr& touch) override;
    // One bubble burst (the delay it reports is not used).
    void BubblesCorrect(float waitDelay);

private:
    engine::Routine FinishMouse();
};

} // namespace Pawlo
