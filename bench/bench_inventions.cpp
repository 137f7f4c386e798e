// The inventions workshop on a headless 1280x720 screen, from the built package: a saved level of
// 5,000 blocks over all 36 chunks opened from the menu scene, saved, and played with the furry
// ball rolling in circles and painting the ground. Needs the built package and the workshop's
// library. Prints level_open_ms (the frame that puts the menu away and builds the main scene and
// the next, where it wakes and starts, both without their drawing, and the reading, applying and
// meshing of the level; the fades and the half-second wait before the level is read are not
// counted; median of five), level_save_ms (document and thumbnail written and checked, the old
// pair removed; median of five), the process's peak memory, main_cpu_ms_per_frame (the main
// thread's processor time of a frame up to its drawing, the ball rolling and painting; median of
// 600), character_switch_ms (a tap on a row button of the bar to the next machine's controls built
// and its track scheduled; median of 24, going round the row; with a single machine the tap
// chooses it again) and photo_ms (the photo button's picture: the off-screen render, the read-back,
// the logotype and the album write, without the bar's waits and the frame's slides; median of
// five), and last characters_cpu_ms_per_frame (each machine chosen from the row and driven for 300
// frames, its steps, shots in flight, crane legs and lift running; the main thread's processor time
// of a frame up to its drawing; the largest of the eight medians). BENCH_INVENTIONS_VERBOSE=1 prints
// each opening's parts and each machine's median.
#include "engine/testing/LinkedLibraries.h"

#include "BenchFigures.h"

#include "games/inventions/base/GameState.h"
#include "games/inventions/base/SceneNames.h"
#include "games/inventions/characters/BallCharacter.h"
#include "games/inventions/characters/Character.h"
#include "games/inventions/controls/ToolController.h"
#include "games/inventions/interface/CharacterPanel.h"
#include "games/inventions/interface/MainSceneMenu2.h"
#include "games/inventions/interface/PhotoButton.h"
#include "games/inventions/kit/LevelFiles.h"
#include "games/inventions/kit/MusicSync.h"
#include "games/inventions/scenes/BackButton.h"
#include "games/inventions/scenes/GameScenes.h"
#include "games/inventions/scenes/LevelStart.h"
#include "games/inventions/voxels/World.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace engine;
namespace Scripts = Tinkra::Scripts;
using Scripts::Map::GameState;

namespace {

using Ms = std::chrono::duration<double, std::milli>;

using bench::Median;
using bench::PeakKilobytes;

using bench::ThreadCpuMs;

// The main thread's processor time and the wall clock when the frame's drawing began.
double g_renderStartedCpu = 0;
std::chrono::steady_clock::time_point g_renderStartedWall;

std::chrono::steady_clock::time_point g_drawStarted, g_drawEnded;
bool g_sceneLoadedThisFrame = false;

struct FrameTimes {
    double cpuMs = 0;     // the main thread's processor time up to the drawing
    double wallMs = 0;    // the wall time up to the drawing
    double undrawnMs = 0; // the whole frame's wall time but its drawing
};

FrameTimes Frame() {
    const double dt = 1.0 / 60.0;
    Clock::Advance(dt);
    const double start = ThreadCpuMs();
    const auto wall = std::chrono::steady_clock::now();
    g_renderStartedCpu = 0;
    g_drawStarted = g_drawEnded = {};
    Engine::Frame(dt);
    const auto end = std::chrono::steady_clock::now();
    const bool drew = g_renderStartedCpu > 0;
    const double drawing = g_drawEnded > g_drawStarted ? Ms(g_drawEnded - g_drawStarted).count() : 0.0;
    return {(drew ? g_renderStartedCpu : ThreadCpuMs()) - start, Ms((drew ? g_renderStartedWall : end) - wall).count(),
            Ms(end - wall).count() - drawing};
}

bool FramesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        Frame();
    }
    return done();
}

Scripts::LevelStart* Start() {
    auto found = Object::FindObjectOfType<Scripts::LevelStart>();
    return found ? found.get() : nullptr;
}

// Opens the main scene on the level GameState names through the scene navigator, as the grid
// does, until the opening has made the ball active. Returns the time of building the scene (the
// parts before the drawing of the frame it is built in and of the next, where it wakes and starts)
// and of reading the level in, its meshes included.
double OpenLevel() {
    VumoNavigation::SceneNavigator::Instance();
    if (!Tinkra::NavigateToGameScene(Tinkra::SceneNames::Main)) {
        auto nav = VumoNavigation::SceneNavigator::ExistingInstance();
        std::fprintf(stderr, "bench_inventions: the navigator (%s) does not go to the main scene (%s)\n",
                     !nav            ? "none"
                     : nav->IsBusy() ? "busy"
                                     : "ready",
                     Tinkra::ScopedScene(Tinkra::SceneNames::Main).IsEmpty() ? "not in the scope" : "in the scope");
        std::exit(1);
    }
    double buildMs = 0; // the frame the main scene is built in (the menu put away), but its drawing
    for (int i = 0; i < 600 && !Start(); ++i) {
        g_sceneLoadedThisFrame = false;
        const double undrawn = Frame().undrawnMs;
        if (g_sceneLoadedThisFrame) buildMs = undrawn;
    }
    if (!Start()) {
        std::fprintf(stderr, "bench_inventions: no main scene\n");
        std::exit(1);
    }
    double readMs = 0;
    auto& hooks = Scripts::Map::World::levelHooks;
    auto time = [&readMs](auto inner) {
        return [&readMs, inner](const std::string& what) {
            const auto t = std::chrono::steady_clock::now();
            inner(what);
            readMs += Ms(std::chrono::steady_clock::now() - t).count();
        };
    };
    hooks.loadWorld = time(hooks.loadWorld);
    hooks.loadNewWorld = time(hooks.loadNewWorld);
    buildMs += Frame().undrawnMs; // the scene wakes and starts
    if (!FramesUntil([] { return Start() && Start()->levelLoaded && Start()->CameraPanDone; }, 1200)) {
        std::fprintf(stderr, "bench_inventions: the level did not open (level start %s, level %s, pan %s)\n",
                     Start() ? "found" : "missing", Start() && Start()->levelLoaded ? "in" : "not in",
                     Start() && Start()->CameraPanDone ? "done" : "not done");
        std::exit(1);
    }
    FramesUntil([] { return false; }, 30);
    if (std::getenv("BENCH_INVENTIONS_VERBOSE"))
        std::fprintf(stderr, "open: build %.2f ms, read %.2f ms\n", buildMs, readMs);
    return buildMs + readMs;
}

// The menu scene, through the scene navigator, until the main scene has gone.
void ToTheMenu() {
    for (int i = 0; i < 600 && !Tinkra::NavigateToGameScene(Tinkra::SceneNames::Menu); ++i) Frame();
    if (!FramesUntil([] { return Start() == nullptr; }, 1200)) {
        std::fprintf(stderr, "bench_inventions: the menu scene does not come\n");
        std::exit(1);
    }
    FramesUntil([] { return false; }, 60);
}

Ref<Scripts::MainScene::BackButton> Back() { return Object::FindObjectOfType<Scripts::MainScene::BackButton>(); }

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    const auto home = std::filesystem::temp_directory_path() / "pipkin-bench-inventions";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    ::setenv("PIPKIN_HOME", home.c_str(), 1);
    ::setenv("PIPKIN_PACKAGE_DIR", PIPKIN_BENCH_PACKAGE_DIR, 0);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowSettings settings;
    settings.width = 1280;
    settings.height = 720;
    settings.headless = true;
    if (!Window::Create(settings)) {
        std::fprintf(stderr, "bench_inventions: no headless GL context\n");
        return 1;
    }
    Clock::SetManual(true);
    // (the last thing before the drawing: after every late update)
    Engine::AddPhaseHook(
        FramePhase::AfterLateUpdate,
        [] {
            g_renderStartedCpu = ThreadCpuMs();
            g_renderStartedWall = std::chrono::steady_clock::now();
        },
        1000000);
    SceneManager::sceneLoaded += [](Scene, LoadSceneMode) { g_sceneLoadedThisFrame = true; };
    Engine::AddPhaseHook(
        FramePhase::Render, [] { g_drawStarted = std::chrono::steady_clock::now(); }, -1000000);
    Engine::AddPhaseHook(
        FramePhase::AfterRender, [] { g_drawEnded = std::chrono::steady_clock::now(); }, -1000000);
    // What the shell does as it opens the game: the game's scope and its bundle.
    VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Tinkra");
    auto bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("tinkra");
    auto scenes = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("tinkra_scenes");
    // (read on a worker thread: the frames wait for it in real time)
    for (int i = 0; i < 3000 && !(bundle->isDone() && scenes->isDone()); ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!bundle->isDone() || !bundle->assetBundle() || !scenes->assetBundle()) {
        std::fprintf(stderr, "bench_inventions: the game's bundle does not load\n");
        return 1;
    }

    // A new level, filled with 5,000 blocks over every column of the world and saved; the one-time
    // tutorial of a first new level counts as played, as after a child's first visit.
    engine::PlayerPrefs::SetInt("tinkra_hasPlayedTutorial", 1);
    GameState::Instance().levelToLoad.clear();
    OpenLevel();
    auto* world = Scripts::Map::World::Current();
    if (!world || !Back()) {
        std::fprintf(stderr, "bench_inventions: the main scene has no world or back button\n");
        return 1;
    }
    int blocks = 0;
    for (int layer = 0; layer < 2 && blocks < 5000; ++layer)
        for (int x = -29; x <= 30 && blocks < 5000; ++x)
            for (int z = -29; z <= 30 && blocks < 5000; ++z, ++blocks)
                world->addBlockAtPosition(Vector3(static_cast<float>(x), 0, static_cast<float>(z)),
                                          1 + (x * 7 + z * 3 + layer) % 32, layer);
    if (!Back()->Save(false)) {
        std::fprintf(stderr, "bench_inventions: the level does not save\n");
        return 1;
    }
    ToTheMenu();

    std::vector<double> opens, saves;
    for (int round = 0; round < 5; ++round) {
        opens.push_back(OpenLevel());
        const auto t = std::chrono::steady_clock::now();
        if (!Back()->Save(false)) {
            std::fprintf(stderr, "bench_inventions: the level does not save again\n");
            return 1;
        }
        saves.push_back(Ms(std::chrono::steady_clock::now() - t).count());
        // Back to the menu, as the back button goes, before the level is opened again.
        if (round < 4) ToTheMenu();
    }
    const auto listed = Scripts::Map::LevelFiles::ListNewestFirst(Scripts::Map::LevelFiles::Folder());

    // The ball rolling in circles over the blocks' neighbourhood, painting as it goes.
    auto ball = Object::FindObjectOfType<Scripts::Characters::BallCharacter>();
    if (!ball) {
        std::fprintf(stderr, "bench_inventions: no ball\n");
        return 1;
    }
    std::vector<double> frames;
    for (int i = 0; i < 600; ++i) {
        const float a = static_cast<float>(i) * 0.03f;
        ball->isIdling = false;
        ball->ballRotationSpeed = {std::cos(a) * 8.0f, std::sin(a) * 8.0f};
        frames.push_back(Frame().cpuMs);
    }

    // The bar's row: each tap chooses the next machine round the row.
    namespace Bar = Scripts::GUI::MainScene;
    auto menu = Object::FindObjectOfType<Bar::MainSceneMenu2>();
    auto tools = Object::FindObjectOfType<Scripts::TouchControl::ToolController>();
    if (!menu || !menu->characterPanel || menu->characterPanel->characterButtons.empty() || !tools) {
        std::fprintf(stderr, "bench_inventions: no bar with a row of machines\n");
        return 1;
    }
    const auto& buttons = menu->characterPanel->characterButtons;
    std::vector<double> switches;
    for (size_t i = 0; i < 24; ++i) {
        auto button = buttons[(i + 1) % buttons.size()]->GetComponent<Bar::SelectCharacterButton>();
        auto target = button->targetCharacter->GetComponent<Scripts::Characters::Character>();
        const auto t = std::chrono::steady_clock::now();
        button->OnClick();
        switches.push_back(Ms(std::chrono::steady_clock::now() - t).count());
        auto music = Scripts::MusicSync::_instance;
        const bool scheduled =
            music && (music->currentTrack() == target->musicTrack || music->toTrack() == target->musicTrack ||
                      music->queuedTrack() == target->musicTrack);
        if (tools->activeCharacter().get() != target.get() || !scheduled) {
            std::fprintf(stderr, "bench_inventions: the row button did not switch to %s\n",
                         button->targetCharacter->name().c_str());
            return 1;
        }
        FramesUntil([] { return false; }, 90); // the cross-fade runs out before the next tap
    }

    // Photos from the bar's button, their album writes included.
    auto photo = Object::FindObjectOfType<Bar::PhotoButton>();
    if (!photo) {
        std::fprintf(stderr, "bench_inventions: no photo button\n");
        return 1;
    }
    std::vector<double> photos;
    for (int i = 0; i < 5; ++i) {
        const auto t = std::chrono::steady_clock::now();
        auto picture = photo->MakePicture();
        photos.push_back(Ms(std::chrono::steady_clock::now() - t).count());
        if (!picture || picture->width() != 1024) {
            std::fprintf(stderr, "bench_inventions: no 1024 square photo\n");
            return 1;
        }
        Object::Destroy(picture);
        FramesUntil([] { return false; }, 10);
    }

    // Each machine chosen from the row and driven for 300 frames with the inputs its controls give:
    // drive, buttons held and tapped, turns and heights, so that steps, stomps, shots in flight,
    // crane legs and claws, pillars and the lift all run. The figure is the largest of the eight
    // medians.
    std::vector<std::pair<std::string, double>> machineMedians;
    for (const auto& object : buttons) {
        auto button = object->GetComponent<Bar::SelectCharacterButton>();
        auto machine = button->targetCharacter->GetComponent<Scripts::Characters::Character>();
        button->OnClick();
        FramesUntil([] { return false; }, 30);
        const std::string name = button->targetCharacter->name();
        std::vector<double> driven;
        for (int i = 0; i < 300; ++i) {
            const float a = static_cast<float>(i) * 0.03f;
            machine->isIdling = false;
            machine->ballRotationSpeed = {std::cos(a) * 6.0f, std::sin(a) * 6.0f};
            machine->wheelAngle = a;
            machine->height = 1.5f + 1.5f * std::sin(a);
            machine->wheelDirection = (i % 100 == 50) ? 1 : 0;
            if (i == 0) machine->ButtonPressed(true);
            if (name != "BlockCharacter2" && name != "BlockManLegacy" && name != "JumpMan") {
                // The painter, the stomper, the crane and the stretch man: a press every 25 frames.
                if (i % 25 == 0) machine->ButtonPressed(true);
                if (i % 25 == 2) machine->ButtonPressed(false);
            }
            if (name == "JumpMan" && i % 60 == 30) machine->SecondButtonPressed(true, false);
            if (name == "JumpMan" && i % 60 == 32) machine->SecondButtonPressed(false, false);
            driven.push_back(Frame().cpuMs);
        }
        machine->ButtonPressed(false);
        machine->wheelDirection = 0;
        machineMedians.emplace_back(name, Median(driven));
    }
    double busiest = 0;
    for (const auto& [name, median] : machineMedians) {
        if (std::getenv("BENCH_INVENTIONS_VERBOSE")) std::printf("driven %s: %.4f ms\n", name.c_str(), median);
        busiest = std::max(busiest, median);
    }

    std::printf("levels_saved=%zu\n", listed.size());
    std::printf("level_open_ms=%.2f\n", Median(opens));
    std::printf("level_save_ms=%.2f\n", Median(saves));
    std::printf("peak_memory_mb=%.1f\n", static_cast<double>(PeakKilobytes()) / 1024.0);
    std::printf("main_cpu_ms_per_frame=%.4f\n", Median(frames));
    std::printf("character_switch_ms=%.3f\n", Median(switches));
    std::printf("photo_ms=%.2f\n", Median(photos));
    std::printf("characters_cpu_ms_per_frame=%.4f\n", busiest);
    std::filesystem::remove_all(home);
    return 0;
}
