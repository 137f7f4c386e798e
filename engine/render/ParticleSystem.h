// ParticleSystem: a CPU particle emitter that draws itself. Particles are born from a shape (a
// point, a circle, a cone around local +y, a box, a sphere or hemisphere, a mesh's vertices, an
// edge) at a rate over time and over the distance the emitter moves, in bursts and by Emit; they fly
// with their start speed, fall with gravity, age, and change colour, size, velocity and spin over
// their lifetime. Start values are constants, curves or random between two of either
// (MinMaxCurve, MinMaxGradient). Particles may bounce off planes and off the physics world, each
// hit an event for the handlers on both objects, pass through trigger colliders that kill them or
// tell the system's object, and start other systems (sub-emitters) when they are born, die or
// collide. Each system's living particles are one piece of world-space geometry; systems of one
// material join one batch, so a room full of floating sparkles is a single draw.
//
// Play starts (or resumes) emitting; a system that plays on wake starts in its first frame
// (so settings made right after creating it apply). Stop ends emission and, with StopEmittingAndClear, removes the
// living particles; Clear removes them without stopping. The With-children forms act on every system in the object's
// tree, as the object's own effects usually are several systems together; a system that is another's
// sub-emitter only emits when that one tells it to.
//
// Particles are drawn as discs of vertex colour with a soft rim (Disc), needing no texture, as quads
// over the material's main texture facing the camera (Billboard), as such quads stretched along
// their motion (Stretch), or as copies of meshes (Mesh); sorted back to front or by age when asked.
// Time is the scaled frame time; a seeded system (randomSeed) draws the same particles every run.
// A global budget factor (SetMaxParticlesFactor, the quality level's maxParticlesFactor) scales
// every system's particle limit.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/MinMaxCurve.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

#include <optional>
#include <vector>

namespace engine {

class Mesh;
class Transform;

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemShapeType {
    Point = 0,
    Circle = 1,
    Cone = 2,
    Box = 3,
    Sphere = 4,
    Hemisphere = 5,
    Mesh = 6,
    Edge = 7
};
enum class ParticleSystemRenderMode { Disc = 0, Billboard = 1, Stretch = 2, Mesh = 3 };
enum class ParticleSystemSortMode { None = 0, Distance = 1, OldestInFront = 2, YoungestInFront = 3 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
// What becomes of the system's object once the system has stopped and its last particle died.
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2 };
enum class ParticleSystemCollisionType { Planes = 0, World = 1 };
// A world hit is against the 3-D colliders or, in the plane z = const, the 2-D ones.
enum class ParticleSystemCollisionMode { Collision3D = 0, Collision2D = 1 };
enum class ParticleSystemAnimationType { WholeSheet = 0, SingleRow = 1 };
enum class ParticleSystemSubEmitterType { Birth = 0, Collision = 1, Death = 2 };
// What a sub-emitter's particles take from the particle that started them (flags).
enum ParticleSystemSubEmitterProperties : int {
    InheritNothing = 0,
    InheritColor = 1,
    InheritSize = 2,
    InheritRotation = 4,
    InheritLifetime = 8,
};

struct ParticleBurst {
    float time = 0;     // seconds into the system's cycle
    int count = 1;      // particles at once
    int cycles = 1;     // how often it repeats (0: every interval for the whole cycle)
    float interval = 1; // seconds between repeats
    int maxCount = 0;   // above `count`: a count drawn between the two, both included
    float probability = 1;
};

// One particle's hit: where it touched (on the surface), the surface's normal, the particle's
// velocity as it came in (world space), and what it hit (a collider, or a plane's transform).
struct ParticleCollisionEvent {
    Vector3 intersection{0};
    Vector3 normal{0};
    Vector3 velocity{0};
    Ref<Component> colliderComponent;
};

// A component that wants to hear of particle hits derives from this as well. It is told on the
// system's object (other: the object hit) and on the object hit (other: the system's object);
// GetCollisionEvents on the system then gives the step's hits.
class ENGINE_RENDER_API ParticleCollisionReceiver {
public:
    virtual ~ParticleCollisionReceiver() = default;
    virtual void OnParticleCollision(GameObject& other) = 0;
};

// What a trigger collider does with the particles of an event (TriggerModule): nothing, kill them,
// or keep them for GetTriggerParticles and tell the system's object (OnParticleTrigger).
enum class ParticleSystemOverlapAction { Ignore = 0, Kill = 1, Callback = 2 };
// Inside: in one of the module's colliders or more at this step; Outside: in none; Enter: in one it
// was not in at the step before; Exit: no longer in one it was in.
enum class ParticleSystemTriggerEventType { Inside = 0, Outside = 1, Enter = 2, Exit = 3 };

// A component on the system's object that wants to hear of trigger events derives from this as
// well; GetTriggerParticles on the system then gives the step's particles of each event.
class ENGINE_RENDER_API ParticleTriggerReceiver {
public:
    virtual ~ParticleTriggerReceiver() = default;
    virtual void OnParticleTrigger() = 0;
};

// Whether a particle, a sphere of `radius` around a world point (for a 2-D collider a circle in x
// and y), overlaps a collider; false for a collider that is off. The physics library provides it.
using ParticleOverlapTest = bool (*)(const Component& collider, const Vector3& centre, float radius);

// The world a particle can hit: a cast of a sphere (radius 0: a segment) from one point to
// another (in 2-D: of a circle, across x and y); the physics library provides it.
struct ParticleWorldHit {
    Vector3 point{0};   // on the surface
    Vector3 normal{0};  // facing the particle
    float distance = 0; // from `from` to the sphere's centre at the hit
    Ref<Component> collider;
};
using ParticleWorldCast = bool (*)(const Vector3& from, const Vector3& to, float radius, int layerMask,
                                   ParticleWorldHit& hit);
// A box around what the world could hit (a collider's bounds, grown a little); a 2-D one spans
// every depth.
struct ParticleWorldBox {
    Vector3 min{0}, max{0};
};
// The boxes of the colliders in `layerMask` that reach into the box from `min` to `max` (in 2-D:
// across x and y), so that a particle far from every one of them needs no cast.
using ParticleWorldBoxes = void (*)(const Vector3& min, const Vector3& max, int layerMask,
                                    std::vector<ParticleWorldBox>& out);

class ENGINE_RENDER_API ParticleSystem : public Renderer {
public:
    struct MainModule {
        float duration = 5.0f; // length of one cycle
        bool loop = true;
        // A looping system starts as if it had played one cycle already.
        bool prewarm = false;
        MinMaxCurve startDelay{0.0f};
        // Start values are read on the system's cycle (0 to 1 over `duration`).
        MinMaxCurve startLifetime{5.0f};
        MinMaxCurve startSpeed{5.0f};
        MinMaxCurve startSize{1.0f};
        MinMaxCurve startRotation{0.0f}; // radians
        MinMaxGradient startColor;
        MinMaxCurve gravityModifier{0.0f}; // times 9.81 units/s² down
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        bool playOnAwake = true;
        int maxParticles = 1000;
        float simulationSpeed = 1.0f;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime{10.0f};    // particles per second, read on the cycle
        MinMaxCurve rateOverDistance{0.0f}; // particles per unit the emitter moves in the world
        std::vector<ParticleBurst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.0f;
        // Of the radius, the outer part particles are born in: 1 the whole volume, 0 the surface.
        float radiusThickness = 1.0f;
        float angle = 25.0f;   // cone: degrees from local +y
        float arc = 360.0f;    // circle and cone: degrees of the base circle used
        Vector3 boxSize{1.0f}; // box
        Ref<Mesh> mesh;        // mesh: born on a vertex, along its normal
        // In the plane of the screen (x and y): a direction at random instead of the shape's.
        bool randomDirection = false;
    };
    // Over each particle's life: colour from white to `endColor` (multiplied with the start
    // colour), size from 1 to `endSize` times the start size, a constant extra velocity, drag
    // (fraction of speed lost per second) and spin.
    struct LifetimeModule {
        Color endColor = Color::white();
        float endSize = 1.0f;
        Vector3 velocity{0.0f};
        float drag = 0.0f;
        float rotationSpeed = 0.0f; // degrees per second
    };
    // The same over the particle's life (0 to 1) as curves, each applied when enabled, on top of
    // the lifetime settings above.
    struct ColorOverLifetimeModule {
        bool enabled = false;
        MinMaxGradient color; // multiplies the start colour
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve size{1.0f}; // multiplies the start size
    };
    struct VelocityOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve x{0.0f}, y{0.0f}, z{0.0f}; // units per second, added to the motion
        ParticleSystemSimulationSpace space = ParticleSystemSimulationSpace::Local;
    };
    struct RotationOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve z{0.0f}; // radians per second
    };
    // The main texture as a grid of frames (numTilesX across, numTilesY down, read from the top
    // left), played over each particle's life: frameOverTime (0 to 1 of the frames) from
    // startFrame, `cycleCount` times; SingleRow plays one row (rowIndex).
    struct TextureSheetAnimationModule {
        bool enabled = false;
        int numTilesX = 1, numTilesY = 1;
        ParticleSystemAnimationType animation = ParticleSystemAnimationType::WholeSheet;
        int rowIndex = 0;
        MinMaxCurve frameOverTime{1.0f, AnimationCurve::Linear(0, 0, 1, 1)};
        MinMaxCurve startFrame{0.0f}; // frames
        float cycleCount = 1;
    };
    // Hits against planes (each through a transform's position, facing its up) or the physics
    // world. On a hit the velocity along the normal turns back times `bounce`, the whole is cut by
    // `dampen`, the particle loses `lifetimeLoss` of its lifetime and dies when slower than
    // `minKillSpeed` or faster than `maxKillSpeed`. The particle's radius is half its size times
    // `radiusScale`.
    struct CollisionModule {
        bool enabled = false;
        ParticleSystemCollisionType type = ParticleSystemCollisionType::Planes;
        ParticleSystemCollisionMode mode = ParticleSystemCollisionMode::Collision3D;
        std::vector<Ref<Transform>> planes;
        float dampen = 0.0f;
        float bounce = 1.0f;
        float lifetimeLoss = 0.0f;
        float minKillSpeed = 0.0f;
        float maxKillSpeed = Mathf::Infinity;
        float radiusScale = 1.0f;
        int collidesWith = ~0; // layer mask, world hits
        bool sendCollisionMessages = false;
        void SetPlane(int index, Ref<Transform> plane);
        int planeCount() const { return static_cast<int>(planes.size()); }
    };
    // Colliders particles pass through (in slots, up to maxColliderCount): at each step a particle
    // inside, outside, entering or leaving them is dealt with as the event's action says (killed
    // particles die at that step, as at the end of their life). The particle's radius is half its
    // size times `radiusScale`. A particle remembers its slots, not their colliders: a collider
    // put in a slot whose old one the particle was in is not entered.
    struct TriggerModule {
        static constexpr int maxColliderCount = 8;
        bool enabled = false;
        ParticleSystemOverlapAction inside = ParticleSystemOverlapAction::Ignore;
        ParticleSystemOverlapAction outside = ParticleSystemOverlapAction::Ignore;
        ParticleSystemOverlapAction enter = ParticleSystemOverlapAction::Callback;
        ParticleSystemOverlapAction exit = ParticleSystemOverlapAction::Ignore;
        float radiusScale = 1.0f;
        std::vector<Ref<Component>> colliders; // slots; null ones are empty
        // A slot from 0 to maxColliderCount - 1; others are refused with an error.
        void SetCollider(int index, Ref<Component> collider);
        Ref<Component> GetCollider(int index) const;
        int colliderCount() const { return static_cast<int>(colliders.size()); }
    };
    // Other systems started by this one's particles: at the particle's place, `emitCount` particles
    // (0: the sum of the other system's burst counts, at least one), each inheriting what
    // `properties` says, with `emitProbability`. A birth sub-emitter fires once as the particle is born.
    struct SubEmitter {
        Ref<ParticleSystem> system;
        ParticleSystemSubEmitterType type = ParticleSystemSubEmitterType::Birth;
        int properties = InheritNothing;
        float emitProbability = 1.0f;
        int emitCount = 0;
    };
    struct SubEmittersModule {
        bool enabled = true;
        std::vector<SubEmitter> list;
        void AddSubEmitter(Ref<ParticleSystem> system, ParticleSystemSubEmitterType type,
                           int properties = InheritNothing, float emitProbability = 1.0f);
        int subEmittersCount() const { return static_cast<int>(list.size()); }
    };
    struct Particle {
        Vector3 position{0};
        Vector3 velocity{0};
        Color color;        // start colour
        float size = 1;     // start size
        float rotation = 0; // degrees
        float age = 0;
        float lifetime = 1;        // start lifetime
        uint32_t randomSeed = 0;   // the particle's own draws between two curves
        uint32_t triggerSlots = 0; // the trigger colliders it was in at the last step, a bit a slot
        float remainingLifetime() const { return lifetime - age; }
        void SetRemainingLifetime(float left) { age = lifetime - left; }
    };
    // Emit's overrides of what the system would draw; the position and velocity are in the
    // simulation space (with applyShapeToPosition the shape's offset is added to the position).
    struct EmitParams {
        std::optional<Vector3> position, velocity;
        std::optional<Color> startColor;
        std::optional<float> startSize, startLifetime, rotation;
        bool applyShapeToPosition = false;
    };

    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);

    MainModule& main() { return m_Main; }
    const MainModule& main() const { return m_Main; }
    EmissionModule& emission() { return m_Emission; }
    ShapeModule& shape() { return m_Shape; }
    LifetimeModule& lifetime() { return m_Lifetime; }
    ColorOverLifetimeModule& colorOverLifetime() { return m_ColorOverLifetime; }
    SizeOverLifetimeModule& sizeOverLifetime() { return m_SizeOverLifetime; }
    VelocityOverLifetimeModule& velocityOverLifetime() { return m_VelocityOverLifetime; }
    RotationOverLifetimeModule& rotationOverLifetime() { return m_RotationOverLifetime; }
    TextureSheetAnimationModule& textureSheetAnimation() { return m_Sheet; }
    CollisionModule& collision() { return m_Collision; }
    TriggerModule& trigger() { return m_Trigger; }
    SubEmittersModule& subEmitters() { return m_SubEmitters; }
    ParticleSystemRenderMode renderMode() const { return m_RenderMode; }
    void SetRenderMode(ParticleSystemRenderMode mode) { m_RenderMode = mode; }
    ParticleSystemSortMode sortMode() const { return m_SortMode; }
    void SetSortMode(ParticleSystemSortMode mode) { m_SortMode = mode; }
    // Stretch: a particle's length is its size times lengthScale plus its speed times velocityScale.
    float lengthScale = 2.0f;
    float velocityScale = 0.0f;
    // Mesh: each particle draws one of these (chosen by its random seed), scaled by its size.
    void SetMeshes(std::vector<Ref<Mesh>> meshes) { m_Meshes = std::move(meshes); }
    const std::vector<Ref<Mesh>>& meshes() const { return m_Meshes; }
    // Disc rim: 0 a hard edge, 1 fading from the centre out.
    float discSoftness() const { return m_DiscSoftness; }
    void SetDiscSoftness(float softness) { m_DiscSoftness = Mathf::Clamp01(softness); }
    // 0: a new random stream every play; otherwise the same draws every play.
    uint32_t randomSeed() const { return m_Seed; }
    void SetRandomSeed(uint32_t seed) { m_Seed = seed; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, whether playing or not.
    void Emit(int count);
    void Emit(const EmitParams& params, int count);
    // Advances by `seconds` at once (a system shown mid-effect); from a fresh start when `restart`.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    // Playing: started and not stopped (a non-looping system stops by itself once its cycle is
    // over and its last particle died).
    bool isPlaying() const { return m_State == State::Playing; }
    bool isPaused() const { return m_State == State::Paused; }
    bool isEmitting() const;
    // Not playing and no particle left.
    bool isStopped() const { return m_State == State::Stopped && m_Particles.empty(); }
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(m_Particles.size()); }
    const std::vector<Particle>& particles() const { return m_Particles; }
    // Copies of the living particles (their count), and replacing them with the first `size`
    // (-1: all) of the given ones, no more than the limit.
    int GetParticles(std::vector<Particle>& out) const;
    void SetParticles(const std::vector<Particle>& particles, int size = -1);
    // Seconds into the current cycle.
    float time() const { return m_Time; }
    // How a particle looks at its age: its colour and size with the over-lifetime changes, and
    // its frame of the texture sheet as (u0, v0, u1, v1).
    Color GetCurrentColor(const Particle& p) const { return LookOf(p).color; }
    float GetCurrentSize(const Particle& p) const { return LookOf(p).size; }
    Vector4 SheetRect(const Particle& p) const;
    // The limit in force: maxParticles scaled by the budget factor.
    int particleLimit() const;

    // The last step's hits whose object is `other` (null: all of them); their count.
    int GetCollisionEvents(const GameObject* other, std::vector<ParticleCollisionEvent>& out) const;
    // Copies of the last step's particles of a trigger event whose action is Callback, as they
    // were at that step (positions in the simulation space); their count.
    int GetTriggerParticles(ParticleSystemTriggerEventType type, std::vector<Particle>& out) const;

    // Every system's maxParticles is scaled by this (1 by default; a low-memory device sets less).
    static void SetMaxParticlesFactor(float factor);
    static float maxParticlesFactor();
    // What world collisions cast against, in 3-D and in 2-D; null: world collisions hit nothing.
    static void SetWorldCast(ParticleWorldCast cast);
    static void SetWorldCast2D(ParticleWorldCast cast);
    // What trigger colliders are tested with; null: particles are in none.
    static void SetOverlapTest(ParticleOverlapTest test);
    // Where world collisions look before casting; null: every moving particle casts.
    static void SetWorldBoxes(ParticleWorldBoxes boxes);
    static void SetWorldBoxes2D(ParticleWorldBoxes boxes);

    Bounds localBounds() const override;

    // The material new systems start with: vertex colours, blended.
    static const Ref<Material>& defaultMaterial();

    void Start() override;
    void Update() override;

protected:
    bool PrepareForRender() override;
    void CollectDraws(const Camera& camera, render_internal::DrawList& out) override;

private:
    enum class State { Stopped, Playing, Paused };
    struct Look {
        Color color;
        float size;
    };
    void Step(float dt);
    void RunEmission(float dt);
    void SpawnOne(const EmitParams* params = nullptr, const Vector3& worldOffset = Vector3(0));
    void Restart();
    void Prewarm();
    // A collision plane as it stands this step.
    struct PlaneNow {
        Vector3 normal, origin;
        size_t index; // in the collision module's planes
    };
    // Of the first `count` particles, whose places before the step are in m_Before.
    void GatherCollisionWorld(size_t count);
    // `fall`: what gravity adds to the particle's velocity over the step, in the world.
    void Collide(Particle& p, const Vector3& before, const Matrix4x4& toWorld, const Matrix4x4& toLocal,
                 const Vector3& fall);
    void FireSubEmitters(ParticleSystemSubEmitterType type, const Particle& p, const Vector3& worldPos);
    void DeliverCollisions();
    void RunTriggers(const Matrix4x4& toWorld);
    void DeliverTriggers();
    void RunStopAction();
    float CycleFraction() const;
    float ParticleRandom(const Particle& p, uint32_t salt) const;
    Look LookOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;
    Matrix4x4 LocalToWorld() const;
    std::vector<ParticleSystem*> Tree(bool withChildren);
    void Changed();
    void Build(const Camera& camera);
    void BuildIndices(size_t count);

    MainModule m_Main;
    EmissionModule m_Emission;
    ShapeModule m_Shape;
    LifetimeModule m_Lifetime;
    ColorOverLifetimeModule m_ColorOverLifetime;
    SizeOverLifetimeModule m_SizeOverLifetime;
    VelocityOverLifetimeModule m_VelocityOverLifetime;
    RotationOverLifetimeModule m_RotationOverLifetime;
    TextureSheetAnimationModule m_Sheet;
    CollisionModule m_Collision;
    TriggerModule m_Trigger;
    SubEmittersModule m_SubEmitters;
    ParticleSystemRenderMode m_RenderMode = ParticleSystemRenderMode::Disc;
    ParticleSystemSortMode m_SortMode = ParticleSystemSortMode::None;
    std::vector<Ref<Mesh>> m_Meshes;
    float m_DiscSoftness = 0.6f;
    uint32_t m_Seed = 0;

    State m_State = State::Stopped;
    bool m_Emitting = false;
    bool m_InStep = false;
    bool m_StopActionDue = false; // played since the stop action last ran
    float m_Time = 0;             // into the cycle
    float m_DelayLeft = 0;        // start delay still to wait
    float m_EmitCarry = 0;        // fractional particles owed by the rate
    float m_DistanceCarry = 0;
    std::optional<Vector3> m_LastEmitterPosition; // world, for the rate over distance
    std::vector<int> m_BurstsDone;
    RandomStream m_Random;
    uint32_t m_StreamSeed = 0x9E3779B9u;
    uint32_t m_Serial = 0; // particles born since the stream was seeded
    std::vector<Particle> m_Particles;
    std::vector<ParticleCollisionEvent> m_CollisionEvents;
    std::vector<GameObject*> m_CollisionEventObjects; // beside each event: the object hit
    std::vector<Particle> m_TriggerParticles[4];      // by ParticleSystemTriggerEventType

    // Kept from step to step, so that a step allocates nothing: the positions before the move,
    // the planes and the world's boxes near the particles.
    std::vector<Vector3> m_Before;
    std::vector<PlaneNow> m_PlanesNow;
    std::vector<ParticleWorldBox> m_WorldBoxes;
    bool m_WorldBoxesKnown = false; // false: every moving particle casts

    std::vector<render_internal::BatchVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    // The particles and mode m_Indices were made for (their pattern is the same every frame; 0
    // for meshes, made again every frame), and how many of them the particles now draw.
    size_t m_IndexedParticles = 0;
    size_t m_IndexCount = 0;
    ParticleSystemRenderMode m_IndexedMode = ParticleSystemRenderMode::Disc;
    std::vector<uint32_t> m_Order; // drawing order when sorted
    std::vector<float> m_Depth;
};

} // namespace engine
