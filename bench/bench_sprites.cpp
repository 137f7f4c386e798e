// Sprite drawing cost per frame: 10,000 16x16 sprites of one texture, each moved every frame by
// its own component (a velocity, wrapping at the screen edges), drawn headless at 1280x720 on
// whatever GL the machine has (Mesa's llvmpipe here). 20 warm-up frames, then 120 timed frames
// until the GPU has finished the last. Prints, besides the counts, the processor time the engine's
// own thread spent per frame (the rasterizer's threads and the driver's submission thread aside)
// and, last, frame_ms=<mean>.
#include "engine/testing/LinkedLibraries.h"

#include "BenchFigures.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderStats.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>

using namespace engine;

namespace {

using bench::ThreadCpuMs;

constexpr int kWidth = 1280, kHeight = 720;

class Mover : public Component {
public:
    Vector2 velocity{0};
    void Update() override {
        Transform* t = gameObjectPtr()->transformPtr();
        Vector3 p = t->localPosition();
        p.x += velocity.x * Time::deltaTime();
        p.y += velocity.y * Time::deltaTime();
        // The camera shows x in [-640, 640) and y in [-360, 360).
        if (p.x < -kWidth / 2) p.x += kWidth;
        if (p.x >= kWidth / 2) p.x -= kWidth;
        if (p.y < -kHeight / 2) p.y += kHeight;
        if (p.y >= kHeight / 2) p.y -= kHeight;
        t->SetLocalPosition(p);
    }
};

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.headless = true;
    if (!Window::Create(settings)) {
        std::fprintf(stderr, "no GL context\n");
        return 1;
    }
    Clock::SetManual(true);
    SceneManager::CreateScene("Bench");

    auto camGo = GameObject::Create("Camera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto cam = camGo->AddComponent<Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(kHeight / 2.0f); // one unit per pixel
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor({0.2f, 0.3f, 0.4f, 1});

    auto tex = MakeRef<Texture2D>(16, 16, TextureFormat::RGBA32, false);
    std::vector<Color32> px(256);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            int dx = x - 8, dy = y - 8;
            uint8_t a = dx * dx + dy * dy < 56 ? 255 : 0;
            px[static_cast<size_t>(y * 16 + x)] =
                Color32(static_cast<uint8_t>(128 + x * 8), static_cast<uint8_t>(255 - y * 8), 200, a);
        }
    tex->SetPixels32(px);
    tex->Apply(false);
    auto sprite = Sprite::Create(tex, Rect(0, 0, 16, 16), {0.5f, 0.5f}, 1.0f);

    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> ux(-kWidth / 2.0f, kWidth / 2.0f), uy(-kHeight / 2.0f, kHeight / 2.0f),
        uv(-120.0f, 120.0f);
    const int kSprites = 10000;
    for (int i = 0; i < kSprites; ++i) {
        auto go = GameObject::Create("Sprite");
        go->transform()->SetPosition({ux(rng), uy(rng), 0});
        go->AddComponent<SpriteRenderer>()->SetSprite(sprite);
        go->AddComponent<Mover>()->velocity = {uv(rng), uv(rng)};
    }

    const double dt = 1.0 / 60.0;
    for (int i = 0; i < 20; ++i) {
        Clock::Advance(dt);
        Engine::Frame(dt);
    }
    const int frames = 120;
    const auto drawnBefore = RenderStats::Get().framesDrawn;
    auto start = std::chrono::steady_clock::now();
    const double cpuBefore = ThreadCpuMs();
    for (int i = 0; i < frames; ++i) {
        Clock::Advance(dt);
        Engine::Frame(dt);
    }
    Window::main()->WaitForGpu(); // the last frame counts in full
    const double threadMs = (ThreadCpuMs() - cpuBefore) / frames;
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
    const RenderStats& st = RenderStats::Get();
    std::printf("sprites=%d frames=%d drawn=%llu draw_calls=%d batches=%d vertices=%d\n", kSprites, frames,
                static_cast<unsigned long long>(st.framesDrawn - drawnBefore), st.drawCalls, st.batches, st.vertices);
    std::printf("engine_thread_cpu_ms=%.3f\n", threadMs);
    std::printf("frame_ms=%.3f\n", ms);
    Window::Destroy();
    return 0;
}
