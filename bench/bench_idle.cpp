// Processor use of a still scene: a window (offscreen), a camera and a few hundred drawn shapes
// that do not move, stepped at 60 frames per second in real time for five seconds the way the
// app's loop does. Nothing visible changes, so the renderer draws the first frame only and every
// later frame costs just the engine's stepping. Prints idle_cpu_percent=<share of one core>.
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Shader.h"
#include "engine/render/Window.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <thread>

using namespace engine;

namespace {

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

Ref<Mesh> Disc() {
    std::vector<Vector3> v{{0, 0, 0}};
    std::vector<Color32> c{{0xF5, 0x9E, 0x42}};
    std::vector<int> t;
    for (int i = 0; i < 32; ++i) {
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / 32.0f;
        v.emplace_back(std::cos(a) * 0.2f, std::sin(a) * 0.2f, 0.0f);
        c.emplace_back(0xF5, 0x9E, 0x42);
        t.insert(t.end(), {0, 1 + (i + 1) % 32, 1 + i});
    }
    auto m = MakeRef<Mesh>();
    m->SetVertices(v);
    m->SetColors32(c);
    m->SetTriangles(t);
    return m;
}

} // namespace

int main() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowSettings settings;
    settings.headless = true;
    std::string error;
    if (!Window::Create(settings, &error)) {
        std::fprintf(stderr, "no window: %s\n", error.c_str());
        return 1;
    }
    SceneManager::CreateScene("Still");
    auto cam = GameObject::Create("Camera");
    auto camera = cam->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    cam->transform()->SetPosition({0, 0, -10});
    auto mesh = Disc();
    auto material = MakeRef<Material>(Shader::Find("Vumo Vumo/Core/Vertex Color Opaque"));
    for (int i = 0; i < 400; ++i) {
        auto go = GameObject::Create("Shape");
        go->transform()->SetPosition(
            {-8.5f + static_cast<float>(i % 20) * 0.9f, -4.5f + static_cast<float>(i / 20) * 0.45f, 0});
        go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    }
    Engine::Startup("");
    using clock = std::chrono::steady_clock;
    // Warm up: the first frames draw.
    for (int i = 0; i < 10; ++i) {
        Window::main()->PumpEvents();
        Engine::Frame(1.0 / 60.0);
    }
    const double seconds = 5.0;
    auto start = clock::now();
    double cpu0 = CpuSeconds();
    auto next = start;
    int frames = 0;
    while (clock::now() - start < std::chrono::duration<double>(seconds)) {
        Window::main()->PumpEvents();
        Engine::Frame();
        ++frames;
        next += std::chrono::microseconds(1000000 / 60);
        std::this_thread::sleep_until(next);
    }
    double wall = std::chrono::duration<double>(clock::now() - start).count();
    double cpu = CpuSeconds() - cpu0;
    std::printf("frames=%d wall_s=%.2f cpu_s=%.3f frames_drawn=%lld\n", frames, wall, cpu,
                static_cast<long long>(RenderStats::Get().framesDrawn));
    std::printf("idle_cpu_percent=%.2f\n", 100.0 * cpu / wall);
    Engine::Quit();
    Window::Destroy();
    return 0;
}
