// ParticleSystem: emission, simulation and the geometry of the living particles.
//
// [SECTION] Control     play, stop, pause, clear, emit, simulate, the budget
// [SECTION] Simulation  the cycle, the rates, bursts, spawning by shape, ageing, collisions,
//                       sub-emitters
// [SECTION] Drawing     bounds and one vertex stream for all particles
#include "engine/render/ParticleSystem.h"

#include "engine/core/QualitySettings.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

using render_internal::BatchVertex;

namespace {
constexpr int kDiscSegments = 10;
constexpr float kGravity = 9.81f;
constexpr float kPrewarmStep = 1.0f / 30.0f;
ParticleWorldCast g_WorldCast = nullptr;
ParticleWorldCast g_WorldCast2D = nullptr;
ParticleWorldBoxes g_WorldBoxes = nullptr;
ParticleWorldBoxes g_WorldBoxes2D = nullptr;

// A draw for a value random between two ends; none for one that is not (so that a system's
// constant settings leave its stream of draws as it was).
float DrawFor(const MinMaxCurve& c, RandomStream& random) {
    const bool between =
        c.mode == ParticleSystemCurveMode::TwoConstants || c.mode == ParticleSystemCurveMode::TwoCurves;
    return between ? random.value() : 1.0f;
}

uint32_t SeedFor(uint32_t seed) { return seed != 0 ? seed : static_cast<uint32_t>(Random::Range(1, 0x7FFFFFFF)); }
} // namespace

const Ref<Material>& ParticleSystem::defaultMaterial() {
    static const Ref<Material>& m = *new Ref<Material>([] {
        auto mat = MakeRef<Material>(Shader::Find("Vumo Vumo/Core/Vertex Color Transparent"));
        mat->SetName("Default-Particle");
        return mat;
    }());
    return m;
}

ParticleSystem::ParticleSystem() { SetSharedMaterial(defaultMaterial()); }

ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Renderer(o), lengthScale(o.lengthScale), velocityScale(o.velocityScale), m_Main(o.m_Main),
      m_Emission(o.m_Emission), m_Shape(o.m_Shape), m_Lifetime(o.m_Lifetime),
      m_ColorOverLifetime(o.m_ColorOverLifetime), m_SizeOverLifetime(o.m_SizeOverLifetime),
      m_VelocityOverLifetime(o.m_VelocityOverLifetime), m_RotationOverLifetime(o.m_RotationOverLifetime),
      m_Sheet(o.m_Sheet), m_Collision(o.m_Collision), m_Trigger(o.m_Trigger), m_SubEmitters(o.m_SubEmitters),
      m_RenderMode(o.m_RenderMode), m_SortMode(o.m_SortMode), m_Meshes(o.m_Meshes), m_DiscSoftness(o.m_DiscSoftness),
      m_Seed(o.m_Seed) {}

void ParticleSystem::CollisionModule::SetPlane(int index, Ref<Transform> plane) {
    if (index < 0) return;
    if (static_cast<size_t>(index) >= planes.size()) planes.resize(static_cast<size_t>(index) + 1);
    planes[static_cast<size_t>(index)] = std::move(plane);
}

void ParticleSystem::SubEmittersModule::AddSubEmitter(Ref<ParticleSystem> system, ParticleSystemSubEmitterType type,
                                                      int properties, float emitProbability) {
    list.push_back({std::move(system), type, properties, emitProbability, 0});
}

// The budget is the quality level's (the device profile picks it).
void ParticleSystem::SetMaxParticlesFactor(float factor) { QualitySettings::SetMaxParticlesFactor(factor); }
float ParticleSystem::maxParticlesFactor() { return QualitySettings::maxParticlesFactor(); }
void ParticleSystem::SetWorldCast(ParticleWorldCast cast) { g_WorldCast = cast; }
void ParticleSystem::SetWorldCast2D(ParticleWorldCast cast) { g_WorldCast2D = cast; }
void ParticleSystem::SetWorldBoxes(ParticleWorldBoxes boxes) { g_WorldBoxes = boxes; }
void ParticleSystem::SetWorldBoxes2D(ParticleWorldBoxes boxes) { g_WorldBoxes2D = boxes; }

int ParticleSystem::particleLimit() const { return QualitySettings::ParticleBudget(m_Main.maxParticles); }

void ParticleSystem::Changed() {
    m_GeometryDirty = true;
    ChangeTracker::MarkVisualChange();
}

// [SECTION] Control

std::vector<ParticleSystem*> ParticleSystem::Tree(bool withChildren) {
    if (!withChildren) return {this};
    std::vector<ParticleSystem*> out;
    for (auto& p : GetComponentsInChildren<ParticleSystem>(true)) out.push_back(p.get());
    if (std::find(out.begin(), out.end(), this) == out.end()) out.insert(out.begin(), this);
    return out;
}

void ParticleSystem::Restart() {
    m_Time = 0;
    m_EmitCarry = 0;
    m_DistanceCarry = 0;
    m_LastEmitterPosition.reset();
    m_DelayLeft = std::max(0.0f, m_Main.startDelay.Evaluate(0.0f, m_Random.value()));
    m_BurstsDone.assign(m_Emission.bursts.size(), 0);
}

void ParticleSystem::Prewarm() {
    if (!m_Main.prewarm || !m_Main.loop) return;
    // One whole cycle, without the start delay, in the steps a played system would take.
    const float delay = std::exchange(m_DelayLeft, 0.0f);
    for (float left = std::max(1e-3f, m_Main.duration); left > 0; left -= kPrewarmStep)
        Step(std::min(left, kPrewarmStep) / std::max(1e-3f, m_Main.simulationSpeed));
    m_DelayLeft = delay;
}

void ParticleSystem::Play(bool withChildren) {
    std::vector<ParticleSystem*> tree = Tree(withChildren);
    // A sub-emitter emits only when the particles of the system that owns it say so.
    std::vector<ParticleSystem*> subs;
    for (ParticleSystem* p : tree)
        for (const SubEmitter& e : p->m_SubEmitters.list) subs.push_back(e.system.get());
    for (ParticleSystem* p : tree) {
        if (p->m_State == State::Playing) continue;
        if (p != this && std::find(subs.begin(), subs.end(), p) != subs.end()) continue;
        const bool fresh = p->m_State != State::Paused;
        if (fresh) {
            p->m_StreamSeed = SeedFor(p->m_Seed);
            p->m_Random.Seed(p->m_StreamSeed);
            p->m_Serial = 0;
            p->Restart();
            p->m_Emitting = true;
        }
        p->m_State = State::Playing;
        p->m_StopActionDue = true;
        if (fresh) p->Prewarm();
        p->Changed();
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* p : Tree(withChildren)) {
        p->m_State = State::Stopped;
        p->m_Emitting = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear && !p->m_Particles.empty()) {
            p->m_Particles.clear();
            p->Changed();
        }
        if (p->m_Particles.empty()) p->RunStopAction();
    }
}

void ParticleSystem::RunStopAction() {
    if (!std::exchange(m_StopActionDue, false)) return;
    GameObject* go = gameObjectPtr();
    if (!go) return;
    switch (m_Main.stopAction) {
    case ParticleSystemStopAction::None: break;
    case ParticleSystemStopAction::Disable: go->SetActive(false); break;
    case ParticleSystemStopAction::Destroy: Object::Destroy(gameObject()); break;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* p : Tree(withChildren))
        if (p->m_State == State::Playing) p->m_State = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Tree(withChildren)) {
        if (p->m_Particles.empty()) continue;
        p->m_Particles.clear();
        p->Changed();
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) SpawnOne();
    if (count > 0) Changed();
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    for (int i = 0; i < count; ++i) SpawnOne(&params);
    if (count > 0) Changed();
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    for (ParticleSystem* p : Tree(withChildren)) {
        if (restart) {
            p->m_Particles.clear();
            p->m_StreamSeed = SeedFor(p->m_Seed);
            p->m_Random.Seed(p->m_StreamSeed);
            p->m_Serial = 0;
            p->Restart();
            p->m_Emitting = true;
        }
        // A stopped system is simulated as a paused one, emitting as it would while playing.
        if (p->m_State == State::Stopped) p->m_State = State::Paused;
        // In steps, so that emission and ageing see the same frames a played system would.
        float left = std::max(0.0f, seconds);
        while (left > 0) {
            const float dt = std::min(left, kPrewarmStep);
            p->Step(dt);
            left -= dt;
        }
        if (p->m_State != State::Playing) p->m_State = State::Paused;
        p->Changed();
    }
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = m_Particles;
    return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int size) {
    size_t n = size < 0 ? particles.size() : std::min(particles.size(), static_cast<size_t>(size));
    n = std::min(n, static_cast<size_t>(particleLimit()));
    m_Particles.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
    std::erase_if(m_Particles, [](const Particle& p) { return !(p.age < p.lifetime); });
    Changed();
}

int ParticleSystem::GetCollisionEvents(const GameObject* other, std::vector<ParticleCollisionEvent>& out) const {
    out.clear();
    for (size_t i = 0; i < m_CollisionEvents.size(); ++i)
        if (!other || m_CollisionEventObjects[i] == other) out.push_back(m_CollisionEvents[i]);
    return static_cast<int>(out.size());
}

bool ParticleSystem::isEmitting() const { return m_State == State::Playing && m_Emitting; }

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto* self = const_cast<ParticleSystem*>(this);
    for (ParticleSystem* p : self->Tree(withChildren))
        if (p->isEmitting() || !p->m_Particles.empty()) return true;
    return false;
}

void ParticleSystem::Start() {
    if (m_Main.playOnAwake && m_State == State::Stopped && m_Particles.empty()) Play(false);
}

void ParticleSystem::Update() {
    // A frame's hits are the frame's: none are left over for a frame that did not step.
    m_CollisionEvents.clear();
    m_CollisionEventObjects.clear();
    for (auto& list : m_TriggerParticles) list.clear();
    if (m_State == State::Paused) return;
    if (m_State == State::Stopped && m_Particles.empty()) return;
    Step(Time::deltaTime());
    DeliverCollisions();
    DeliverTriggers();
}

// [SECTION] Simulation

Matrix4x4 ParticleSystem::LocalToWorld() const {
    GameObject* go = gameObjectPtr();
    return go && go->transformPtr() ? go->transformPtr()->localToWorldMatrix() : Matrix4x4(1);
}

float ParticleSystem::CycleFraction() const { return Mathf::Clamp01(m_Time / std::max(1e-3f, m_Main.duration)); }

// A draw in [0, 1] of the particle's own, different for each `salt`, the same every step.
float ParticleSystem::ParticleRandom(const Particle& p, uint32_t salt) const {
    uint32_t h = p.randomSeed ^ (salt * 0x9E3779B9u);
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h >> 8) / static_cast<float>(0xFFFFFF);
}

void ParticleSystem::SpawnOne(const EmitParams* params, const Vector3& worldOffset) {
    if (static_cast<int>(m_Particles.size()) >= particleLimit()) return;
    Particle p;
    Vector3 pos(0), dir(0, 1, 0);
    const float arc = Mathf::Clamp(m_Shape.arc, 0.0f, 360.0f) * Mathf::Deg2Rad;
    // Radius drawn in the outer `radiusThickness` of the shape, even over the area or volume.
    auto radial = [&](float power) {
        const float inner = 1.0f - Mathf::Clamp01(m_Shape.radiusThickness);
        const float lo = std::pow(inner, power);
        return m_Shape.radius * std::pow(lo + (1.0f - lo) * m_Random.value(), 1.0f / power);
    };
    if (m_Shape.enabled) {
        switch (m_Shape.shapeType) {
        case ParticleSystemShapeType::Point: break;
        case ParticleSystemShapeType::Circle: {
            const float a = m_Random.Range(0.0f, arc);
            const float r = radial(2.0f);
            pos = Vector3(std::cos(a), std::sin(a), 0) * r;
            dir = Vector3(std::cos(a), std::sin(a), 0);
            break;
        }
        case ParticleSystemShapeType::Cone: {
            // A base disc across local x and z; each direction leans out from +y by the angle as
            // far as its point lies out from the centre.
            const float a = m_Random.Range(0.0f, arc);
            const float r = radial(2.0f);
            const Vector3 out(std::cos(a), 0, std::sin(a));
            pos = out * r;
            const float spread = Mathf::Clamp(m_Shape.angle, 0.0f, 90.0f) * Mathf::Deg2Rad;
            const float lean = m_Shape.radius > 0 ? spread * r / m_Shape.radius : spread * m_Random.value();
            dir = out * std::sin(lean) + Vector3(0, std::cos(lean), 0);
            break;
        }
        case ParticleSystemShapeType::Box:
            pos = Vector3(m_Random.Range(-0.5f, 0.5f), m_Random.Range(-0.5f, 0.5f), m_Random.Range(-0.5f, 0.5f)) *
                  m_Shape.boxSize;
            break;
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere: {
            const float z = m_Random.Range(-1.0f, 1.0f), a = m_Random.Range(0.0f, 2.0f * Mathf::PI);
            const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
            dir = Vector3(ring * std::cos(a), z, ring * std::sin(a));
            if (m_Shape.shapeType == ParticleSystemShapeType::Hemisphere) dir.y = std::abs(dir.y);
            pos = dir * radial(3.0f);
            break;
        }
        case ParticleSystemShapeType::Mesh: {
            const Mesh* mesh = m_Shape.mesh.get();
            if (!mesh || mesh->vertexCount() == 0) break;
            const int n = mesh->vertexCount();
            const int i = std::min(n - 1, static_cast<int>(m_Random.value() * static_cast<float>(n)));
            pos = mesh->vertices()[static_cast<size_t>(i)];
            if (static_cast<int>(mesh->normals().size()) == n) dir = mesh->normals()[static_cast<size_t>(i)];
            break;
        }
        case ParticleSystemShapeType::Edge: pos = Vector3(m_Random.Range(-1.0f, 1.0f) * m_Shape.radius, 0, 0); break;
        }
        if (m_Shape.randomDirection) {
            const float a = m_Random.Range(0.0f, 2.0f * Mathf::PI);
            dir = Vector3(std::cos(a), std::sin(a), 0);
        }
    }
    const float t = CycleFraction();
    p.velocity = dir * m_Main.startSpeed.Evaluate(t, m_Random.value());
    p.position = pos;
    const bool world = m_Main.simulationSpace == ParticleSystemSimulationSpace::World;
    if (world) {
        const Matrix4x4 m = LocalToWorld();
        p.position = MultiplyPoint3x4(m, pos) + worldOffset;
        p.velocity = MultiplyVector(m, p.velocity);
    } else if (worldOffset != Vector3(0)) {
        p.position += MultiplyVector(glm::inverse(LocalToWorld()), worldOffset);
    }
    p.size = m_Main.startSize.Evaluate(t, m_Random.value());
    p.rotation = m_Main.startRotation.Evaluate(t, m_Random.value()) * Mathf::Rad2Deg;
    p.color = m_Main.startColor.Evaluate(t, m_Random.value());
    p.lifetime = std::max(1e-3f, m_Main.startLifetime.Evaluate(t, m_Random.value()));
    // Not drawn from the stream, which goes on as it did before particles had seeds of their own.
    p.randomSeed = m_StreamSeed + 0x9E3779B9u * ++m_Serial;
    if (params) {
        if (params->position) p.position = *params->position + (params->applyShapeToPosition ? pos : Vector3(0));
        if (params->velocity) p.velocity = *params->velocity;
        if (params->startColor) p.color = *params->startColor;
        if (params->startSize) p.size = *params->startSize;
        if (params->rotation) p.rotation = *params->rotation;
        if (params->startLifetime) p.lifetime = std::max(1e-3f, *params->startLifetime);
    }
    m_Particles.push_back(p);
    if (m_SubEmitters.enabled && !m_SubEmitters.list.empty())
        FireSubEmitters(ParticleSystemSubEmitterType::Birth, p,
                        world ? p.position : MultiplyPoint3x4(LocalToWorld(), p.position));
}

void ParticleSystem::FireSubEmitters(ParticleSystemSubEmitterType type, const Particle& p, const Vector3& worldPos) {
    if (!m_SubEmitters.enabled) return;
    for (const SubEmitter& e : m_SubEmitters.list) {
        ParticleSystem* sub = e.system.get();
        if (e.type != type || !sub || sub == this || sub->IsDestroyed()) continue;
        if (e.emitProbability < 1.0f && m_Random.value() >= e.emitProbability) continue;
        int count = e.emitCount;
        if (count <= 0) {
            for (const ParticleBurst& b : sub->m_Emission.bursts) count += std::max(0, b.count);
            count = std::max(1, count);
        }
        EmitParams params;
        params.position = sub->m_Main.simulationSpace == ParticleSystemSimulationSpace::World
                              ? worldPos
                              : MultiplyPoint3x4(glm::inverse(sub->LocalToWorld()), worldPos);
        params.applyShapeToPosition = true;
        const float left = p.lifetime - p.age;
        const Look look = LookOf(p);
        if (e.properties & InheritColor) params.startColor = look.color;
        if (e.properties & InheritSize) params.startSize = look.size;
        if (e.properties & InheritRotation) params.rotation = p.rotation;
        if (e.properties & InheritLifetime) params.startLifetime = std::max(1e-3f, left);
        // Sub-emitters of sub-emitters run too, but never back into a system already emitting.
        if (sub->m_InStep) continue;
        sub->m_InStep = true;
        sub->Emit(params, count);
        sub->m_InStep = false;
    }
}

void ParticleSystem::RunEmission(float dt) {
    float t = dt;
    if (m_DelayLeft > 0) {
        const float wait = std::min(m_DelayLeft, t);
        m_DelayLeft -= wait;
        t -= wait;
    }
    // Over distance: the emitter's way through the world since the last step, particles spread
    // along it.
    const Vector3 here = MultiplyPoint3x4(LocalToWorld(), Vector3(0));
    if (m_Emission.enabled && m_LastEmitterPosition && m_DelayLeft <= 0) {
        const Vector3 way = here - *m_LastEmitterPosition;
        const float rate = std::max(0.0f, m_Emission.rateOverDistance.Evaluate(
                                              CycleFraction(), DrawFor(m_Emission.rateOverDistance, m_Random)));
        m_DistanceCarry += rate * glm::length(way);
        const int n = static_cast<int>(std::floor(m_DistanceCarry + 1e-4f));
        m_DistanceCarry -= static_cast<float>(n);
        for (int i = 0; i < n; ++i) SpawnOne(nullptr, -way * (static_cast<float>(n - 1 - i) / static_cast<float>(n)));
    }
    m_LastEmitterPosition = here;
    while (t > 0 && m_Emitting) {
        const float duration = std::max(1e-3f, m_Main.duration);
        const float step = std::min(t, duration - m_Time);
        const float t1 = m_Time + step;
        if (m_Emission.enabled) {
            // The rate read halfway through the step: a rate rising straight emits its exact sum.
            const float mid = Mathf::Clamp01((m_Time + step * 0.5f) / duration);
            const float rate = m_Emission.rateOverTime.Evaluate(mid, DrawFor(m_Emission.rateOverTime, m_Random));
            m_EmitCarry += std::max(0.0f, rate) * step;
            // A hair over: ten steps of a tenth make a whole particle despite rounding.
            const int n = static_cast<int>(std::floor(m_EmitCarry + 1e-4f));
            m_EmitCarry -= static_cast<float>(n);
            for (int i = 0; i < n; ++i) SpawnOne();
            if (m_BurstsDone.size() != m_Emission.bursts.size()) m_BurstsDone.resize(m_Emission.bursts.size(), 0);
            for (size_t b = 0; b < m_Emission.bursts.size(); ++b) {
                const ParticleBurst& burst = m_Emission.bursts[b];
                const float interval = std::max(1e-3f, burst.interval);
                for (;;) {
                    const int done = m_BurstsDone[b];
                    if (burst.cycles > 0 && done >= burst.cycles) break;
                    const float at = burst.time + static_cast<float>(done) * interval;
                    if (at > duration || at > t1) break;
                    ++m_BurstsDone[b];
                    if (burst.probability < 1.0f && m_Random.value() >= burst.probability) continue;
                    int count = burst.count;
                    if (burst.maxCount > burst.count)
                        count = std::min(burst.maxCount,
                                         burst.count +
                                             static_cast<int>(m_Random.value() *
                                                              static_cast<float>(burst.maxCount - burst.count + 1)));
                    for (int i = 0; i < count; ++i) SpawnOne();
                }
            }
        }
        m_Time = t1;
        t -= step;
        if (m_Time >= duration - 1e-6f) {
            if (m_Main.loop) {
                m_Time = 0;
                m_BurstsDone.assign(m_Emission.bursts.size(), 0);
            } else {
                m_Time = duration;
                m_Emitting = false;
            }
        }
    }
}

namespace {
// World hits are looked for only near the colliders' boxes, unless there are more than this many
// of them about the particles (then every moving particle casts, which the world sorts out).
constexpr size_t kMaxWorldBoxes = 64;
// Grown around each box, so that rounding never skips a cast that would hit.
constexpr float kWorldBoxMargin = 1e-2f;
// How far behind a particle its world cast starts (more than the worlds' contact tolerances).
constexpr float kWorldCastBack = 2e-2f;

bool TouchesAnyBox(const std::vector<ParticleWorldBox>& boxes, const Vector3& mn, const Vector3& mx) {
    for (const ParticleWorldBox& b : boxes)
        if (mn.x <= b.max.x && mx.x >= b.min.x && mn.y <= b.max.y && mx.y >= b.min.y && mn.z <= b.max.z &&
            mx.z >= b.min.z)
            return true;
    return false;
}
} // namespace

// What the step's particles may hit, gathered once for all of them: the planes as they stand,
// and the boxes of the world's colliders around the particles' moves.
void ParticleSystem::GatherCollisionWorld(size_t count) {
    m_PlanesNow.clear();
    m_WorldBoxesKnown = false;
    if (m_Collision.type == ParticleSystemCollisionType::Planes) {
        for (size_t i = 0; i < m_Collision.planes.size(); ++i) {
            const Ref<Transform>& plane = m_Collision.planes[i];
            if (plane && !plane->IsDestroyed())
                m_PlanesNow.push_back({glm::normalize(plane->up()), plane->position(), i});
        }
        return;
    }
    const bool flat = m_Collision.mode == ParticleSystemCollisionMode::Collision2D;
    ParticleWorldBoxes boxes = flat ? g_WorldBoxes2D : g_WorldBoxes;
    if (!boxes || m_Particles.empty()) return;
    const bool local = m_Main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 toWorld = LocalToWorld();
    Vector3 mn(Mathf::Infinity), mx(-Mathf::Infinity);
    for (size_t i = 0; i < count; ++i) {
        const Particle& p = m_Particles[i];
        if (!(p.age < p.lifetime)) continue;
        const Vector3 from = local ? MultiplyPoint3x4(toWorld, m_Before[i]) : m_Before[i];
        const Vector3 to = local ? MultiplyPoint3x4(toWorld, p.position) : p.position;
        const Vector3 reach(std::max(0.0f, SizeOf(p) * 0.5f * m_Collision.radiusScale) + kWorldBoxMargin +
                            kWorldCastBack);
        mn = glm::min(mn, glm::min(from, to) - reach);
        mx = glm::max(mx, glm::max(from, to) + reach);
    }
    if (!(mn.x <= mx.x && mn.y <= mx.y && mn.z <= mx.z)) return;
    boxes(mn, mx, m_Collision.collidesWith, m_WorldBoxes);
    for (ParticleWorldBox& b : m_WorldBoxes) {
        b.min -= Vector3(kWorldBoxMargin);
        b.max += Vector3(kWorldBoxMargin);
    }
    m_WorldBoxesKnown = m_WorldBoxes.size() <= kMaxWorldBoxes;
}

void ParticleSystem::Collide(Particle& p, const Vector3& before, const Matrix4x4& toWorld, const Matrix4x4& toLocal,
                             const Vector3& fall) {
    const bool local = m_Main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Vector3 from = local ? MultiplyPoint3x4(toWorld, before) : before;
    const Vector3 to = local ? MultiplyPoint3x4(toWorld, p.position) : p.position;
    const Vector3 move = to - from;
    const float length = glm::length(move);
    if (length <= 1e-7f) return;
    const float radius = std::max(0.0f, SizeOf(p) * 0.5f * m_Collision.radiusScale);
    // The earliest hit on the way: its share of the move, the centre there, the surface point,
    // the normal and what was hit.
    float best = 2.0f;
    Vector3 centre(0), point(0), normal(0);
    Ref<Component> what;
    if (m_Collision.type == ParticleSystemCollisionType::Planes) {
        for (const PlaneNow& plane : m_PlanesNow) {
            const Vector3& n = plane.normal;
            const Vector3& o = plane.origin;
            const float d0 = glm::dot(from - o, n) - radius, d1 = glm::dot(to - o, n) - radius;
            if (d0 < -1e-4f || d1 >= 0) continue;
            const float f = std::max(0.0f, d0) / (d0 - d1);
            if (f >= best) continue;
            best = f;
            centre = from + move * f;
            normal = n;
            point = centre - n * radius;
            what = m_Collision.planes[plane.index];
        }
    } else if (ParticleWorldCast cast =
                   m_Collision.mode == ParticleSystemCollisionMode::Collision2D ? g_WorldCast2D : g_WorldCast) {
        // The cast starts a little behind the particle: one lying on a surface sits within the
        // world's contact tolerance of it, where a cast from its centre would not see the surface
        // and the particle would sink through.
        const Vector3 start = from - move * (kWorldCastBack / length);
        // A move that comes near no collider's box cannot hit one.
        if (m_WorldBoxesKnown &&
            !TouchesAnyBox(m_WorldBoxes, glm::min(start, to) - Vector3(radius), glm::max(start, to) + Vector3(radius)))
            return;
        ParticleWorldHit hit;
        // Only a surface the particle moves into.
        if (cast(start, to, radius, m_Collision.collidesWith, hit) && glm::dot(hit.normal, move) < 0) {
            best = Mathf::Clamp01((hit.distance - kWorldCastBack) / length);
            centre = from + move * best;
            normal = hit.normal;
            point = hit.point;
            what = hit.collider;
        }
    }
    if (best > 1.0f) return;
    // The velocity in the world, turned back along the normal and dampened.
    const Vector3 v = local ? MultiplyVector(toWorld, p.velocity) : p.velocity;
    const Vector3 along = normal * glm::dot(v, normal);
    // A particle coming in no faster than gravity brings it in a step or two is resting on the
    // surface, not hitting it: it stays on it (sliding along it) without a bounce, an event, a
    // sub-emitter or a loss of life, so that what lies on a floor does not hit it every step.
    const bool resting = -glm::dot(v, normal) <= 2.0f * std::max(0.0f, -glm::dot(fall, normal)) + 1e-4f;
    const float bounce = resting ? 0.0f : m_Collision.bounce;
    const Vector3 bounced = (v - along - along * bounce) * (1.0f - Mathf::Clamp01(m_Collision.dampen));
    // Off the surface by a hair, so that the next step starts outside it.
    const Vector3 rest = centre + normal * (1e-3f + radius * 0.01f);
    p.position = local ? MultiplyPoint3x4(toLocal, rest) : rest;
    p.velocity = local ? MultiplyVector(toLocal, bounced) : bounced;
    if (!resting) p.age += m_Collision.lifetimeLoss * p.lifetime;
    const float speed = glm::length(bounced);
    if (speed < m_Collision.minKillSpeed || speed > m_Collision.maxKillSpeed) p.age = std::max(p.age, p.lifetime);
    if (resting) return;
    m_CollisionEvents.push_back({point, normal, v, what});
    m_CollisionEventObjects.push_back(what ? what->gameObjectPtr() : nullptr);
    FireSubEmitters(ParticleSystemSubEmitterType::Collision, p, point);
}

void ParticleSystem::Step(float dt) {
    dt *= std::max(0.0f, m_Main.simulationSpeed);
    if (dt <= 0) return;
    m_CollisionEvents.clear();
    m_CollisionEventObjects.clear();
    const bool hadParticles = !m_Particles.empty();
    m_InStep = true;
    if (isEmitting() || (m_State == State::Paused && m_Emitting)) RunEmission(dt);
    const float cycle = CycleFraction();
    const bool local = m_Main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 toWorld = LocalToWorld();
    const Matrix4x4 toLocal = glm::inverse(toWorld);
    const float keep = std::max(0.0f, 1.0f - m_Lifetime.drag * dt);
    const bool colliding = m_Collision.enabled;
    // The pull of gravity over the step in the world, the same for every particle unless each
    // draws its own modifier between two.
    const MinMaxCurve& modifier = m_Main.gravityModifier;
    const bool ownGravity =
        modifier.mode == ParticleSystemCurveMode::TwoConstants || modifier.mode == ParticleSystemCurveMode::TwoCurves;
    auto fallOf = [&](float m) { return Vector3(0, -kGravity * m, 0) * dt; };
    const Vector3 sharedGravity(0, -kGravity * modifier.Evaluate(cycle, 1.0f), 0);
    const Vector3 sharedPull = (local ? MultiplyVector(toLocal, sharedGravity) : sharedGravity) * dt;
    const bool overLife = m_VelocityOverLifetime.enabled || m_RotationOverLifetime.enabled;
    const float spin = m_Lifetime.rotationSpeed * dt;
    // Sub-emitters may add to this system's particles only through another system, so the
    // references stay valid; the count is taken once so that a particle born now waits a step.
    const size_t n = m_Particles.size();
    if (colliding) m_Before.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Particle& p = m_Particles[i];
        p.age += dt;
        Vector3 pull = sharedPull;
        if (ownGravity) {
            const Vector3 gravity(0, -kGravity * modifier.Evaluate(cycle, ParticleRandom(p, 1)), 0);
            pull = (local ? MultiplyVector(toLocal, gravity) : gravity) * dt;
        }
        p.velocity = (p.velocity + pull) * keep;
        const float life = overLife ? Mathf::Clamp01(p.age / p.lifetime) : 0.0f;
        Vector3 extra = m_Lifetime.velocity;
        if (m_VelocityOverLifetime.enabled) {
            const VelocityOverLifetimeModule& m = m_VelocityOverLifetime;
            Vector3 add(m.x.Evaluate(life, ParticleRandom(p, 2)), m.y.Evaluate(life, ParticleRandom(p, 3)),
                        m.z.Evaluate(life, ParticleRandom(p, 4)));
            const bool addLocal = m.space == ParticleSystemSimulationSpace::Local;
            if (addLocal != local) add = addLocal ? MultiplyVector(toWorld, add) : MultiplyVector(toLocal, add);
            extra += add;
        }
        if (colliding) m_Before[i] = p.position;
        p.position += (p.velocity + extra) * dt;
        p.rotation += spin;
        if (m_RotationOverLifetime.enabled)
            p.rotation += m_RotationOverLifetime.z.Evaluate(life, ParticleRandom(p, 5)) * Mathf::Rad2Deg * dt;
    }
    // Hits after every particle moved: what they may hit is gathered once for all of them.
    if (colliding && n > 0) {
        GatherCollisionWorld(n);
        for (size_t i = 0; i < n; ++i) {
            Particle& p = m_Particles[i];
            if (!(p.age < p.lifetime)) continue;
            const Vector3 fall = fallOf(modifier.Evaluate(cycle, ownGravity ? ParticleRandom(p, 1) : 1.0f));
            Collide(p, m_Before[i], toWorld, toLocal, fall);
        }
    }
    RunTriggers(toWorld);
    if (m_SubEmitters.enabled && !m_SubEmitters.list.empty()) {
        for (size_t i = 0; i < m_Particles.size(); ++i) {
            const Particle& p = m_Particles[i];
            if (p.age >= p.lifetime)
                FireSubEmitters(ParticleSystemSubEmitterType::Death, p,
                                local ? MultiplyPoint3x4(toWorld, p.position) : p.position);
        }
    }
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });
    m_InStep = false;
    if (m_State == State::Playing && !m_Emitting && m_Particles.empty()) m_State = State::Stopped;
    if (hadParticles || !m_Particles.empty()) Changed();
    if (m_State == State::Stopped && m_Particles.empty() && m_StopActionDue) RunStopAction();
}

void ParticleSystem::DeliverCollisions() {
    if (m_CollisionEvents.empty() || !m_Collision.sendCollisionMessages) return;
    GameObject* self = gameObjectPtr();
    if (!self) return;
    // Each object hit once a step, in the order first hit; the handlers may change the scene, so
    // they run on references taken before.
    std::vector<GameObject*> others;
    for (GameObject* o : m_CollisionEventObjects)
        if (o && std::find(others.begin(), others.end(), o) == others.end()) others.push_back(o);
    auto tell = [](GameObject& on, GameObject& other) {
        for (const Ref<Component>& c : on.GetComponents<Component>())
            if (auto* r = dynamic_cast<ParticleCollisionReceiver*>(c.get()); r && !c->IsDestroyed())
                r->OnParticleCollision(other);
    };
    for (GameObject* other : others) {
        tell(*self, *other);
        if (other != self) tell(*other, *self);
    }
}

// [SECTION] Drawing

ParticleSystem::Look ParticleSystem::LookOf(const Particle& p) const {
    const float t = Mathf::Clamp01(p.age / p.lifetime);
    Color c = p.color * Color::Lerp(Color::white(), m_Lifetime.endColor, t);
    if (m_ColorOverLifetime.enabled) c = c * m_ColorOverLifetime.color.Evaluate(t, ParticleRandom(p, 6));
    return {c, SizeOf(p)};
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float t = Mathf::Clamp01(p.age / p.lifetime);
    float size = p.size * Mathf::LerpUnclamped(1.0f, m_Lifetime.endSize, t);
    if (m_SizeOverLifetime.enabled) size *= m_SizeOverLifetime.size.Evaluate(t, ParticleRandom(p, 7));
    return size;
}

Bounds ParticleSystem::localBounds() const {
    if (m_Particles.empty()) return {};
    Vector3 mn(Mathf::Infinity), mx(-Mathf::Infinity);
    const float stretch = m_RenderMode == ParticleSystemRenderMode::Stretch ? std::max(1.0f, lengthScale) : 1.0f;
    float meshReach = 1.0f;
    if (m_RenderMode == ParticleSystemRenderMode::Mesh)
        for (const Ref<Mesh>& mesh : m_Meshes)
            if (mesh) meshReach = std::max(meshReach, 2.0f * glm::length(mesh->bounds().max()));
    const float grown = std::max(1.0f, m_Lifetime.endSize);
    for (const Particle& p : m_Particles) {
        float h = std::max(p.size * grown, SizeOf(p)) * 0.5f * stretch * meshReach;
        if (m_RenderMode == ParticleSystemRenderMode::Stretch) h += glm::length(p.velocity) * velocityScale * 0.5f;
        mn = glm::min(mn, p.position - Vector3(h));
        mx = glm::max(mx, p.position + Vector3(h));
    }
    Bounds b;
    b.SetMinMax(mn, mx);
    return b;
}

bool ParticleSystem::PrepareForRender() {
    if (m_Particles.empty()) return false;
    RefreshMatrix();
    Bounds local = localBounds();
    m_WorldBounds =
        m_Main.simulationSpace == ParticleSystemSimulationSpace::World ? local : local.Transformed(cachedMatrix());
    return true;
}

// The particle's frame of the texture sheet as (u0, v0, u1, v1); the whole texture without a sheet.
Vector4 ParticleSystem::SheetRect(const Particle& p) const {
    if (!m_Sheet.enabled) return {0, 0, 1, 1};
    const int nx = std::max(1, m_Sheet.numTilesX), ny = std::max(1, m_Sheet.numTilesY);
    const bool row = m_Sheet.animation == ParticleSystemAnimationType::SingleRow;
    const int frames = row ? nx : nx * ny;
    const float life = Mathf::Clamp01(p.age / p.lifetime);
    const float cycles = std::max(1e-3f, m_Sheet.cycleCount);
    const float phase = std::fmod(life * cycles, 1.0f);
    const float at = m_Sheet.frameOverTime.Evaluate(phase, ParticleRandom(p, 8)) * static_cast<float>(frames) +
                     m_Sheet.startFrame.Evaluate(0.0f, ParticleRandom(p, 9));
    int frame = static_cast<int>(std::floor(at)) % frames;
    if (frame < 0) frame += frames;
    const int col = frame % nx;
    const int line = row ? Mathf::Clamp(m_Sheet.rowIndex, 0, ny - 1) : frame / nx;
    const float w = 1.0f / static_cast<float>(nx), h = 1.0f / static_cast<float>(ny);
    // Rows are counted from the top of the texture, where v is 1.
    const float v1 = 1.0f - static_cast<float>(line) * h;
    return {static_cast<float>(col) * w, v1 - h, static_cast<float>(col + 1) * w, v1};
}

namespace {

constexpr size_t kParticleDiscVertices = 1 + 2 * kDiscSegments;

// The disc's rim directions, a turn in kDiscSegments steps, worked out once.
struct ParticleDiscTurn {
    float cos[kDiscSegments], sin[kDiscSegments];
};
const ParticleDiscTurn& ParticleDiscTurnOnce() {
    static const ParticleDiscTurn turn = [] {
        ParticleDiscTurn t{};
        for (int k = 0; k < kDiscSegments; ++k) {
            const float a = 2.0f * Mathf::PI * static_cast<float>(k) / kDiscSegments;
            t.cos[k] = std::cos(a);
            t.sin[k] = std::sin(a);
        }
        return t;
    }();
    return turn;
}

// A quad's four corners around `centre`, half `r` across and half `u` up.
BatchVertex* WriteParticleQuad(BatchVertex* out, const Vector3& centre, const Vector3& r, const Vector3& u,
                               const Vector3& normal, const Color32& col, const Vector4& uv) {
    out[0] = {centre - r - u, normal, {uv.x, uv.y}, col};
    out[1] = {centre + r - u, normal, {uv.z, uv.y}, col};
    out[2] = {centre + r + u, normal, {uv.z, uv.w}, col};
    out[3] = {centre - r + u, normal, {uv.x, uv.w}, col};
    return out + 4;
}

} // namespace

// Every disc or quad takes the same pattern of indices, so the first particles' indices are the
// same whatever the count: they are made again only for more particles than they cover, with
// room to grow, or for another mode.
void ParticleSystem::BuildIndices(size_t count) {
    const bool disc = m_RenderMode == ParticleSystemRenderMode::Disc;
    const size_t per = disc ? 9 * kDiscSegments : 6;
    m_Indices.resize(count * per);
    uint32_t* out = m_Indices.data();
    for (size_t n = 0; n < count; ++n) {
        const uint32_t base = static_cast<uint32_t>(n * (disc ? kParticleDiscVertices : 4));
        if (!disc) {
            const uint32_t quad[] = {base, base + 1, base + 2, base, base + 2, base + 3};
            out = std::copy(std::begin(quad), std::end(quad), out);
            continue;
        }
        for (int k = 0; k < kDiscSegments; ++k) {
            const uint32_t i0 = base + 1 + static_cast<uint32_t>(k) * 2;
            const uint32_t i1 = base + 1 + static_cast<uint32_t>((k + 1) % kDiscSegments) * 2;
            const uint32_t ring[] = {base, i0, i1, i0, i0 + 1, i1, i1, i0 + 1, i1 + 1};
            out = std::copy(std::begin(ring), std::end(ring), out);
        }
    }
    m_IndexedParticles = count;
    m_IndexedMode = m_RenderMode;
}

void ParticleSystem::Build(const Camera& camera) {
    const Matrix4x4 toWorld = camera.cameraToWorldMatrix();
    const Vector3 right = glm::normalize(Vector3(toWorld * Vector4(1, 0, 0, 0)));
    const Vector3 up = glm::normalize(Vector3(toWorld * Vector4(0, 1, 0, 0)));
    const Vector3 normal = glm::cross(right, up);
    const Vector3 eye = Vector3(toWorld[3]);
    const bool local = m_Main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4& m = cachedMatrix();
    // World size of one local unit (particles of a scaled object grow with it).
    const float scale = local ? glm::length(Vector3(m[0])) : 1.0f;
    const size_t count = m_Particles.size();
    const bool meshes = m_RenderMode == ParticleSystemRenderMode::Mesh;
    // Discs and quads are written in place; meshes differ in size, so theirs are appended.
    if (meshes) {
        m_Vertices.clear();
        m_Indices.clear();
        m_IndexedParticles = 0;
    } else {
        const bool disc = m_RenderMode == ParticleSystemRenderMode::Disc;
        m_Vertices.resize(count * (disc ? kParticleDiscVertices : 4));
        if (m_IndexedParticles < count || m_IndexedMode != m_RenderMode)
            BuildIndices(std::max(count, std::min(count + count / 4, static_cast<size_t>(particleLimit()))));
        m_IndexCount = count * (disc ? 9 * kDiscSegments : 6);
    }
    BatchVertex* out = m_Vertices.data();
    // Drawn in order: as they live, far to near, or by age.
    const bool sorted = m_SortMode != ParticleSystemSortMode::None;
    auto centreOf = [&](const Particle& p) { return local ? MultiplyPoint3x4(m, p.position) : p.position; };
    if (sorted) {
        m_Order.resize(count);
        for (uint32_t i = 0; i < count; ++i) m_Order[i] = i;
    }
    if (m_SortMode == ParticleSystemSortMode::Distance) {
        m_Depth.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const Vector3 d = centreOf(m_Particles[i]) - eye;
            m_Depth[i] = glm::dot(d, d);
        }
        std::stable_sort(m_Order.begin(), m_Order.end(),
                         [&](uint32_t a, uint32_t b) { return m_Depth[a] > m_Depth[b]; });
    } else if (sorted) {
        // Oldest in front: drawn last, so the youngest first.
        const bool oldestLast = m_SortMode == ParticleSystemSortMode::OldestInFront;
        std::stable_sort(m_Order.begin(), m_Order.end(), [&](uint32_t a, uint32_t b) {
            return oldestLast ? m_Particles[a].age < m_Particles[b].age : m_Particles[a].age > m_Particles[b].age;
        });
    }
    const ParticleDiscTurn& turn = ParticleDiscTurnOnce();
    const Vector2 middle(0.5f, 0.5f);
    for (size_t n = 0; n < count; ++n) {
        const Particle& p = m_Particles[sorted ? m_Order[n] : n];
        const Look look = LookOf(p);
        const Color c = look.color;
        const float half = look.size * 0.5f * scale;
        const Vector3 centre = centreOf(p);
        const float rot = p.rotation * Mathf::Deg2Rad;
        // Unturned particles (most) need no sine and cosine.
        Vector3 r = right, u = up;
        if (rot != 0.0f) {
            r = right * std::cos(rot) + up * std::sin(rot);
            u = -right * std::sin(rot) + up * std::cos(rot);
        }
        switch (m_RenderMode) {
        case ParticleSystemRenderMode::Disc: {
            const Color32 solid(c);
            Color rimColor = c;
            rimColor.a = c.a * (1.0f - m_DiscSoftness);
            const Color32 rim(rimColor);
            const float inner = 1.0f - m_DiscSoftness * 0.7f;
            out[0] = {centre, normal, middle, solid};
            for (int k = 0; k < kDiscSegments; ++k) {
                const Vector3 d = r * turn.cos[k] + u * turn.sin[k];
                out[1 + 2 * k] = {centre + d * half * inner, normal, middle, solid};
                out[2 + 2 * k] = {centre + d * half, normal, middle, rim};
            }
            out += kParticleDiscVertices;
            break;
        }
        case ParticleSystemRenderMode::Billboard:
            out = WriteParticleQuad(out, centre, r * half, u * half, normal, Color32(c), SheetRect(p));
            break;
        case ParticleSystemRenderMode::Stretch: {
            // Long along the motion as seen by the camera, as wide as the particle.
            const Vector3 v = local ? MultiplyVector(m, p.velocity) : p.velocity;
            Vector3 along = v - normal * glm::dot(v, normal);
            const float speed = glm::length(v);
            along = glm::length(along) > 1e-6f ? glm::normalize(along) : up;
            const Vector3 side = glm::normalize(glm::cross(normal, along));
            const float length = half * 2.0f * lengthScale + speed * velocityScale * scale;
            // The quad's v runs along the motion, its head at the particle.
            out = WriteParticleQuad(out, centre - along * (length * 0.5f), side * half, along * (length * 0.5f), normal,
                                    Color32(c), SheetRect(p));
            break;
        }
        case ParticleSystemRenderMode::Mesh: {
            const Mesh* mesh = m_Meshes.empty() ? nullptr : m_Meshes[p.randomSeed % m_Meshes.size()].get();
            if (!mesh || mesh->vertexCount() == 0) break;
            const uint32_t base = static_cast<uint32_t>(m_Vertices.size());
            // The particle's spin turns the mesh about the view axis, as a billboard turns.
            const Quaternion spin = glm::angleAxis(rot, normal);
            const Matrix4x4 place = glm::translate(Matrix4x4(1), centre) * glm::mat4_cast(spin) *
                                    glm::scale(Matrix4x4(1), Vector3(look.size * scale));
            const std::vector<Vector3>& vs = mesh->vertices();
            const std::vector<Vector3>& ns = mesh->normals();
            const std::vector<Vector2>& uvs = mesh->uv();
            const Color32 col(c);
            for (size_t k = 0; k < vs.size(); ++k)
                m_Vertices.push_back({MultiplyPoint3x4(place, vs[k]),
                                      k < ns.size() ? glm::normalize(MultiplyVector(place, ns[k])) : normal,
                                      k < uvs.size() ? uvs[k] : Vector2(0), col});
            for (int sub = 0; sub < mesh->subMeshCount(); ++sub)
                for (uint32_t i : mesh->GetIndices(sub)) m_Indices.push_back(base + i);
            break;
        }
        }
    }
    if (meshes) m_IndexCount = m_Indices.size();
}

void ParticleSystem::CollectDraws(const Camera& camera, render_internal::DrawList& out) {
    Material* mat = firstMaterial();
    if (!mat || mat->IsDestroyed() || m_Particles.empty()) return;
    Build(camera);
    if (m_IndexCount == 0) return;
    render_internal::DrawSource s;
    s.material = mat;
    s.vertices = m_Vertices.data();
    s.vertexCount = static_cast<int>(m_Vertices.size());
    s.indices = m_Indices.data();
    s.indexCount = static_cast<int>(m_IndexCount);
    out.push_back(s);
}

} // namespace engine
