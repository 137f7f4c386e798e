// The engine's own cost per frame: 10,000 objects, each with a component that does a little work
// every frame, plus 1,000 routines waiting a frame at a time and a few objects created and
// destroyed each frame. Prints engine_ms_per_frame=<mean>.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <chrono>
#include <cstdio>

using namespace engine;

namespace {

class Spinner : public Component {
public:
    float angle = 0;
    void Update() override { angle += 0.5f * Time::deltaTime(); }
};

Routine Ticker(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

} // namespace

int main() {
    Clock::SetManual(true);
    SceneManager::CreateScene("Bench");
    int ticks = 0;
    for (int i = 0; i < 10000; ++i) {
        auto go = GameObject::Create("Object");
        auto s = go->AddComponent<Spinner>();
        if (i % 10 == 0) s->StartCoroutine(Ticker(ticks));
    }
    const double dt = 1.0 / 60.0;
    for (int i = 0; i < 30; ++i) {
        Clock::Advance(dt);
        Engine::Frame(dt);
    }
    const int frames = 600;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        // A little churn, as scenes create and destroy objects while they run.
        auto temp = GameObject::Create("Temp");
        temp->AddComponent<Spinner>();
        Object::Destroy(temp);
        Clock::Advance(dt);
        Engine::Frame(dt);
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
    std::printf("objects=10000 routines=1000 frames=%d ticks=%d\n", frames, ticks);
    std::printf("engine_ms_per_frame=%.4f\n", ms);
    return 0;
}
