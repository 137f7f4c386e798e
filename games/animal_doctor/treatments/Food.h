// The feeding's food pieces and the mouth that notices them.
//
// Food: a touchable piece moved by the 2-D physics. Picked up, it hangs on a spring under the
// finger (an anchor object "springObj" made at the first pick-up, kinematic, moved to the finger);
// dropped, it falls and bumps with knock sounds. Each drawing of its sprite is one bite: a bite
// advances the drawing, switches on the collider object of that drawing (a collider switched on at
// the mouth counts as a new contact there), turns and shifts the piece a little and puffs crumbs at
// the mouth. The bite that finishes the food sends what is left flying into the mouth: it shrinks in
// the flight's last quarter second (or the whole flight when shorter) and vanishes with a bite sound.
//
// MouthScript: on the animal's mouth point. With a 2-D trigger of its own it marks the foods whose
// colliders touch it as being eaten (a food that must be held only while held); without one it
// polls the foods' current colliders for the mouth's point, a whole pass every checkSpeed seconds.
//
// Food_oldstyle: the older piece without physics: it follows the finger two units in front of the
// camera, shrinking near the mouth, and flies home along a curve when let go; the fed animal never
// finds it, and its bite (EatFood) has no caller in the game.
//
// Authored numbers are checked where they are used: counters never divide, the collider list is
// read only inside its bounds (an empty list switches nothing on), a time that is not a positive
// number ends its glide at once.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/Touchable_Abstract.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
class SpringJoint2D;
} // namespace engine

namespace Pawlo {

class Feed_Animal;
class SpriteAnimsHelper;

class GAMES_ANIMAL_DOCTOR_API Food : public Touchable_Abstract {
public:
    static constexpr const char* kSpringName = "springObj";
    static constexpr const char* kRotateIt = "RotateIt";
    // The flight shrinks to this local scale, over its last kShrinkSeconds at most.
    static constexpr float kFlightScale = 0.25f;
    static constexpr float kShrinkSeconds = 0.25f;
    static constexpr float kTurnSeconds = 0.25f;
    static constexpr float kKnockVolume = 0.3f;
    // A bite takes at most this many pieces (more count as this many).
    static constexpr int kMostBite = 1000;

    // Authored per food.
    float pickSize = 1.0f;
    int piecesPerFrame = 1;
    float offsetAboveFinger = 0.5f;
    float randomRotation = 10.0f;
    engine::Vector2 MaxRotation{-10.0f, 10.0f};
    float randomOffset = 0.1f;
    float freeDrag = 0.5f;
    float grabbedDrag = 7.0f;
    float freeAngDrag = 0.5f;
    float grabbedAngDrag = 5.0f;
    float springDampingRatio = 1.0f;
    float springFrequency = 3.0f;
    float fixedAngle = 0.0f;
    bool useFixedAngle = false;
    std::vector<engine::Ref<engine::GameObject>> MyColliderCache;
    std::vector<engine::Ref<engine::AudioClip>> BiteSounds;
    std::vector<engine::Ref<engine::AudioClip>> CollisionSounds;
    float collisionSoundThreshold = 10.0f;
    bool NeedToHoldForFeed = false;
    bool singleBiteOverride = false;

    // Found or set as the food runs.
    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<engine::Transform> FeedTransform;
    bool foodGrabbed = false;
    engine::Ref<engine::Collider2D> curCollider;
    int Pieces = 0;
    int MaxPieces = 0;
    int piecesThisFrame = 1;
    engine::Vector3 saveLocPos{0.0f};
    engine::Ref<SpriteAnimsHelper> MySpriteAnim;
    engine::Ref<engine::ParticleSystem> myPS;
    engine::Ref<engine::Rigidbody2D> myRB2D;
    engine::Ref<engine::Transform> springT;
    engine::Ref<engine::SpringJoint2D> mySpring;
    bool busy = false;
    bool eating = false;
    engine::WeakRef<Feed_Animal> MyAnimal;

    void Awake() override;
    void Start() override;
    void MyTouchTest(const VTouchPtr& touch) override;
    void OnTouchBegin(const VTouchPtr& touch) override;
    void OnTouchMove(const VTouchPtr& touch) override;
    void OnTouchFinish(const VTouchPtr& touch) override;

    // Whether one bite of `eatPieces` would finish the food (changes nothing).
    bool testFinishFood(int eatPieces) const;
    // One bite; true when it finished the food.
    bool EatFood(int eatPieces);
    // The flight into the mouth (once).
    void MoveToMouth(float moveTime, engine::Vector3 pos);
    // A bite sound of the food at random; none for an empty list.
    engine::Ref<engine::AudioClip> FetchBiteSound() const;
    void SetEating(bool newEating);
    bool BeingEaten(bool ignoreBusy) const { return eating && (ignoreBusy || !busy); }
    bool MaxPiecesNotOne() const { return MaxPieces > 1; }
    void ActivateNewCollider();
    void DoSomeParticles();
    void KillThisFood();

    // The bite counter of one bite of `eatPieces` on these counters (the arithmetic both the bite and
    // its test run); a per-frame count below 1 counts as 1, so it always ends.
    static void CountBite(int eatPieces, int perFrame, int& pieces, int& thisFrame);
    // The scale the flight of `moveTime` seconds holds `elapsed` seconds in (1 to kFlightScale of its
    // starting scale, over the last kShrinkSeconds).
    static float FlightScale(float moveTime, float elapsed);

private:
    engine::Routine RotateIt();
    engine::Routine MoveFoodBack();
    engine::Routine MoveFoodToMouth(float moveTime, engine::Vector3 pos);
    engine::Routine ScaleFoodDown(float moveTime);
    engine::Vector3 FingerPoint(const VTouchPtr& touch) const;
    void MakeSpring();
    // The object the sprite is drawn on, when it is a child of the food.
    engine::Ref<engine::Transform> SpriteChild() const;
};

class GAMES_ANIMAL_DOCTOR_API MouthScript : public engine::Component {
public:
    std::vector<engine::Ref<Food>> MyFoods;
    engine::Vector3 myPos{0.0f};
    float checkSpeed = 0.15f;

    void Start() override;
    void OnTriggerEnter2D(const engine::Ref<engine::Collider2D>& other) override;
    void OnTriggerExit2D(const engine::Ref<engine::Collider2D>& other) override;

    // The food whose object (the ancestor right under the scene's root) holds that collider, and
    // that the mouth may take now (not held-only, or held); none otherwise.
    engine::Ref<Food> FoodOf(const engine::Ref<engine::Collider2D>& other) const;

private:
    engine::Routine CheckFoodsNoTrigger();
};

class GAMES_ANIMAL_DOCTOR_API Food_oldstyle : public Touchable_Abstract {
public:
    static constexpr float kInFrontOfCamera = 2.0f;
    static constexpr float kHomeRate = 2.5f;
    static constexpr float kHomeLift = 2.0f;
    static constexpr const char* kMoveFoodToPlate = "MoveFoodToPlate";

    std::vector<engine::Color> ParticleColors;
    float rangeToHitFood = 1.0f;
    int piecesPerFrame = 1;
    float randomRotation = 20.0f;
    float randomOffset = 0.1f;
    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<engine::Transform> FeedTransform;
    bool foodGrabbed = false;
    int Pieces = 0;
    int MaxPieces = 0;
    int piecesThisFrame = 1;
    engine::Vector3 saveHomePos{0.0f};
    engine::Vector3 saveLocPos{0.0f};
    engine::Vector3 saveHomeScale{1.0f};
    engine::Ref<SpriteAnimsHelper> MySpriteAnim;
    engine::Ref<engine::ParticleSystem> myPS;
    engine::Quaternion saveRot = engine::Quat::identity;

    void Start() override;
    void MyTouchTest(const VTouchPtr& touch) override;
    void OnTouchBegin(const VTouchPtr& touch) override;
    void OnTouchMove(const VTouchPtr& touch) override;
    void OnTouchFinish(const VTouchPtr& touch) override;
    // A bite (no caller in the game); true when it ate the last piece and the food went.
    bool EatFood(int eatPieces);
    // The scale the held food takes at `distance` (x and y) from the mouth.
    static engine::Vector3 HeldScale(engine::Vector3 homeScale, float distance);

private:
    void FollowFinger(const VTouchPtr& touch);
    engine::Routine MoveFoodToPlate();
};

} // namespace Pawlo
