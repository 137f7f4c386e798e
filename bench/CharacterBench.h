// The character maker benchmarks' shared start: the app hosting the game on a headless screen from
// the built package, on the device profile with 700 MB or more (2048-texel head and body layers),
// the frames timed up to their drawing, the game entered from its tile, and the six face parts the
// editor's work is measured with; the way they give up.
#pragma once

#include "BenchFigures.h"

#include "games/character_maker/base/BodyParts.h"
#include "games/character_maker/base/SceneFlow.h"
#include "games/character_maker/character/FaceStampPaint.h"
#include "games/character_maker/editor/FaceStampPlacement.h"
#include "games/character_maker/editor/FaceStamps.h"
#include "games/character_maker/editor/UserInteraction.h"
#include "games/character_maker/scenes/GameScenes.h"

#include "app/startup/AppStartup.h"
#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/ProjectOptions.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/SystemInfo.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

namespace bench::character {

using Ms = std::chrono::duration<double, std::milli>;
using SteadyClock = std::chrono::steady_clock;
using Nav = PipkinApp::Project::ProjectNavigator;
using NavState = PipkinApp::Project::ProjectNavigatorState;

inline const char* g_name = "bench_character";

// The drawing of the frame running now: its wall time and the main thread's processor time.
inline SteadyClock::time_point g_drawStarted, g_drawEnded;
inline double g_drawCpuStarted = 0, g_drawCpuEnded = 0;

struct FrameTimes {
    double wallMs = 0; // the whole frame but its drawing
    double cpuMs = 0;  // the main thread's processor time but the drawing's
};

// One frame of 1/60 s; `before` runs first and is timed with the frame (a press, a finger's message).
template <class Before>
FrameTimes Frame(Before before) {
    const double dt = 1.0 / 60.0;
    engine::Clock::Advance(dt);
    g_drawStarted = g_drawEnded = {};
    g_drawCpuStarted = g_drawCpuEnded = 0;
    const auto wall = SteadyClock::now();
    const double cpu = ThreadCpuMs();
    before();
    engine::Engine::Frame(dt);
    const double cpuEnd = ThreadCpuMs();
    const auto end = SteadyClock::now();
    FrameTimes t;
    const double drawing = g_drawEnded > g_drawStarted ? Ms(g_drawEnded - g_drawStarted).count() : 0.0;
    t.wallMs = Ms(end - wall).count() - drawing;
    t.cpuMs = (cpuEnd - cpu) - (g_drawCpuEnded > g_drawCpuStarted ? g_drawCpuEnded - g_drawCpuStarted : 0.0);
    return t;
}
inline FrameTimes Frame() {
    return Frame([] {});
}
inline void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", g_name, what.c_str());
    std::exit(1);
}

template <class Pred>
bool FramesUntil(Pred pred, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames && !pred(); ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return pred();
}

// Starts the benchmark `name` in the fresh data folder `home` on a headless width x height screen:
// the built package at `packageDir`, dummy audio rendered by hand, the manual clock, the device
// profile with 700 MB or more, the drawing's hooks, the input, the game's scenes and the app's
// start-up registered. The caller starts the engine.
inline void Start(const char* name, const std::filesystem::path& home, const char* packageDir, int width, int height) {
    g_name = name;
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::AudioEngine::SetManualRender(true);
    if (!StartHeadless(name, home, packageDir, width, height)) std::exit(1);
    // The device profile with 700 MB or more: 2048-texel head and body layers.
    engine::SystemInfo::SetSystemMemorySize(2048);
    engine::SystemInfo::SetGraphicsMemorySize(1024);
    engine::Engine::AddPhaseHook(
        engine::FramePhase::Render,
        [] {
            g_drawStarted = SteadyClock::now();
            g_drawCpuStarted = ThreadCpuMs();
        },
        -1000000);
    engine::Engine::AddPhaseHook(
        engine::FramePhase::AfterRender,
        [] {
            g_drawEnded = SteadyClock::now();
            g_drawCpuEnded = ThreadCpuMs();
        },
        -1000000);
    engine::Input::Install();
    Dolbo::RegisterCharacterMakerScenes();
    PipkinApp::AppStartup::Register({});
}

inline bool NavigatorSettled(NavState state) {
    auto n = Nav::ExistingInstance();
    return n && n->State() == state && n->IsReady();
}

inline engine::Ref<Dolbo::UserInteraction> Editor() {
    auto ui = engine::GameObject::Find("UI");
    return ui ? ui->GetComponent<Dolbo::UserInteraction>() : nullptr;
}

inline bool InEditor() {
    return engine::SceneManager::GetActiveScene().name() == Dolbo::SceneNames::EditCharacter && Editor();
}

// Into the game as its tile asks.
inline void EnterGame() {
    auto navigator = Nav::ExistingInstance();
    if (!navigator) Fail("no project navigator");
    engine::Ref<PipkinApp::Content::ContentInfo> game;
    for (const auto& c : PipkinApp::Project::ProjectOptions::CurrentProjectOptions()->AllContentInfo())
        if (c && c->SubmoduleName() == "Dolbo") game = c;
    if (!game) Fail("no tile for the character maker");
    if (!navigator->TryNavigateToContent(game, false)) Fail("the tile does not lead into the game");
}

// A ray from the main camera through a screen point onto the head; false when it misses.
inline bool HitHead(engine::Vector2 pixel, engine::RaycastHit& hit) {
    auto camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay({pixel.x, pixel.y, 0.0f});
    return engine::Physics::Raycast(ray, hit, 10.0f, 1 << Dolbo::Layers::kHead) && hit.collider();
}

// Where on the screen the head lies, found by rays across it: its middle and half its extent.
struct HeadOnScreen {
    engine::Vector2 centre{0.0f}, half{0.0f};
};
inline std::optional<HeadOnScreen> FindHead() {
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    engine::RaycastHit hit;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    for (int i = 1; i < 40; ++i)
        for (int j = 1; j < 40; ++j) {
            const engine::Vector2 p{w * static_cast<float>(i) / 40.0f, h * static_cast<float>(j) / 40.0f};
            if (!HitHead(p, hit)) continue;
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
    if (x0 > x1) return std::nullopt;
    return HeadOnScreen{{(x0 + x1) / 2, (y0 + y1) / 2}, {(x1 - x0) / 2, (y1 - y0) / 2}};
}

// Six face parts put on the head where rays through these points of its screen box meet it, as
// the load puts them: under the head's joint, fitted to the surface. Empty when all six stand,
// else what was missing.
inline std::string PutFaceParts(const HeadOnScreen& head) {
    const struct {
        const char* name;
        float fx, fy;
        bool flip;
    } parts[] = {{"Eye_7", -0.25f, 0.15f, false},     {"Eye_7", 0.25f, 0.15f, true},
                 {"Eyebrow_1", -0.25f, 0.35f, false}, {"Eyebrow_1", 0.25f, 0.35f, true},
                 {"Nose_1", 0.0f, -0.05f, false},     {"Mouth_1", 0.0f, -0.3f, false}};
    auto headObject = engine::GameObject::Find("Head");
    auto joint = engine::GameObject::Find("head_JNT");
    auto collider = headObject ? headObject->GetComponent<engine::Collider>() : nullptr;
    if (!joint || !collider) return "no head joint or head collider";
    for (const auto& p : parts) {
        engine::RaycastHit hit;
        if (!HitHead(head.centre + engine::Vector2(p.fx * head.half.x, p.fy * head.half.y), hit))
            return std::string("no head under the place of ") + p.name;
        auto part = Dolbo::FaceStampPlacement::CreateFacePart(p.name);
        auto paint = part ? part->GetComponent<Dolbo::FaceStampPaint>() : nullptr;
        if (!paint) return std::string("no face part ") + p.name;
        part->transform()->SetParent(joint->transform(), false);
        part->transform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
        part->transform()->SetLocalPosition(joint->transform()->InverseTransformPoint(hit.point()));
        paint->flipX = p.flip;
        paint->currentCollider = collider;
        paint->currentLayer = headObject->layer();
        paint->Setup();
        Dolbo::FaceStamps::faceStamps().push_back(part);
    }
    return {};
}

} // namespace bench::character
