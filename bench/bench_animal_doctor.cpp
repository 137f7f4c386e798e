// The animal doctor in its own process with a fresh data folder, on a headless 720x1280 (portrait)
// screen from the built package. The intro's scene brings up the game controller, the interface
// camera and the touch handler; then, as a switch to the waiting room does its loads:
//   scene_switch_ms          "_Loader" loaded and its first frame, then "_CharacterSelect" loaded
//                            (the old scene unloaded) and its first frame, then every animal of the
//                            room spawned and one more frame, all without drawing; the curtains,
//                            fades and fixed waits of a real switch are left out; median of six
//                            rounds (the first reads the figures)
//   animal_spawn_ms          one waiting-room animal taken away and spawned again (its figure
//                            copied, its touch area measured, "Idle" started); median of 140
//   peak_memory_mb           the process's peak memory
//   doctor_cpu_ms_per_frame  (last) the main thread's processor time of a frame up to its drawing,
//                            the largest of the medians of: the waiting room dragged to and fro by a
//                            finger, and the waiting room gliding after a flick
#include "engine/testing/LinkedLibraries.h"

#include "BenchFigures.h"

#include "games/animal_doctor/scenes/GameScenes.h"
#include "games/animal_doctor/systems/GUI_Controller.h"
#include "games/animal_doctor/systems/Game_Controller.h"
#include "games/animal_doctor/waiting_room/CharacterSelect_Camera.h"
#include "games/animal_doctor/waiting_room/CharacterSelect_Character.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

using namespace Pawlo;
using Ms = std::chrono::duration<double, std::milli>;
bench::FrameTimer g_timer;

bench::FrameTimer::Times Frame() { return g_timer.Step(); }

int Fail(const char* what) {
    std::fprintf(stderr, "bench_animal_doctor: %s\n", what);
    return 1;
}

double Load(const char* scene) {
    const auto t = std::chrono::steady_clock::now();
    engine::SceneManager::LoadScene(ScenePath(scene), engine::LoadSceneMode::Single);
    // (the navigator shows a scene's root as it brings the scene in; here it is shown at once)
    for (auto& root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) root->SetActive(true);
    const double loading = Ms(std::chrono::steady_clock::now() - t).count();
    return loading + Frame().undrawnMs;
}

std::vector<engine::Ref<CharacterSelect_Character>> Places() {
    std::vector<engine::Ref<CharacterSelect_Character>> places;
    for (auto& root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        for (auto& place : root->GetComponentsInChildren<CharacterSelect_Character>(true)) places.push_back(place);
    return places;
}

// The loads of a switch into the waiting room, its animals spawned, without waits.
double SwitchToWaitingRoom() {
    double ms = Load(SceneNames::Loader);
    ms += Load(SceneNames::CharacterSelect);
    const auto t = std::chrono::steady_clock::now();
    for (auto& place : Places()) place->SpawnMyAnimal();
    ms += Ms(std::chrono::steady_clock::now() - t).count();
    return ms + Frame().undrawnMs;
}

// A finger across the row and back (or, flicking, once to the left and let go).
std::vector<double> Drag(bool flick) {
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    std::vector<double> frames;
    for (int stroke = 0; stroke < 5; ++stroke) {
        engine::Input::InjectTouch(4, engine::TouchPhase::Began, {w * 0.8f, h * 0.3f});
        Frame();
        const int steps = flick ? 8 : 120;
        for (int i = 0; i < steps; ++i) {
            const float s = static_cast<float>(i % 60) / 60.0f;
            const float x =
                flick ? (0.8f - 0.08f * static_cast<float>(i)) * w : (i < 60 ? 0.8f - 0.6f * s : 0.2f + 0.6f * s) * w;
            engine::Input::InjectTouch(4, engine::TouchPhase::Moved, {x, h * 0.3f});
            const double cpu = Frame().cpuMs;
            if (!flick) frames.push_back(cpu);
        }
        engine::Input::InjectTouch(4, engine::TouchPhase::Ended, {flick ? 0.16f * w : 0.8f * w, h * 0.3f});
        Frame();
        if (flick)
            for (int i = 0; i < 90; ++i) frames.push_back(Frame().cpuMs);
    }
    return frames;
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    const auto home = std::filesystem::temp_directory_path() / "bench_animal_doctor";
    if (!bench::StartHeadless("bench_animal_doctor", home, PIPKIN_BENCH_PACKAGE_DIR, 720, 1280)) return 1;
    g_timer.Install();
    engine::Input::Install();
    // (kept to the end: the bundles stay loaded while their requests live)
    const bench::GameBundles bundles = bench::LoadGameBundles("bench_animal_doctor", "Pawlo", "pawlo", [] { Frame(); });
    if (!bundles.Loaded()) return 1;

    Load(SceneNames::Intro);
    for (int i = 0; i < 5; ++i) Frame();
    if (!GUI_Controller::GUIController) return Fail("no interface controller after the intro");

    std::vector<double> switches;
    for (int round = 0; round < 6; ++round) {
        switches.push_back(SwitchToWaitingRoom());
        const auto places = Places();
        if (places.size() != 7) return Fail("the waiting room has not seven places");
        for (auto& place : places)
            if (!place->animal) return Fail("an animal did not spawn");
        Load(SceneNames::Menu);
    }

    SwitchToWaitingRoom();
    std::vector<double> spawns;
    for (int round = 0; round < 20; ++round) {
        for (auto& place : Places()) {
            const auto old = place->animal;
            place->DestroyAnimal();
            const auto t = std::chrono::steady_clock::now();
            place->SpawnMyAnimal();
            spawns.push_back(Ms(std::chrono::steady_clock::now() - t).count());
            if (!place->animal || place->animal == old || place->AnimalAnimationHelpers.empty())
                return Fail("an animal was not spawned anew");
        }
        Frame();
    }

    // The room settled (the first visit's pan over), then dragged, then flicked into its glide.
    Game_Controller::newGameStarted = false;
    for (int i = 0; i < 240; ++i) Frame();
    if (!CharacterSelect_Camera::CamScript) return Fail("no waiting room camera");
    const float before = Game_Controller::WaitingRoomCameraSpot;
    const double dragging = bench::Median(Drag(false));
    const double gliding = bench::Median(Drag(true));
    if (Game_Controller::WaitingRoomCameraSpot == before) return Fail("the row never moved");

    std::printf("scene_switch_ms=%.2f\n", bench::Median(switches));
    std::printf("scene_switch_first_ms=%.2f\n", switches.front());
    std::printf("animal_spawn_ms=%.3f\n", bench::Median(spawns));
    std::printf("waiting_room_drag_cpu_ms=%.4f\n", dragging);
    std::printf("waiting_room_glide_cpu_ms=%.4f\n", gliding);
    std::printf("peak_memory_mb=%.1f\n", static_cast<double>(bench::PeakKilobytes()) / 1024.0);
    std::printf("doctor_cpu_ms_per_frame=%.4f\n", std::max(dragging, gliding));
    std::filesystem::remove_all(home);
    return 0;
}
