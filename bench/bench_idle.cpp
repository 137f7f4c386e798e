// Processor use of scenes left alone, run for five seconds each by the app's frame pacer (60
// frames a second while there is work, waits for input while there is none), on a 1280 x 720
// offscreen window:
// - a still scene: a camera and a few hundred drawn shapes that do not move. Nothing visible
//   changes and nothing is scheduled, so after the first frames the loop sleeps. Prints
//   idle_cpu_percent=<share of one core>.
// - a scene like the app's first one: a backdrop covering the screen, the same shapes and a
//   greeting on an interface canvas, still, and one small figure in a corner that bounces with
//   eight poses a second and tells the loop when its next pose is due. Prints, last,
//   animated_corner_cores=<cores used, all threads>.
#include "engine/testing/LinkedLibraries.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/FramePacer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Shader.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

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

Ref<Mesh> Disc(float radius = 0.2f, Color32 colour = {0xF5, 0x9E, 0x42}) {
    std::vector<Vector3> v{{0, 0, 0}};
    std::vector<Color32> c{colour};
    std::vector<int> t;
    for (int i = 0; i < 32; ++i) {
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / 32.0f;
        v.emplace_back(std::cos(a) * radius, std::sin(a) * radius, 0.0f);
        c.push_back(colour);
        t.insert(t.end(), {0, 1 + (i + 1) % 32, 1 + i});
    }
    auto m = MakeRef<Mesh>();
    m->SetVertices(v);
    m->SetColors32(c);
    m->SetTriangles(t);
    return m;
}

Ref<MeshRenderer> Shape(const Ref<Mesh>& mesh, const Ref<Material>& material, Vector3 at) {
    auto go = GameObject::Create("Shape");
    go->transform()->SetPosition(at);
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(material);
    return r;
}

// A figure that takes a new pose eight times a second: it hops and squashes, its mesh rewritten.
class Bouncer : public Component {
public:
    Ref<Mesh> mesh;
    Vector3 home{0};
    int pose = -1;
    void Update() override {
        // Nothing to do before the next pose: the loop may sleep until then.
        SetUpdatesIdleUntil(std::floor(Time::timeAsDouble() * 8.0 + 1.0) / 8.0);
        const int now = static_cast<int>(Time::time() * 8.0f) % 8;
        if (now == pose) return;
        pose = now;
        const float phase = static_cast<float>(now) / 8.0f;
        const float hop = std::sin(phase * Mathf::PI) * 0.6f, squash = 1.0f - 0.25f * std::cos(phase * 2 * Mathf::PI);
        std::vector<Vector3> v = mesh->vertices();
        for (size_t i = 1; i < v.size(); ++i) {
            const float a = 2.0f * Mathf::PI * static_cast<float>(i - 1) / 32.0f;
            v[i] = {std::cos(a) * 0.35f / squash, std::sin(a) * 0.35f * squash, 0};
        }
        mesh->SetVertices(v);
        transform()->SetPosition(home + Vector3(0, hop, 0));
    }
};

Ref<Camera> MakeCamera() {
    auto cam = GameObject::Create("Camera");
    auto camera = cam->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color32(0x9A, 0xDB, 0xC9));
    cam->transform()->SetPosition({0, 0, -10});
    return camera;
}

void Shapes(const Ref<Material>& material) {
    auto mesh = Disc();
    for (int i = 0; i < 400; ++i)
        Shape(mesh, material,
              {-8.5f + static_cast<float>(i % 20) * 0.9f, -4.5f + static_cast<float>(i / 20) * 0.45f, 0});
}

// Steps the scene in real time at 60 frames a second for `seconds`; returns the processor
// seconds used per second of wall time.
double Run(const char* name, double seconds) {
    using clock = std::chrono::steady_clock;
    // Warm up: the first frames draw.
    for (int i = 0; i < 10; ++i) {
        Window::main()->PumpEvents();
        Engine::Frame(1.0 / 60.0);
    }
    const uint64_t drawnBefore = RenderStats::Get().framesDrawn, partialBefore = RenderStats::Get().framesPartial;
    auto start = clock::now();
    double cpu0 = CpuSeconds();
    FramePacer pacer(60);
    int frames = 0;
    while (clock::now() - start < std::chrono::duration<double>(seconds)) {
        Window::main()->PumpEvents();
        Engine::Frame();
        ++frames;
        pacer.Wait();
    }
    double wall = std::chrono::duration<double>(clock::now() - start).count();
    double cpu = CpuSeconds() - cpu0;
    std::printf("%s: frames=%d wall_s=%.2f cpu_s=%.3f frames_drawn=%llu partial=%llu\n", name, frames, wall, cpu,
                static_cast<unsigned long long>(RenderStats::Get().framesDrawn - drawnBefore),
                static_cast<unsigned long long>(RenderStats::Get().framesPartial - partialBefore));
    return cpu / wall;
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowSettings settings;
    settings.headless = true;
    std::string error;
    if (!Window::Create(settings, &error)) {
        std::fprintf(stderr, "no window: %s\n", error.c_str());
        return 1;
    }
    auto material = MakeRef<Material>(Shader::Find("Vumo Vumo/Core/Vertex Color Opaque"));

    SceneManager::CreateScene("Still");
    MakeCamera();
    Shapes(material);
    Engine::Startup("");
    const double still = Run("still", 5.0);

    SceneManager::CreateScene("Corner");
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("Corner"));
    SceneManager::UnloadSceneAsync(SceneManager::GetSceneByName("Still"));
    MakeCamera();
    auto backdrop = MakeRef<Mesh>();
    backdrop->SetVertices({{-9, -5, 1}, {-9, 5, 1}, {9, 5, 1}, {9, -5, 1}});
    backdrop->SetColors32(std::vector<Color32>(4, Color32(0xB4, 0xE6, 0xD8)));
    backdrop->SetTriangles({0, 1, 2, 0, 2, 3});
    Shape(backdrop, material, {0, 0, 0});
    Shapes(material);
    auto canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>();
    auto labelGo = GameObject::Create("Greeting");
    auto label = labelGo->AddComponent<RectTransform>();
    label->SetParent(canvasGo->transform(), false);
    label->SetAnchors({0, 1}, {1, 1});
    label->SetPivot({0.5f, 1});
    label->SetSizeDelta({0, 110});
    auto text = labelGo->AddComponent<Text>();
    text->SetFont(Text::GetDefaultFont());
    text->SetFontSize(54);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText("Hello! Let's play!");
    auto figure = Shape(Disc(0.35f, {0xF5, 0x9E, 0x42}), material, {-7.5f, -4.0f, -1});
    auto bouncer = figure->gameObject()->AddComponent<Bouncer>();
    bouncer->mesh = figure->gameObject()->GetComponent<MeshFilter>()->sharedMesh();
    bouncer->home = {-7.5f, -4.0f, -1};
    const double corner = Run("corner", 5.0);

    std::printf("idle_cpu_percent=%.2f\n", 100.0 * still);
    std::printf("animated_corner_cores=%.3f\n", corner);
    Engine::Quit();
    Window::Destroy();
    return 0;
}
