// What the engine's 3-D pieces cost, each on its own in a small scene on the headless window:
//   skinned_us_per_character   the sample rig (30 bones) walking under an Animator, skinned and
//                              drawn: the main thread's processor time per frame, per character
//   animator_us_per_instance   the same Animators stepping the rig's bones, nothing drawn
//   particles_ms               one system of 1,000 particles alive, simulated and laid out
//   particle_collisions_ms     the same particles hitting the physics world (a floor, 20 balls)
//   rays1000_ms                1,000 rays against a 20,000-triangle mesh collider
//   capsule_move_us            one character-controller move over a floor with steps and boxes
//   lit_frame_ms               a 1280x720 frame of 20,000 lit triangles under a shadowed
//                              directional light and three point lights, the frame's wall time
//                              until the picture is done
// Main-thread figures are processor time (CLOCK_THREAD_CPUTIME_ID), so other loads on the machine
// weigh on them less than on wall time; the lit frame is wall time, as the software rasterizer
// fills on threads of its own. Needs: the engine, the sample rig from the content build.
// Usage: bench_engine_3d [rig.mesh]
// Prints each figure as name=value, lit_frame_ms last.
#include "engine/testing/LinkedLibraries.h"

#include "BenchFigures.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Window.h"

#include <epoxy/gl.h>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr double kDt = 1.0 / 60.0;

using bench::ThreadCpuMs;

double WallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Frame() {
    Clock::Advance(kDt);
    Engine::Frame(kDt);
}

// The median of `runs` timings of `frames` frames each, in milliseconds per frame.
template <class Clock, class Step>
double MedianPerFrame(int runs, int frames, Clock clock, Step step) {
    std::vector<double> per;
    for (int r = 0; r < runs; ++r) {
        const double start = clock();
        for (int i = 0; i < frames; ++i) step();
        per.push_back((clock() - start) / frames);
    }
    std::sort(per.begin(), per.end());
    return per[per.size() / 2];
}

// A fresh scene on the window, a perspective camera looking at the origin from `eye`.
Ref<Camera> FreshScene(const char* name, Vector3 eye) {
    // The last scene's objects go first.
    for (const auto& old : Object::FindObjectsOfType<GameObject>(true))
        if (!old->transform()->parent()) Object::Destroy(old);
    Frame();
    auto go = GameObject::Create(name);
    go->transform()->SetPosition(eye);
    go->transform()->LookAt(Vector3(0, 1, 0));
    auto camera = go->AddComponent<Camera>();
    camera->SetOrthographic(false);
    camera->SetFieldOfView(50.0f);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(200.0f);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.2f, 0.2f, 0.25f, 1));
    return camera;
}

// A grid of quads in the plane y = 0, `cells` a side, `size` units across: 2 * cells^2 triangles.
Ref<Mesh> Grid(int cells, float size, float bumps) {
    std::vector<Vector3> v;
    std::vector<int> t;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            const float fx = size * (static_cast<float>(x) / cells - 0.5f),
                        fz = size * (static_cast<float>(z) / cells - 0.5f);
            v.emplace_back(fx, bumps * std::sin(fx) * std::cos(fz), fz);
        }
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            const int a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
            t.insert(t.end(), {a, c, b, b, c, d});
        }
    auto mesh = MakeRef<Mesh>();
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(t);
    mesh->RecalculateNormals();
    return mesh;
}

// A latitude-longitude sphere of radius 0.5: 2 * rings * segments triangles less the poles'.
Ref<Mesh> Sphere(int rings, int segments) {
    std::vector<Vector3> v;
    std::vector<int> t;
    for (int r = 0; r <= rings; ++r) {
        const float phi = glm::pi<float>() * static_cast<float>(r) / rings;
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2 * glm::pi<float>() * static_cast<float>(s) / segments;
            v.emplace_back(0.5f * std::sin(phi) * std::cos(theta), 0.5f * std::cos(phi),
                           0.5f * std::sin(phi) * std::sin(theta));
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const int a = r * (segments + 1) + s, b = a + 1, c = a + segments + 1, d = c + 1;
            t.insert(t.end(), {a, b, c, b, d, c});
        }
    auto mesh = MakeRef<Mesh>();
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(t);
    mesh->RecalculateNormals();
    return mesh;
}

Ref<GameObject> Drawn(const char* name, const Ref<Mesh>& mesh, const Ref<Material>& material, Vector3 at) {
    auto go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

const char* kController = R"({"$type": "engine.AnimatorController",
  "parameters": [{"name": "Walking", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "defaultState": "Walk", "states": [
    {"name": "Idle", "clip": "Idle",
     "transitions": [{"to": "Walk", "duration": 0.2, "conditions": [{"parameter": "Walking", "mode": "If"}]}]},
    {"name": "Walk", "clip": "Walk"}]}]})";

// `count` rigs walking under their Animators, drawn or not; processor microseconds per rig.
double Characters(const Ref<SkinnedModel>& model, int count, bool drawn) {
    FreshScene("Characters", Vector3(0, 3, -12));
    std::string error;
    auto controller = ScriptableObject::FromJson(kController, error).As<AnimatorController>();
    if (!controller) {
        std::fprintf(stderr, "bench_engine_3d: the controller does not read: %s\n", error.c_str());
        return -1;
    }
    for (const auto& clip : model->clips()) controller->AddClip(clip);
    auto material = MakeRef<Material>(Shader::Find("Standard"));
    for (int i = 0; i < count; ++i) {
        auto root = model->Instantiate(material);
        root->transform()->SetPosition(
            Vector3(static_cast<float>(i % 5) * 1.5f - 3.0f, 0, static_cast<float>(i / 5) * 1.5f));
        if (auto clips = root->GetComponent<Animation>()) clips->SetEnabled(false);
        if (auto skin = root->GetComponent<SkinnedMeshRenderer>(); skin && !drawn) skin->SetEnabled(false);
        auto animator = root->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        animator->SetBool("Walking", true);
    }
    for (int i = 0; i < 30; ++i) Frame();
    return 1000.0 * MedianPerFrame(5, 60, ThreadCpuMs, Frame) / count;
}

// One system of 1,000 particles alive (prewarmed), with or without world collisions.
double Particles(bool collide) {
    FreshScene(collide ? "ParticleCollisions" : "Particles", Vector3(0, 6, -16));
    if (collide) {
        auto floor = GameObject::Create("Floor");
        floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
        floor->AddComponent<BoxCollider>()->SetSize(Vector3(40, 1, 40));
        for (int i = 0; i < 20; ++i) {
            auto ball = GameObject::Create("Ball");
            ball->transform()->SetPosition(
                Vector3(static_cast<float>(i % 5) * 2 - 4, 1, static_cast<float>(i / 5) * 2 - 3));
            ball->AddComponent<SphereCollider>();
        }
    }
    auto go = GameObject::Create("Sparks");
    go->transform()->SetPosition(Vector3(0, 6, 0));
    auto ps = go->AddComponent<ParticleSystem>();
    ps->main().maxParticles = 1000;
    ps->main().startLifetime = MinMaxCurve(4.0f);
    ps->main().startSpeed = MinMaxCurve(1.0f, 4.0f);
    ps->main().startSize = MinMaxCurve(0.1f);
    ps->main().gravityModifier = MinMaxCurve(0.3f);
    ps->main().simulationSpace = ParticleSystemSimulationSpace::World;
    ps->main().prewarm = true;
    ps->emission().rateOverTime = MinMaxCurve(400.0f);
    if (collide) {
        ps->collision().enabled = true;
        ps->collision().type = ParticleSystemCollisionType::World;
        ps->collision().bounce = 0.5f;
    }
    ps->SetSharedMaterial(MakeRef<Material>(Shader::Find("Sprites/Default")));
    ps->Play();
    for (int i = 0; i < 60; ++i) Frame();
    if (ps->particleCount() < 900)
        std::fprintf(stderr, "bench_engine_3d: only %d particles alive\n", ps->particleCount());
    return MedianPerFrame(5, 60, ThreadCpuMs, Frame);
}

// 1,000 rays down onto a 20,000-triangle mesh collider.
double Rays() {
    FreshScene("Rays", Vector3(0, 10, -20));
    auto ground = GameObject::Create("Ground");
    ground->AddComponent<MeshCollider>()->SetSharedMesh(Grid(100, 50.0f, 0.5f));
    Frame();
    Random::InitState(3);
    std::vector<Ray> rays;
    for (int i = 0; i < 1000; ++i)
        rays.push_back(Ray(Vector3(Random::Range(-24.0f, 24.0f), 10, Random::Range(-24.0f, 24.0f)),
                           Vector3(Random::Range(-0.3f, 0.3f), -1, Random::Range(-0.3f, 0.3f))));
    int hits = 0;
    const double ms = MedianPerFrame(7, 5, ThreadCpuMs, [&] {
        RaycastHit hit;
        for (const Ray& r : rays) hits += Physics::Raycast(r, hit, 100.0f) ? 1 : 0;
    });
    if (hits == 0) std::fprintf(stderr, "bench_engine_3d: no ray hit the ground\n");
    return ms;
}

// One capsule move, walking to and fro over a floor with low steps and boxes in its way.
double CapsuleMove() {
    FreshScene("Capsule", Vector3(0, 6, -14));
    auto floor = GameObject::Create("Floor");
    floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(40, 1, 40));
    for (int i = 0; i < 8; ++i) {
        auto box = GameObject::Create("Step");
        box->transform()->SetPosition(Vector3(static_cast<float>(i) * 2 - 7, 0.1f, static_cast<float>(i % 3) - 1));
        box->AddComponent<BoxCollider>()->SetSize(Vector3(0.8f, 0.2f + 0.5f * static_cast<float>(i % 2), 0.8f));
    }
    auto character = GameObject::Create("Character");
    character->transform()->SetPosition(Vector3(-9, 0.1f, 0));
    auto cc = character->AddComponent<CharacterController>();
    cc->SetCenter(Vector3(0, 1, 0));
    Frame();
    int move = 0;
    const double ms = MedianPerFrame(7, 1000, ThreadCpuMs, [&] {
        const float dir = (move++ / 360) % 2 == 0 ? 1.0f : -1.0f;
        cc->Move(Vector3(0.05f * dir, -0.1f, 0.01f * std::sin(static_cast<float>(move) * 0.05f)));
    });
    return ms * 1000.0;
}

// A 1280x720 lit frame: 20 balls of 1,000 triangles on a floor, a shadowed sun and three lamps.
double LitFrame() {
    Window::main()->SetSize(1280, 720);
    FreshScene("Lit", Vector3(0, 6, -14));
    RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.25f, 1));
    auto material = MakeRef<Material>(Shader::Find("Standard"));
    Drawn("Floor", Grid(10, 30.0f, 0.0f), material, Vector3(0, 0, 0));
    const Ref<Mesh> ball = Sphere(20, 26); // 1,040 triangles less the poles' slivers
    std::vector<Ref<GameObject>> balls;
    for (int i = 0; i < 20; ++i)
        balls.push_back(Drawn("Ball", ball, material,
                              Vector3(static_cast<float>(i % 5) * 2 - 4, 0.6f, static_cast<float>(i / 5) * 2 - 3)));
    auto sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles(Vector3(50, 30, 0));
    auto sunLight = sun->AddComponent<Light>();
    sunLight->SetType(LightType::Directional);
    sunLight->SetShadows(LightShadows::Soft);
    const Color lampColors[] = {Color(1, 0.6f, 0.3f, 1), Color(0.4f, 0.7f, 1, 1), Color(0.6f, 1, 0.5f, 1)};
    for (int i = 0; i < 3; ++i) {
        auto lamp = GameObject::Create("Lamp");
        lamp->transform()->SetPosition(Vector3(static_cast<float>(i) * 4 - 4, 2, -1));
        auto light = lamp->AddComponent<Light>();
        light->SetType(LightType::Point);
        light->SetRange(6.0f);
        light->SetColor(lampColors[i]);
    }
    int frame = 0;
    auto step = [&] {
        // One ball turns, so every frame is drawn; the frame ends when the picture is done.
        balls[0]->transform()->SetEulerAngles(Vector3(0, static_cast<float>(frame++), 0));
        Frame();
        glFinish();
    };
    for (int i = 0; i < 10; ++i) step();
    return MedianPerFrame(5, 10, WallMs, step);
}

} // namespace

int main(int argc, char** argv) {
    PipkinRegisterLinkedLibraries();
    const std::filesystem::path rig =
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(PIPKIN_ENGINE_ART_DIR) / "sample_rig.mesh";
    Clock::SetManual(true);
    WindowSettings settings;
    settings.width = 320;
    settings.height = 180;
    settings.headless = true;
    if (!Window::Create(settings)) {
        std::fprintf(stderr, "bench_engine_3d: no headless GL context\n");
        return 1;
    }
    std::string error;
    auto model = SkinnedModel::Load(rig, error);
    if (!model) {
        std::fprintf(stderr, "bench_engine_3d: the sample rig does not read (%s): %s\n", rig.string().c_str(),
                     error.c_str());
        return 1;
    }
    std::printf("rig: %d bones, %d vertices\n", static_cast<int>(model->skeleton().size()),
                model->mesh()->vertexCount());
    std::printf("skinned_us_per_character=%.1f\n", Characters(model, 10, true));
    std::printf("animator_us_per_instance=%.1f\n", Characters(model, 50, false));
    std::printf("particles_ms=%.3f\n", Particles(false));
    std::printf("particle_collisions_ms=%.3f\n", Particles(true));
    std::printf("rays1000_ms=%.3f\n", Rays());
    std::printf("capsule_move_us=%.2f\n", CapsuleMove());
    std::printf("lit_frame_ms=%.2f\n", LitFrame());
    std::fflush(stdout);
    // (the scenes and the window go with the process)
    std::_Exit(0);
}
