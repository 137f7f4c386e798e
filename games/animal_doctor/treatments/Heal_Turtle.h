// The turtle's treatment, a small 3-D physics toy: the turtle lies on its back, a 3-D body under
// gravity, and the child turns it over by its legs. Each leg has a grab handle: dragging it pulls
// the turtle on a spring towards the finger while the leg stretches after it; letting go drops or
// throws it. Once it lies still on the ground turned fully over, it slides to the middle, does a
// happy turn with a jump sound, and the game goes on to the feeding scene.
//
// Heal_Turtle sits on the turtle's body (turn measure, sounds, reactions, edge push, finish);
// GrabJoint is one handle (a touchable on an object with a 3-D spring joint and a kinematic body);
// TurtleFoot wiggles a leg's animated point now and then. A handle whose body has no Heal_Turtle
// is logged once, takes no touch and is not counted.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/kit/Touchable_Abstract.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
class Collision;
class Rigidbody;
class SpringJoint;
} // namespace engine

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API Heal_Turtle : public engine::Component {
public:
    using Correct = std::function<void()>;
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kShellTurn = "ShellTurn";
    static constexpr const char* kBounche = "Bounche";
    static constexpr const char* kPickUp = "PickUp";
    static constexpr const char* kHappy = "Happy";
    static constexpr const char* kHappyTurnAround = "HappyTurnAround";
    // The win: slower than these (squared), turned further than kWinTurn, below kWinHeight.
    static constexpr float kWinSpeedSqr = 1.0f;
    static constexpr float kWinTurn = 0.01f;
    static constexpr float kWinHeight = -1.0f;
    // A landing faster than this (relative contact speed) thumps.
    static constexpr float kThumpSpeed = 3.0f;
    // The outer part of the screen (of -1..1 across) that pushes a free turtle back, and how hard.
    static constexpr float kEdge = 0.75f;
    static constexpr float kEdgeForce = 10.0f;
    // A release that leaves the turtle turned less than this (measure above it) may sound a fail.
    static constexpr float kFailTurn = 0.6f;
    // The finish: the glide to the middle and the end turn.
    static constexpr float kFinishGlide = 0.5f;
    static constexpr float kFinishX = 0.5f;
    static constexpr float kDoneDelay = 0.33f;

    float grabbedRotDrag = 0.05f;
    float notGrabbedMaxRotDrag = 10.0f;
    std::vector<engine::Ref<engine::AudioClip>> SpeedClips, ThumpClips;
    engine::Ref<engine::AudioClip> DoneClip, JumpClip;
    std::vector<engine::Ref<engine::AudioClip>> FailClip;
    engine::Ref<engine::AudioSource> OtherAudio;
    float angSpeedThreshold = 0.0f;
    float linearSpeedThreshold = 0.0f;
    float speedTForFailSound = 0.0f;
    // 1 on its back as placed, 0 turned fully over.
    float myCurAngDot = 1.0f;
    engine::Ref<engine::Animation> MyAnim;
    engine::Ref<SpriteAnimsHelper> MySpriteAnim;
    int grabbed = 0;
    bool isHappy = false;
    bool isBusy = false;
    engine::Ref<engine::Transform> MyTransform;
    bool mayFailSound = false;
    std::vector<Correct> CorrectCallback;
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::AudioSource> audioSource;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // A handle took the turtle, or let it go.
    void AddGrabbed();
    void SubGrabbed();

    // The turn measure of a body whose up axis is `up`: (1 + cos of its angle to world up) / 2.
    static float TurnMeasure(const engine::Vector3& up);
    // Whether a turtle moving and turned so has won: all four conditions at once.
    static bool Wins(float angularSpeedSqr, float linearSpeedSqr, float turn, float height);
    // The angular drag of a held turtle, or of a free one at that viewport height (0 bottom, 1 top).
    float RotDrag(bool held, float viewportY) const;
    // The push back towards the middle of a free turtle at that viewport x (0 left, 1 right).
    static engine::Vector3 EdgePush(float viewportX);

private:
    engine::Routine Idle();
    engine::Routine FinishScene();
    engine::Vector3 Viewport() const;
};

class GAMES_ANIMAL_DOCTOR_API GrabJoint : public Touchable_Abstract {
public:
    struct Foot {
        engine::Ref<engine::Transform> EndTransform, RootTransform, FootAnim;
        engine::Quaternion targRot = engine::Quat::identity;
        engine::Vector3 targPos{0.0f};
        engine::Vector3 savePos{0.0f};
        engine::Vector3 releasedLocPos{0.0f};
        // Where the foot rests, in the space of the root's parent (the turtle's body), so that a leg
        // let go goes back there whatever way the held handle turned its root.
        engine::Vector3 restPos{0.0f};
    };
    // How far the handle may be from the grip, and a leg's target from its root along the turtle's
    // up axis.
    static constexpr float kReach = 2.5f;
    static constexpr float kLegLift = 0.3f;
    static constexpr float kLegsBack = 0.25f;

    engine::Ref<engine::Transform> grabPos;
    engine::Ref<engine::Rigidbody> turtle;
    engine::Ref<Heal_Turtle> MyRagdollTurtle;
    std::vector<Foot> MyFeetObjects;
    std::vector<engine::Ref<engine::AudioClip>> PickSounds;
    float sizeToPick = 1.25f;
    engine::Ref<engine::SpringJoint> MyJoint;
    bool grabbed = false;
    bool busy = false;
    engine::Ref<engine::AudioSource> MyAudio;
    float legsSmoothedT = 1.0f;

    void Start() override;
    void LateUpdate() override;
    void OnTouchBegin(const VTouchPtr& touch) override;
    void OnTouchMove(const VTouchPtr& touch) override;
    void OnTouchHold(const VTouchPtr& touch) override;
    void OnTouchFinish(const VTouchPtr& touch) override;
    void MyTouchTest(const VTouchPtr& touch) override;

    // Lets go: the legs go back, the spring lets go. Forced: busy for good first.
    void ReleaseFoot();
    void ForceReleaseFoot();

    // The handle's offset from the grip, no longer than kReach.
    static engine::Vector3 ClampedOffset(const engine::Vector3& offset);
    // A leg's target kept at least kLegLift from its root along the turtle's up axis.
    static engine::Vector3 KeepAboveRoot(const engine::Vector3& target, const engine::Vector3& root,
                                         const engine::Vector3& turtleUp);
    // The leg root's turn towards its target: forward world back, up across the leg.
    static engine::Quaternion LegLook(const engine::Vector3& root, const engine::Vector3& target);

private:
    void HandleFeet(const VTouchPtr& touch);
    engine::Routine LegsGoBack();
    bool m_NoTurtleLogged = false;
};

class GAMES_ANIMAL_DOCTOR_API TurtleFoot : public engine::Component {
public:
    void Start() override;

private:
    engine::Routine Idle();
};

} // namespace Pawlo
