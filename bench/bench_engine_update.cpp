// The engine's own cost per frame: N objects (10,000 unless given), each with a component that
// does a little work every frame, plus one routine for every tenth object waiting a frame at a
// time and one object created and destroyed each frame.
//
//   bench_engine_update [N]
//
// With N it prints engine_ms_per_frame=<mean> for N objects. Without, it measures 10,000 and
// 50,000 objects, each in a fresh process so that neither run inherits the other's heap, and
// prints both figures and, last, how many times the 10,000 cost the 50,000 one is (linear is 5).
#include "engine/testing/LinkedLibraries.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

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

double Measure(int objects) {
    Clock::SetManual(true);
    SceneManager::CreateScene("Bench");
    int ticks = 0;
    for (int i = 0; i < objects; ++i) {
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
    std::printf("objects=%d routines=%d frames=%d ticks=%d\n", objects, objects / 10, frames, ticks);
    return ms;
}

// Runs Measure(objects) in a child process; the figure comes back through a pipe.
double MeasureApart(int objects) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        double ms = Measure(objects);
        std::fflush(stdout);
        if (write(fds[1], &ms, sizeof ms) != sizeof ms) _exit(1);
        _exit(0);
    }
    close(fds[1]);
    double ms = -1;
    if (read(fds[0], &ms, sizeof ms) != sizeof ms) ms = -1;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    PipkinRegisterLinkedLibraries();
    if (argc > 1) {
        const int objects = std::atoi(argv[1]);
        if (objects <= 0) {
            std::fprintf(stderr, "usage: bench_engine_update [objects]\n");
            return 2;
        }
        std::printf("engine_ms_per_frame=%.4f\n", Measure(objects));
        return 0;
    }
    const double small = MeasureApart(10000);
    const double large = MeasureApart(50000);
    if (small <= 0 || large <= 0) return 1;
    std::printf("engine_ms_per_frame=%.4f\n", small);
    std::printf("engine_ms_per_frame_50000=%.4f\n", large);
    std::printf("cost_50000_over_10000=%.2f\n", large / small);
    return 0;
}
