// The island's effects: one component of each kind in the main scene (the single instance), each
// on an object that carries its particle systems. Game code never makes particles: it asks the
// effect of the right kind to appear at a world point, and the effect moves its systems there and
// emits or plays them.
//
// A one-shot effect's Fire starts a routine whose first step runs inside the call: effects placed
// "at call" move there and then, the others when the routine acts, after one or two frame ends.
// Several routines of one effect may run at once; each moves the shared effect when it acts.
// A marker emits while its caller marks it every frame and stops one frame after the last mark.
#pragma once

#include "games/nature/Export.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
class TrailRenderer;
class Transform;
} // namespace engine

namespace Feldra::Runtime::Nature {

// What every effect keeps: its own transform, the system on its own object (`part`) and every
// system of the object and its children, its own first (`parts`).
struct EffectParts {
    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::ParticleSystem> part;
    std::vector<engine::Ref<engine::ParticleSystem>> parts;
};

namespace effects {
enum class Placement { AtCall, WhenActing };
GAMES_NATURE_API void TakeParts(engine::Component& self, EffectParts& into);
GAMES_NATURE_API void Emit(const engine::Ref<engine::ParticleSystem>& system, int count);
GAMES_NATURE_API void Play(const engine::Ref<engine::ParticleSystem>& system);
GAMES_NATURE_API void PlayAll(const std::vector<engine::Ref<engine::ParticleSystem>>& systems);
GAMES_NATURE_API void SetEmission(const std::vector<engine::Ref<engine::ParticleSystem>>& systems, bool on);
// Waits `delay` seconds (none at 0) and `frameEnds` frame ends, moves `trans` to p when asked to,
// then acts.
GAMES_NATURE_API engine::Routine Act(engine::Ref<engine::Transform> trans, engine::Vector3 p, bool moveWhenActing,
                                     float delay, int frameEnds, std::function<void()> action);
// A draw in [a, b] from the effects' own stream: where effects appear never shifts the game's
// own draws (the animals', the food's).
GAMES_NATURE_API float Range(float a, float b);
// Plays one of the sound table's sets at a point (or without one); nothing without a table.
GAMES_NATURE_API void PlaySound(const char* name, const engine::Vector3* at);
} // namespace effects

template <class T>
class Effect : public GamesKit::Zuduze::SingleBehaviour<T>, public EffectParts {
public:
    void Start() override { Take(); }

protected:
    void Take() {
        if (!trans) effects::TakeParts(*this, *this);
    }
    void Begin(engine::Vector3 p, effects::Placement place, int frameEnds, std::function<void()> action,
               float delay = 0.0f) {
        Take();
        const bool whenActing = place == effects::Placement::WhenActing;
        if (!whenActing) trans->SetPosition(p);
        this->StartCoroutine(effects::Act(trans, p, whenActing, delay, frameEnds, std::move(action)));
    }
};

// A marker: MarkAtPos places it and sets turnOnFalg; after each frame's updates a set turnOnFalg
// switches emission on (and arms turnOffFalg), else a set turnOffFalg switches it off.
template <class T>
class Marker : public Effect<T> {
public:
    bool turnOnFalg = false;
    bool turnOffFalg = false;

    void LateUpdate() override {
        this->Take();
        if (turnOnFalg) {
            effects::SetEmission(Systems(), true);
            if (playsWhenSwitchedOn)
                for (const auto& system : Systems()) effects::Play(system);
            turnOffFalg = true;
            turnOnFalg = false;
        } else if (turnOffFalg) {
            effects::SetEmission(Systems(), false);
            turnOffFalg = false;
        }
    }

protected:
    void MarkAt(engine::Vector3 at) {
        this->Take();
        this->trans->SetPosition(at);
        turnOnFalg = true;
    }
    virtual std::vector<engine::Ref<engine::ParticleSystem>> Systems() { return this->parts; }
    bool playsWhenSwitchedOn = false;
};

// The water level of the world root (0 without one).
GAMES_NATURE_API float EffectWaterLevel();

#define NATURE_ONE_SHOT(Name) class GAMES_NATURE_API Name : public Effect<Name>

NATURE_ONE_SHOT(AnimalGlow) {
public:
    void Fire(engine::Vector3 p);
};
NATURE_ONE_SHOT(AnimalSwimFoam) {
public:
    void Fire(engine::Vector3 p, float radius, float rotY);
};
NATURE_ONE_SHOT(AnimalSwimRipple) {
public:
    void Fire(engine::Vector3 p, float radius, float rotY);
};
NATURE_ONE_SHOT(BigDirtEffect) {
public:
    void Fire(engine::Vector3 p);
};
// Waits `delay` seconds, moves, plays NewAnimalAppeardBoom at p, then plays its systems a frame end later.
NATURE_ONE_SHOT(BoomEffect) {
public:
    void Fire(engine::Vector3 p, float delay);
};
NATURE_ONE_SHOT(BubblesEffect) {
public:
    void Fire(engine::Vector3 p);
};
// Its holder turns its up axis onto `normal`; plays CutTree and emits 10 chips at once.
NATURE_ONE_SHOT(CutEffect) {
public:
    void Fire(engine::Vector3 p, engine::Vector3 normal);
};
NATURE_ONE_SHOT(DropFoodEffect) {
public:
    void Fire(engine::Vector3 p);
};
NATURE_ONE_SHOT(EatEffect) {
public:
    void Fire(engine::Vector3 p, engine::Color color);
};
NATURE_ONE_SHOT(EatIntenceEffect) {
public:
    void Fire(engine::Vector3 p, engine::Color color);
};
NATURE_ONE_SHOT(FallingLeafs) {
public:
    int EmitAmount = 4;
    float OffsetY = 1.0f;
    void Fire(engine::Vector3 p);
};
// Also plays NoFoodLeft (no position) at the call.
NATURE_ONE_SHOT(FoodBoxDust) {
public:
    void Fire(engine::Vector3 p);
};
NATURE_ONE_SHOT(FoodGlow) {
public:
    int FrameEmission = 4;
    void Fire(engine::Vector3 p);
};
NATURE_ONE_SHOT(ForestParticles) {
public:
    int EmitAmount = 4;
    void Fire(engine::Vector3 p);
};
NATURE_ONE_SHOT(HabitatBoom) {
public:
    void Fire(engine::Vector3 p);
};
NATURE_ONE_SHOT(PickFoodEffect) {
public:
    void Fire(engine::Vector3 p);
};
// Every child system moves to p too; the systems play in the frame update after the wait.
NATURE_ONE_SHOT(PickWaterFoodEffect) {
public:
    bool playFlag = false;
    void Fire(engine::Vector3 p);
    void Update() override;
};
// Shows only in the zoom view, nearer than MaxDistanceEffect (horizontally) to the zoom-view
// camera and in front of it.
NATURE_ONE_SHOT(SleepEffect) {
public:
    float MaxDistanceEffect = 10.0f;
    void Fire(engine::Vector3 p);
    bool Passes(engine::Vector3 p) const;
};
NATURE_ONE_SHOT(SnoreEffect) {
public:
    void Fire(engine::Vector3 p, engine::Vector3 direction);
    void Stop();
};
NATURE_ONE_SHOT(SnoreEndEffect) {
public:
    void WaitAndFire(float time, engine::Vector3 p, float bubbleSize);
};
NATURE_ONE_SHOT(SnowEffect) {
public:
    int EmitAmount = 4;
    float OffsetY = 2.0f;
    void Fire(engine::Vector3 p);
};
NATURE_ONE_SHOT(SurpriseEffect) {
public:
    void Fire(engine::Vector3 p);
};
NATURE_ONE_SHOT(WaterBackTrail) {
public:
    void Fire(engine::Vector3 p);
};
NATURE_ONE_SHOT(WaterDiveSplash) {
public:
    void Fire(engine::Vector3 p, float radius);
};
NATURE_ONE_SHOT(WaterDripleBubbles) {
public:
    void Fire(engine::Vector3 p);
};
NATURE_ONE_SHOT(WaterPaddlingEffect) {
public:
    void Fire(engine::Vector3 p);
};

#undef NATURE_ONE_SHOT

// Turns its up axis onto the ground's normal and sits two units under the surface; switches its
// two systems p1 and p2.
class GAMES_NATURE_API DirtMarker : public Marker<DirtMarker> {
public:
    engine::Ref<engine::ParticleSystem> p1, p2;
    void MarkAtPos(engine::Vector3 worldPos);

protected:
    std::vector<engine::Ref<engine::ParticleSystem>> Systems() override;
};
class GAMES_NATURE_API GrowMarker : public Marker<GrowMarker> {
public:
    void MarkAtPos(engine::Vector3 worldPos);
};
class GAMES_NATURE_API WaterMarker : public Marker<WaterMarker> {
public:
    void MarkAtPos(engine::Vector3 worldPos);
};
class GAMES_NATURE_API WaterRingEffect : public Marker<WaterRingEffect> {
public:
    WaterRingEffect() { playsWhenSwitchedOn = true; }
    void MarkAtPos(engine::Vector3 worldPos);

protected:
    std::vector<engine::Ref<engine::ParticleSystem>> Systems() override;
};
class GAMES_NATURE_API WaterSurcfaceEffect : public Marker<WaterSurcfaceEffect> {
public:
    WaterSurcfaceEffect() { playsWhenSwitchedOn = true; }
    void MarkAtPos(engine::Vector3 worldPos);

protected:
    std::vector<engine::Ref<engine::ParticleSystem>> Systems() override;
};

// The axe's trail: follows the finger 2 above the map point in steps of at least 0.4, and goes out
// 0.4 s after its last move.
class GAMES_NATURE_API CutTrail : public GamesKit::Zuduze::SingleBehaviour<CutTrail> {
public:
    static constexpr float kMinStep = 0.4f;
    static constexpr float kShowFor = 0.4f;
    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Vector3 lastTarget{1e9f};
    double lastMove = -1e9;

    void Start() override;
    void Update() override;
    void GoTo(engine::Vector3 mapPos);
};

// One of three trails flying from the work to a new animal along a quadratic curve over a control
// point 40 above the animal (turned 45 degrees either side for sides 1 and 2).
class GAMES_NATURE_API AnimalTrail : public engine::Component {
public:
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Vector3 from{0}, to{0}, mid{0};
    float timer = 0.0f;
    float duration = 1.0f;
    bool started = false;

    // Three copies of the template under the scene root, sides 0, 1 and 2, and the swish at from.
    static void MakeTrails(const engine::Ref<engine::GameObject>& templ, engine::Vector3 from, engine::Vector3 to,
                           float duration);
    void Init(engine::Vector3 from, engine::Vector3 to, float duration, int side);
    // The control point of a side; from == to gives every side side 0's point.
    static engine::Vector3 ControlPoint(engine::Vector3 from, engine::Vector3 to, int side);
    void Update() override;

private:
    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<engine::Transform> trans;
};

} // namespace Feldra::Runtime::Nature
