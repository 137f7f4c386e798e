// The seed bags' rope at the cross-breed machine: a chain of masses on springs.
//   SeedVerletPoint         one mass: a bag, or one of the two pinned rope ends; it falls freely
//                           (Verlet steps with the fixed physics step), follows its transform
//                           while pinned (held by a finger), and springs back to its rest place
//                           when let go
//   SeedVerletEdge          the spring between two neighbours, of its rest length
//   CrossBreedSelectorRope  the rope: the intro (the bags piled at one end while the carousel slides
//                           in from the left, then dropping into place), one pass of points and
//                           springs after each frame, the bags' tilt, the carousel's drag and coast,
//                           the finger on a bag (pulled down for a seed), the looping of bags from
//                           one end to the other and the rope's creak
//   CrossBreedSelectorRopeMesh the drawn cord through the bags, a skinned mesh whose bones follow
//                           the rope's points, off the screen at both ends
// The rope works in the local space of the box parent, the transform that carries every bag.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/kit/AudioLibrary.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace Gruvio {

class PanState;

// What one pass of the rope needs of the frame.
struct RopeStep {
    float now = 0.0f;
    float dt = 0.0f;
    float fixedStep = 0.02f;
    engine::Vector3 gravity{0.0f, -9.81f, 0.0f};
    float releaseToTarget = 2.0f;
    float releaseDamp = 0.2f;
};

struct GAMES_PLANT_LAB_API SeedVerletPoint {
    engine::Ref<engine::Transform> trans;
    engine::Vector3 pos{0.0f};
    engine::Vector3 oldPos{0.0f};
    engine::Vector3 origPos{0.0f};
    // The last step's movement, backwards (old minus new); zero while springing back starts.
    engine::Vector3 velocity{0.0f};
    float mass = 4.5f;
    bool pinned = false;
    bool prevPinned = false;
    bool goingToIdle = false;
    float stopGoingToIdleTime = -100.0f;
    // The bag's measured world velocity (its swing), and where it was a frame ago.
    engine::Vector3 bagVelocity{0.0f};
    engine::Vector3 prevWorld{0.0f};
    bool hasPrevWorld = false;

    // Puts the point at rest at localPos (transform, simulation and rest place alike).
    void MoveTo(const engine::Vector3& localPos);
    void StopGoingToIdle(float now);
    bool IsPinned() const { return pinned || goingToIdle; }
    void Update(const RopeStep& step);
};

struct GAMES_PLANT_LAB_API SeedVerletEdge {
    int v1Index = 0;
    int v2Index = 1;
    float origDistance = 0.0f;

    void Update(std::vector<SeedVerletPoint>& points, float stiffness, float friction, float elasticity,
                const RopeStep& step) const;
};

// The cord is a skinned mesh bent along the rope: one bone per rope point and a few more (the
// mesh's bones are the children of rootTrans, in order). At the late set-up bone 0 goes far out past
// the first end (along its own +x) and every bone the rope has no point for far out past the last
// end (along its own -x), so the cord runs off the screen at both sides; after every frame bones
// 1 to count - 1 stand where the rope's points' transforms stand.
class GAMES_PLANT_LAB_API CrossBreedSelectorRopeMesh {
public:
    // How far the spare bones move out (off the screen).
    static constexpr float kPastTheEnds = 55.0f;
    // The drawn cord runs this far above its bones, where a bag's tie meets it.
    static constexpr float kHookHeight = 0.68f;
    engine::Ref<engine::Transform> rootTrans;

    void LateSetup(std::size_t pointCount);
    void LateTick(const std::vector<SeedVerletPoint>& points) const;
    const std::vector<engine::Ref<engine::Transform>>& bones() const { return _bones; }
    // Lets go of the bones (the root stays).
    void Clear();

private:
    std::vector<engine::Ref<engine::Transform>> _bones;
};

class GAMES_PLANT_LAB_API CrossBreedSelectorRope {
public:
    // What the finger on a bag asks of its bag this tick.
    struct TouchUpdate {
        // The bag the finger holds (an index into the inner points, 0 the first bag), or -1.
        int bag = -1;
        // The gesture became a drag of the whole rope: the bag is let go without a seed.
        bool startedRopeDrag = false;
        // After the first 0.1 s, how far the seed is out (past 1 it drops).
        float seedWeight = 0.0f;
        bool hasSeedWeight = false;
        // Pulled down far enough: the bag is let go as a pull-down.
        bool pulledDown = false;
    };
    struct TouchEnd {
        int bag = -1;
        bool pullDown = false;
    };

    float friction = 0.8f;
    float stiffness = 1.0f;
    float elasticity = 1.0f;
    float releaseToTarget = 2.0f;
    float releaseDamp = 0.2f;
    float dragRopeSpeed = 20.0f;
    float releaseRopDeceleration = 0.5f;
    float introDelay = 1.0f;
    engine::AnimationCurve onTouchCurve;
    engine::AnimationCurve horizontalDragMoveDampenCurve;
    engine::AnimationCurve verticalDragMoveDampenCurve;
    engine::AnimationCurve introductionCurve;
    CrossBreedSelectorRopeMesh mesh;
    engine::Ref<SALoop> pullLoop;
    engine::Ref<SAEffect> pullHard;

    // The points: the left end, the bags, the right end, in that order, the ends pinned.
    void Init(const engine::Ref<engine::Transform>& boxParent, const std::vector<engine::Ref<engine::Transform>>& bags,
              const engine::Ref<engine::Transform>& leftEnd, const engine::Ref<engine::Transform>& rightEnd, float now);
    // Piles the bags near the first end for the intro.
    void LateSetup();
    void LateTick(float now, float dt, float fixedStep, const engine::Vector3& gravity);

    bool IsStationary() const;
    bool introRunning() const { return _introTime >= 0.0f; }
    bool draggingRope() const { return _draggingRope; }
    int pressedBag() const { return _pressedIndex > 0 ? _pressedIndex - 1 : -1; }
    const std::vector<SeedVerletPoint>& points() const { return _verletPoints; }
    const std::vector<SeedVerletEdge>& edges() const { return _verletEdges; }
    engine::Vector3 dragTarget() const { return _dragRopeTarget; }
    engine::Vector3 dragSpeed() const { return _dragRopeSpeed; }

    // A finger down at `touchPoint` (on the plane z = 0): the nearest bag is held. Returns its index.
    int OnTouchStart(const engine::Vector3& touchPoint, float now);
    TouchUpdate OnTouchUpdate(const PanState& pan, float now, float dt);
    TouchEnd OnTouchEnd(const PanState* pan, bool pulledBag);

    // Moves the last bag next to the left end at localPos (its new rest place), or the first next
    // to the right end; re-anchors the ends; returns the bag's former rest place.
    engine::Vector3 LoopLeft(const engine::Vector3& localPos);
    engine::Vector3 LoopRight(const engine::Vector3& localPos);

    void Clear();

private:
    void IntroTick(float now);
    void RotateBags(float dt);
    void MoveBoxParent(float dt);
    void PlaySound(float dt);
    void ReanchorEnds();
    engine::Vector3 ParentLocal(const engine::Vector3& world) const;

    engine::Ref<engine::Transform> _boxParent;
    std::vector<SeedVerletPoint> _verletPoints;
    std::vector<SeedVerletEdge> _verletEdges;
    engine::Vector3 _touchOffset{0.0f};
    engine::Vector3 _initialTouchPos{0.0f};
    float _touchStartTime = 0.0f;
    int _pressedIndex = -1;
    int _goingToIdlePoint = -1;
    engine::Vector3 _dragRopeTarget{0.0f};
    engine::Vector3 _dragRopeSpeed{0.0f};
    engine::Vector3 _dragRopeReleaseSpeed{0.0f};
    engine::Vector3 _dragRopeIntroPos{0.0f};
    engine::Vector3 _dragRopeStartPos{0.0f};
    engine::Vector3 _dragRopeTouchStartPos{0.0f};
    float _dragRopeStartTime = 0.0f;
    float _introTime = -20.0f;
    float _introX = 0.0f;
    bool _draggingRope = false;
    bool _doingIntroDelay = true;
    float _audioSpeedRef = 0.0f;
    float _smoothDt = 1.0f / 60.0f;
    engine::Ref<SASource> _loopSource;
    float _lastParentX = 0.0f;
};

} // namespace Gruvio
