// The iguana's treatment. Flies buzz about the scene on the 2-D physics; the child grabs one and
// drags it on a spring to the iguana's mouth, which opens while a fly is held. A fly that comes
// within reach of the mouth (held or not) is drawn in, and the iguana spits it out in an arc to the
// right. When every fly has been spat out the iguana smiles and the game goes on to the feeding.
//
//   Heal_Leguan  the iguana: its face ("Idle", "Open", "OpenToIdle", "Spit", "SpitToIdle",
//                "Smile"), its body ("leguan": "leguanMinigameInteract", "leguanMinigameIdle")
//                and the count of flies
//   LeguanFly    one fly: buzzes, held on a spring, eaten, flung away; a menu fly only buzzes
//   FoodFly      a fly that only buzzes and holds still while touched
//
// Around the mouth lie the scene objects "blocker" (a wall that keeps free flies out, and lets a
// held one through, which is on its own layer) and "flytrigger" (a fly let go inside it keeps
// that layer, so that it is not caught inside the wall). Menu flies are no part of the count. The
// count is checked again when the last fly is counted off after the spit has ended, so a short
// "Spit" still ends the treatment.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/kit/Touchable_Abstract.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"

#include <functional>
#include <string>
#include <vector>

namespace Pawlo {

class LeguanFly;

class GAMES_ANIMAL_DOCTOR_API Heal_Leguan : public engine::Component {
public:
    static constexpr const char* kAnimalName = "leguan";
    static constexpr const char* kFlyTrigger = "flytrigger";
    static constexpr const char* kBlocker = "blocker";
    static constexpr const char* kInteract = "leguanMinigameInteract";
    static constexpr const char* kBodyIdle = "leguanMinigameIdle";
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kOpen = "Open";
    static constexpr const char* kOpenToIdle = "OpenToIdle";
    static constexpr const char* kSpit = "Spit";
    static constexpr const char* kSpitToIdle = "SpitToIdle";
    static constexpr const char* kSmile = "Smile";
    static constexpr float kInteractFade = 0.2f, kIdleFade = 0.3f;
    // The finish: the pause before the smile, and the wait after it.
    static constexpr float kSmileAfter = 0.25f, kFeedingAfter = 2.0f;

    engine::Ref<SpriteAnimsHelper> FaceAnim;
    engine::Ref<engine::GameObject> animal;
    std::vector<engine::Ref<LeguanFly>> flies;
    int fliesAmount = 0;
    bool busy = false;
    bool grabbed = false;
    engine::Ref<engine::AudioSource> MyAudio;

    void Start() override;

    void FliesCorrect(float waitDelay);
    void Grab(bool newGrab);
    void Spit();
    bool checkIfGrabbed() const;

    bool finishing() const { return m_Finishing; }

private:
    engine::Routine OpenToIdle();
    engine::Routine SpitToIdle(float waitTime);
    engine::Routine FinishLeguan();
    void StartFinish();
    void PlayFace(const char* name);
    float FaceLength(const char* name) const;

    // While the spit's own wait runs, it reads the count when it ends; after it, the count is read
    // when the last fly is counted off.
    bool m_SpitWaiting = false;
    bool m_Finishing = false;
};

class GAMES_ANIMAL_DOCTOR_API LeguanFly : public Touchable_Abstract {
public:
    using Correct = std::function<void(float)>;
    using GrabEvent = std::function<void(bool)>;
    using SpitEvent = std::function<void()>;
    static constexpr const char* kFly = "Fly";
    static constexpr const char* kFlyMat = "FlyMat";
    static constexpr const char* kSpringName = "springObj";
    static constexpr const char* kPickedLayer = "PickedObjects";
    static constexpr const char* kDefaultLayer = "Default";
    static constexpr const char* kEatenLayer = "Ignore Raycast";
    static constexpr const char* kEatenTag = "Untagged";
    // The drag spring, the eating's glide, the fling and the buzz.
    static constexpr float kSpringDamping = 0.25f, kSpringFrequency = 2.1f;
    static constexpr float kEatTime = 0.25f;
    static constexpr float kFlingX = 500.0f, kFlingY = 300.0f;
    static constexpr int kFlingTurnMin = -15, kFlingTurnMax = 15; // whole numbers, the last left out
    static constexpr float kBuzzVolume = 0.3f, kBuzzStartWithin = 1.0f;

    std::vector<engine::Ref<engine::AudioClip>> PickAudioClips;
    engine::Ref<engine::AudioClip> FlyAudioClip;
    std::vector<engine::Ref<engine::AudioClip>> CorrectAudioClips;
    float sizeToPick = 1.0f;
    float correctDelay = 0.5f;
    float freeDrag = 6.0f, grabbedDrag = 2.0f;
    engine::Ref<engine::Transform> MoveToTransform;
    engine::Vector2 TurnSpeeds{0.0f}, MoveSpeeds{0.0f};
    bool isMenuFly = false;
    engine::Ref<engine::Collider2D> flytrigger;
    engine::Ref<engine::GameObject> blockerGO;
    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<engine::AudioSource> MyAudio;
    engine::Ref<engine::Rigidbody2D> myRB2D;
    engine::Ref<engine::Transform> springT;
    engine::Ref<engine::SpringJoint2D> mySpring;
    bool busy = false;
    engine::Ref<SpriteAnimsHelper> MyAnim;
    engine::Ref<engine::PhysicsMaterial2D> physM;
    bool isPicked = false;
    std::vector<Correct> CorrectCallback;
    std::vector<GrabEvent> GrabCallback;
    std::vector<SpitEvent> SpitCallback;
    bool isPickedLayer = false;
    float saveBounciness = 0.0f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void OnTouchBegin(const VTouchPtr& touch) override;
    void OnTouchMove(const VTouchPtr& touch) override;
    void OnTouchFinish(const VTouchPtr& touch) override;
    void MyTouchTest(const VTouchPtr& touch) override;

    // Whether the fly has been drawn in (it stays busy and falls away; once it has fallen out of
    // sight below the screen it goes).
    bool eaten() const { return busy; }
    // The layer of that name (-1 when the game's layer map has none; the fly then keeps its own).
    static int Layer(const char* name);

private:
    engine::Routine MoveToGoalPos();
    engine::Routine reactivateBlocker();
    void PlaceSpring(const VTouchPtr& touch);
    void Disconnect();
    void SetLayer(const char* name);
    void Buzz();
    void StopWings();
    bool m_Flung = false;
};

class GAMES_ANIMAL_DOCTOR_API FoodFly : public Touchable_Abstract {
public:
    float sizeToPick = 1.0f;
    engine::Vector2 TurnSpeeds{0.0f}, MoveSpeeds{0.0f};
    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<engine::AudioSource> MyAudio;
    engine::Ref<engine::Rigidbody2D> myRB2D;
    bool busy = false;
    engine::Ref<SpriteAnimsHelper> MyAnim;
    bool isPicked = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTouchBegin(const VTouchPtr& touch) override;
    void OnTouchFinish(const VTouchPtr& touch) override;
    void MyTouchTest(const VTouchPtr& touch) override;
};

} // namespace Pawlo
