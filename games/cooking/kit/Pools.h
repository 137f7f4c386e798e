// Pools of scene objects lent out by owner: a fixed number of copies of one template, made when
// the pool starts, each free or lent to one borrowing object. A borrower that goes away (its object
// destroyed) counts as having given its copy back. An exhausted pool lends its stand-in
// (NullInstance) without changing it.
//
// The kitchen's one pool is the TrailPool of "Game": the trails behind food in a hot pan. A trail
// (PoolableTrail) follows its borrower while the borrower moves it every frame (UpdatePosition);
// a trail not moved in a frame gives itself back after that frame (its LateUpdate) and stays where
// it was last put. Its width is set from the borrower as it is lent (TrailPool::OwnerWidth, filled
// by the scene that places the pool, since only the food knows a food's size).
//
// Pool is a single-instance type: the trail pool is found as Pool::Instance(). The boiler's bubble
// groups come from a second pool of "Game", the BubblesPool, found as BubblesPool::Instance().
#pragma once

#include "games/cooking/Export.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Brasko {

class Pool;
class TimeTrailRenderer;

class GAMES_COOKING_API Poolable : public engine::Component {
public:
    // The object that borrowed it; null when free (or when the borrower has been destroyed).
    engine::Ref<engine::GameObject> Owner() const { return owner_.Lock(); }
    bool Free() const { return !Owner(); }
    // Tells the copy of its new owner (NewOwner) and then stores it.
    void SetOwner(const engine::Ref<engine::GameObject>& owner);
    // Called on every change of owner, before it is stored (null: given back).
    virtual void NewOwner(const engine::Ref<engine::GameObject>& owner) { (void)owner; }
    // Gives itself back to its pool when it is lent.
    void Dispose();

    engine::WeakRef<Pool> pool;

private:
    engine::WeakRef<engine::GameObject> owner_;
};

class GAMES_COOKING_API Pool : public GamesKit::Zuduze::SingleBehaviour<Pool> {
public:
    engine::Ref<engine::GameObject> Prefab; // the template; its copies carry a Poolable
    engine::Ref<Poolable> NullInstance;     // lent when every copy is out
    int AmountOfObjects = 1;
    std::vector<engine::Ref<Poolable>> instances;

    // Makes the copies (once): each under the pool's object at (9999, 9999, 9999). A template
    // without a Poolable is logged and makes no copies.
    void Start() override;
    void OnDestroy() override;
    // The first free copy, lent to `borrower`; NullInstance when none is free (or no borrower).
    engine::Ref<Poolable> GetInstance(const engine::Ref<engine::GameObject>& borrower);
    // Takes `instance` back when `borrower` holds it; otherwise nothing.
    void DisposeInstance(Poolable& instance, const engine::Ref<engine::GameObject>& borrower);
    int LentCount() const;

private:
    bool made_ = false;
};

class GAMES_COOKING_API TrailPool : public Pool {
public:
    // The trail's start width for a borrower (0.8 x its drawn width); unset keeps the template's.
    std::function<float(engine::GameObject& borrower)> OwnerWidth;
};

class GAMES_COOKING_API PoolableTrail : public Poolable {
public:
    bool used = false;
    engine::Ref<engine::Transform> trans;
    engine::Ref<TimeTrailRenderer> trail;

    void Awake() override;
    void NewOwner(const engine::Ref<engine::GameObject>& owner) override;
    // Moves the trail to `position` and marks it used this frame; returns the trail that follows
    // (itself; the stand-in asks the pool again for `borrower`).
    virtual PoolableTrail* UpdatePosition(const engine::Vector3& position,
                                          const engine::Ref<engine::GameObject>& borrower = nullptr);
    // After the frame: not moved this frame, it gives itself back.
    void LateUpdate() override;
};

// The pool's stand-in: it moves nothing and, asked to follow, tries to borrow a real trail.
class GAMES_COOKING_API NullTrailPoolable : public PoolableTrail {
public:
    PoolableTrail* UpdatePosition(const engine::Vector3& position,
                                  const engine::Ref<engine::GameObject>& borrower = nullptr) override;
    void LateUpdate() override {}
};

// The pool of the boiler's bubble groups, kept in "Game" so that a visit to the pot borrows its
// groups rather than making new ones. It is found as BubblesPool::Instance(), not as the Pool
// instance, which stays the trail pool.
class GAMES_COOKING_API BubblesPool : public Pool {
public:
    static engine::Ref<BubblesPool> Instance();
    void OnEnable() override;
    void OnDisable() override;
};

// A lent particle system (a bubble group). Lent, it plays where its borrower puts it (Follow);
// given back, or its borrower gone, it stops, clears and goes back to the pool's far corner.
class GAMES_COOKING_API PoolableParticles : public Poolable {
public:
    engine::Ref<engine::ParticleSystem> particles;

    void Awake() override;
    void NewOwner(const engine::Ref<engine::GameObject>& owner) override;
    // Moves the group to the borrower's pose (a pose with a non-finite number is not taken).
    void Follow(const engine::Vector3& position, const engine::Quaternion& rotation);
    // A borrower that went without giving it back counts as having given it back.
    void LateUpdate() override;
    bool Playing() const { return playing_; }

private:
    void Park();
    bool playing_ = false;
};

// The bubbles pool's stand-in, lent when every group is out: it shows nothing.
class GAMES_COOKING_API NullBubblesPoolable : public Poolable {};

} // namespace Brasko
