// ParticleSystem: a simple CPU particle emitter that draws itself. Particles are born from a
// shape (a point, a circle, a cone around local +y, a box) at a rate over time and in bursts,
// fly with their start speed, fall with gravity, age, and fade and grow over their lifetime.
// Each system's living particles are one piece of world-space geometry; systems of one material
// join one batch, so a room full of floating sparkles is a single draw.
//
// Play starts (or resumes) emitting; a system that plays on wake starts in its first frame
// (so settings made right after creating it apply). Stop ends emission and, with StopEmittingAndClear, removes the
// living particles; Clear removes them without stopping. The With-children forms act on every system in the object's
// tree, as the object's own effects usually are several systems together.
//
// Particles are drawn as discs of vertex colour with a soft rim (Disc), needing no texture, or
// as quads over the material's main texture (Billboard), facing the camera.
// Time is the scaled frame time; a seeded system (randomSeed) draws the same particles every run.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemShapeType { Point = 0, Circle = 1, Cone = 2, Box = 3 };
enum class ParticleSystemRenderMode { Disc = 0, Billboard = 1 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

// A value drawn uniformly between two ends (equal ends: a constant).
struct MinMaxFloat {
    float min = 0, max = 0;
    MinMaxFloat() = default;
    MinMaxFloat(float constant) : min(constant), max(constant) {}
    MinMaxFloat(float a, float b) : min(a), max(b) {}
};

struct ParticleBurst {
    float time = 0;     // seconds into the system's cycle
    int count = 1;      // particles at once
    int cycles = 1;     // how often it repeats (0: every interval for the whole cycle)
    float interval = 1; // seconds between repeats
};

class ENGINE_RENDER_API ParticleSystem : public Renderer {
public:
    struct MainModule {
        float duration = 5.0f; // length of one cycle
        bool loop = true;
        MinMaxFloat startDelay{0.0f};
        MinMaxFloat startLifetime{5.0f};
        MinMaxFloat startSpeed{5.0f};
        MinMaxFloat startSize{1.0f};
        MinMaxFloat startRotation{0.0f};                                  // degrees
        Color startColorA = Color::white(), startColorB = Color::white(); // drawn between the two
        float gravityModifier = 0.0f;                                     // times 9.81 units/s² down
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        bool playOnAwake = true;
        int maxParticles = 1000;
        float simulationSpeed = 1.0f;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        std::vector<ParticleBurst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.0f;
        float angle = 25.0f;   // cone: degrees from local +y
        float arc = 360.0f;    // circle and cone: degrees of the base circle used
        Vector3 boxSize{1.0f}; // box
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
    struct Particle {
        Vector3 position{0};
        Vector3 velocity{0};
        Color color;
        float size = 1;
        float rotation = 0;
        float age = 0;
        float lifetime = 1;
    };

    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);

    MainModule& main() { return m_Main; }
    const MainModule& main() const { return m_Main; }
    EmissionModule& emission() { return m_Emission; }
    ShapeModule& shape() { return m_Shape; }
    LifetimeModule& lifetime() { return m_Lifetime; }
    ParticleSystemRenderMode renderMode() const { return m_RenderMode; }
    void SetRenderMode(ParticleSystemRenderMode mode) { m_RenderMode = mode; }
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
    // Seconds into the current cycle.
    float time() const { return m_Time; }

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
    void Step(float dt);
    void SpawnOne();
    void Restart();
    Matrix4x4 LocalToWorld() const;
    std::vector<ParticleSystem*> Tree(bool withChildren);
    void Changed();
    void Build(const Camera& camera);

    MainModule m_Main;
    EmissionModule m_Emission;
    ShapeModule m_Shape;
    LifetimeModule m_Lifetime;
    ParticleSystemRenderMode m_RenderMode = ParticleSystemRenderMode::Disc;
    float m_DiscSoftness = 0.6f;
    uint32_t m_Seed = 0;

    State m_State = State::Stopped;
    bool m_Emitting = false;
    float m_Time = 0;      // into the cycle
    float m_DelayLeft = 0; // start delay still to wait
    float m_EmitCarry = 0; // fractional particles owed by the rate
    std::vector<int> m_BurstsDone;
    RandomStream m_Random;
    std::vector<Particle> m_Particles;

    std::vector<render_internal::BatchVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
};

} // namespace engine
