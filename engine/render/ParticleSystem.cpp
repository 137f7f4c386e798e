// ParticleSystem: emission, simulation and the geometry of the living particles.
//
// [SECTION] Control     play, stop, pause, clear, emit, simulate
// [SECTION] Simulation  the cycle, the rate, bursts, spawning by shape, ageing
// [SECTION] Drawing     bounds and one vertex stream for all particles
#include "engine/render/ParticleSystem.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>

namespace engine {

using render_internal::BatchVertex;

namespace {
constexpr int kDiscSegments = 10;
constexpr float kGravity = 9.81f;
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
    : Renderer(o), m_Main(o.m_Main), m_Emission(o.m_Emission), m_Shape(o.m_Shape), m_Lifetime(o.m_Lifetime),
      m_RenderMode(o.m_RenderMode), m_DiscSoftness(o.m_DiscSoftness), m_Seed(o.m_Seed) {}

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
    m_DelayLeft = m_Random.Range(m_Main.startDelay.min, m_Main.startDelay.max);
    m_BurstsDone.assign(m_Emission.bursts.size(), 0);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Tree(withChildren)) {
        if (p->m_State == State::Playing) continue;
        if (p->m_State != State::Paused) {
            p->m_Random.Seed(p->m_Seed != 0 ? p->m_Seed : static_cast<uint32_t>(Random::Range(1, 0x7FFFFFFF)));
            p->Restart();
            p->m_Emitting = true;
        }
        p->m_State = State::Playing;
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

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    for (ParticleSystem* p : Tree(withChildren)) {
        if (restart) {
            p->m_Particles.clear();
            p->m_Random.Seed(p->m_Seed != 0 ? p->m_Seed : static_cast<uint32_t>(Random::Range(1, 0x7FFFFFFF)));
            p->Restart();
            p->m_Emitting = true;
        }
        // In steps, so that emission and ageing see the same frames a played system would.
        float left = std::max(0.0f, seconds);
        while (left > 0) {
            const float dt = std::min(left, 1.0f / 30.0f);
            p->Step(dt);
            left -= dt;
        }
        if (p->m_State != State::Playing) p->m_State = State::Paused;
        p->Changed();
    }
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
    if (m_State == State::Paused) return;
    if (m_State == State::Stopped && m_Particles.empty()) return;
    Step(Time::deltaTime());
}

// [SECTION] Simulation

Matrix4x4 ParticleSystem::LocalToWorld() const {
    GameObject* go = gameObjectPtr();
    return go && go->transformPtr() ? go->transformPtr()->localToWorldMatrix() : Matrix4x4(1);
}

void ParticleSystem::SpawnOne() {
    if (static_cast<int>(m_Particles.size()) >= m_Main.maxParticles) return;
    Particle p;
    Vector3 pos(0), dir(0, 1, 0);
    const float arc = Mathf::Clamp(m_Shape.arc, 0.0f, 360.0f) * Mathf::Deg2Rad;
    if (m_Shape.enabled) {
        switch (m_Shape.shapeType) {
        case ParticleSystemShapeType::Point: break;
        case ParticleSystemShapeType::Circle: {
            const float a = m_Random.Range(0.0f, arc);
            const float r = m_Shape.radius * std::sqrt(m_Random.value());
            pos = Vector3(std::cos(a), std::sin(a), 0) * r;
            dir = Vector3(std::cos(a), std::sin(a), 0);
            break;
        }
        case ParticleSystemShapeType::Cone: {
            // Seen from the front: a base line across the radius, directions fanned out from +y.
            const float u = m_Random.Range(-1.0f, 1.0f);
            pos = Vector3(u * m_Shape.radius, 0, 0);
            const float spread = Mathf::Clamp(m_Shape.angle, 0.0f, 90.0f) * Mathf::Deg2Rad;
            const float a = u * spread;
            dir = Vector3(-std::sin(a), std::cos(a), 0);
            break;
        }
        case ParticleSystemShapeType::Box:
            pos = Vector3(m_Random.Range(-0.5f, 0.5f), m_Random.Range(-0.5f, 0.5f), m_Random.Range(-0.5f, 0.5f)) *
                  m_Shape.boxSize;
            break;
        }
        if (m_Shape.randomDirection) {
            const float a = m_Random.Range(0.0f, 2.0f * Mathf::PI);
            dir = Vector3(std::cos(a), std::sin(a), 0);
        }
    }
    p.velocity = dir * m_Random.Range(m_Main.startSpeed.min, m_Main.startSpeed.max);
    p.position = pos;
    if (m_Main.simulationSpace == ParticleSystemSimulationSpace::World) {
        const Matrix4x4 m = LocalToWorld();
        p.position = MultiplyPoint3x4(m, pos);
        p.velocity = MultiplyVector(m, p.velocity);
    }
    p.size = m_Random.Range(m_Main.startSize.min, m_Main.startSize.max);
    p.rotation = m_Random.Range(m_Main.startRotation.min, m_Main.startRotation.max);
    p.color = Color::Lerp(m_Main.startColorA, m_Main.startColorB, m_Random.value());
    p.lifetime = std::max(1e-3f, m_Random.Range(m_Main.startLifetime.min, m_Main.startLifetime.max));
    m_Particles.push_back(p);
}

void ParticleSystem::Step(float dt) {
    dt *= std::max(0.0f, m_Main.simulationSpeed);
    if (dt <= 0) return;
    const bool hadParticles = !m_Particles.empty();
    if (isEmitting() || (m_State == State::Paused && m_Emitting)) {
        float t = dt;
        if (m_DelayLeft > 0) {
            const float wait = std::min(m_DelayLeft, t);
            m_DelayLeft -= wait;
            t -= wait;
        }
        while (t > 0 && m_Emitting) {
            const float duration = std::max(1e-3f, m_Main.duration);
            const float step = std::min(t, duration - m_Time);
            const float t1 = m_Time + step;
            if (m_Emission.enabled) {
                m_EmitCarry += std::max(0.0f, m_Emission.rateOverTime) * step;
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
                        for (int i = 0; i < burst.count; ++i) SpawnOne();
                        ++m_BurstsDone[b];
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
    const Vector3 gravity(0, -kGravity * m_Main.gravityModifier, 0);
    const float keep = std::max(0.0f, 1.0f - m_Lifetime.drag * dt);
    for (Particle& p : m_Particles) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += (p.velocity + m_Lifetime.velocity) * dt;
        p.rotation += m_Lifetime.rotationSpeed * dt;
    }
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (m_State == State::Playing && !m_Emitting && m_Particles.empty()) m_State = State::Stopped;
    if (hadParticles || !m_Particles.empty()) Changed();
}

// [SECTION] Drawing

Bounds ParticleSystem::localBounds() const {
    if (m_Particles.empty()) return {};
    Vector3 mn(Mathf::Infinity), mx(-Mathf::Infinity);
    for (const Particle& p : m_Particles) {
        const float h = p.size * std::max(1.0f, m_Lifetime.endSize) * 0.5f;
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

void ParticleSystem::Build(const Camera& camera) {
    const Matrix4x4 toWorld = camera.cameraToWorldMatrix();
    const Vector3 right = glm::normalize(Vector3(toWorld * Vector4(1, 0, 0, 0)));
    const Vector3 up = glm::normalize(Vector3(toWorld * Vector4(0, 1, 0, 0)));
    const Vector3 normal = glm::cross(right, up);
    const bool local = m_Main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4& m = cachedMatrix();
    // World size of one local unit (particles of a scaled object grow with it).
    const float scale = local ? glm::length(Vector3(m[0])) : 1.0f;
    m_Vertices.clear();
    m_Indices.clear();
    const bool disc = m_RenderMode == ParticleSystemRenderMode::Disc;
    m_Vertices.reserve(m_Particles.size() * (disc ? 1 + 2 * kDiscSegments : 4));
    for (const Particle& p : m_Particles) {
        const float t = Mathf::Clamp01(p.age / p.lifetime);
        const Color c = p.color * Color::Lerp(Color::white(), m_Lifetime.endColor, t);
        const float half = p.size * Mathf::LerpUnclamped(1.0f, m_Lifetime.endSize, t) * 0.5f * scale;
        const Vector3 centre = local ? MultiplyPoint3x4(m, p.position) : p.position;
        const float rot = p.rotation * Mathf::Deg2Rad;
        const Vector3 r = right * std::cos(rot) + up * std::sin(rot);
        const Vector3 u = -right * std::sin(rot) + up * std::cos(rot);
        const uint32_t base = static_cast<uint32_t>(m_Vertices.size());
        if (disc) {
            const Color32 solid(c);
            Color rimColor = c;
            rimColor.a = c.a * (1.0f - m_DiscSoftness);
            const Color32 rim(rimColor);
            const float inner = 1.0f - m_DiscSoftness * 0.7f;
            m_Vertices.push_back({centre, normal, {0.5f, 0.5f}, solid});
            for (int k = 0; k < kDiscSegments; ++k) {
                const float a = 2.0f * Mathf::PI * static_cast<float>(k) / kDiscSegments;
                const Vector3 d = r * std::cos(a) + u * std::sin(a);
                m_Vertices.push_back({centre + d * half * inner, normal, {0.5f, 0.5f}, solid});
                m_Vertices.push_back({centre + d * half, normal, {0.5f, 0.5f}, rim});
            }
            for (int k = 0; k < kDiscSegments; ++k) {
                const uint32_t i0 = base + 1 + static_cast<uint32_t>(k) * 2;
                const uint32_t i1 = base + 1 + static_cast<uint32_t>((k + 1) % kDiscSegments) * 2;
                m_Indices.insert(m_Indices.end(), {base, i0, i1, i0, i0 + 1, i1, i1, i0 + 1, i1 + 1});
            }
        } else {
            const Color32 col(c);
            m_Vertices.push_back({centre + (-r - u) * half, normal, {0, 0}, col});
            m_Vertices.push_back({centre + (r - u) * half, normal, {1, 0}, col});
            m_Vertices.push_back({centre + (r + u) * half, normal, {1, 1}, col});
            m_Vertices.push_back({centre + (-r + u) * half, normal, {0, 1}, col});
            m_Indices.insert(m_Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
}

void ParticleSystem::CollectDraws(const Camera& camera, render_internal::DrawList& out) {
    Material* mat = firstMaterial();
    if (!mat || mat->IsDestroyed() || m_Particles.empty()) return;
    Build(camera);
    render_internal::DrawSource s;
    s.material = mat;
    s.vertices = m_Vertices.data();
    s.vertexCount = static_cast<int>(m_Vertices.size());
    s.indices = m_Indices.data();
    s.indexCount = static_cast<int>(m_Indices.size());
    out.push_back(s);
}

} // namespace engine
