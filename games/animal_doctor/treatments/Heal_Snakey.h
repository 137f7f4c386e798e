// The snake's treatment: the snake is inside an egg of shell pieces. Each tap on the egg cracks
// one piece (a tap on a piece already cracked cracks the highest one left); once enough are
// cracked the egg bursts: every piece shows its crack, tilts, and drops on the 2-D physics between
// two walls at the screen's edges, shoved aside by the push-away area round the snake; the snake
// whistles, its figures start, and the game goes on to the feeding.
//
// Heal_Snakey is the scene controller and itself touchable (it takes every touch that begins
// while it follows none); EggPiece is one piece (its tap area, its crack drawing, its body, kinematic
// until the burst, and its dust); PushAway2D on a trigger shoves the loose bodies inside it away from
// its centre at each physics step.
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

#include <vector>

namespace engine {
class BoxCollider2D;
class Collider2D;
class MeshRenderer;
class ParticleSystem;
class Rigidbody2D;
class Transform;
} // namespace engine

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API EggPiece : public engine::Component {
public:
    engine::Ref<engine::Collider2D> myCollider;
    engine::Ref<engine::MeshRenderer> MyMR;
    engine::Ref<engine::Rigidbody2D> MyRB2D;
    engine::Ref<engine::ParticleSystem> MyPS;

    void Start() override;
    // Its parts, taken once (at start, or when the controller asks first).
    void TakeParts();
    // Cracked: its crack shows (or it was cracked without a drawing to show).
    bool cracked() const;
    // Shows the crack.
    void ShowCrack();
    // Whether the world point lies on its tap area.
    bool Contains(const engine::Vector2& point) const;

private:
    bool m_Taken = false;
    bool m_Cracked = false;
};

class GAMES_ANIMAL_DOCTOR_API PushAway2D : public engine::Component {
public:
    // The force at the area's centre along the way out, and the one at the body's middle with its
    // sideways part.
    static constexpr float kCentreForce = 7.0f;
    static constexpr float kOutForce = 10.0f;
    static constexpr float kSideForce = 5.0f;

    engine::Ref<engine::Transform> MyTransform;

    void Start() override;
    void OnTriggerStay2D(const engine::Ref<engine::Collider2D>& other) override;
    // The push on a body at `body` from an area centred at `centre`: the way out (none closer than
    // 0.00001) and the side, right at or past the centre, else left.
    static engine::Vector2 Direction(engine::Vector2 centre, engine::Vector2 body);
    static engine::Vector2 Side(engine::Vector2 centre, engine::Vector2 body);
};

class GAMES_ANIMAL_DOCTOR_API Heal_Snakey : public Touchable_Abstract {
public:
    static constexpr const char* kFinishSnake = "FinishSnake";
    static constexpr float kBurstWait = 0.25f;
    static constexpr float kTiltWait = 0.5f;
    static constexpr float kFallWait = 1.0f;
    static constexpr float kWhistleWait = 1.0f;
    static constexpr float kPushWait = 1.5f;
    // The highest piece tilts up to this many degrees either way, the lowest hardly at all.
    static constexpr float kMostTilt = 10.0f;

    engine::Ref<engine::BoxCollider2D> LeftWall, RightWall;
    std::vector<engine::Ref<engine::AudioClip>> crackSound;
    engine::Ref<engine::AudioClip> eggCrashSound, whistleSound;
    engine::Ref<engine::AudioSource> EggCrashSource;
    engine::Ref<engine::GameObject> wholeEgg;
    engine::Ref<engine::GameObject> PushAwayObj;
    engine::Ref<engine::ParticleSystem> crackParticles;
    std::vector<engine::Ref<SpriteAnimsHelper>> OrmSprites;
    // How many pieces may stay uncracked when the egg bursts (0 up to the number of pieces).
    int PiecesLeftForFinish = 0;
    std::vector<engine::Ref<EggPiece>> eggPieces;
    int eggPiecesAmount = 0;
    bool busy = false;
    engine::Ref<engine::AudioSource> MyAudio;
    std::vector<engine::Ref<EggPiece>> EggList;
    bool hasSetWall = false;

    void Start() override;
    void Update() override;
    void OnTouchBegin(const VTouchPtr& touch) override;

    // Cracks the piece: a crack sound, its crack shown, its dust; the burst when enough are cracked.
    void EnableCrack(const engine::Ref<EggPiece>& thisCrack);
    // The burst, once.
    void FinishSnake();
    // The highest piece not yet cracked (none when all are).
    engine::Ref<EggPiece> HighestUncracked() const;
    // The largest tilt, in degrees, of the piece at `index` of `count` in sorted order.
    static float TiltLimit(int index, int count);

private:
    void PlaceWalls();
    engine::Routine FinishSnakeIEN();

    bool m_Finishing = false;
};

} // namespace Pawlo
