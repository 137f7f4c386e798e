// The animal doctor in its own process with a fresh data folder, on a headless 720x1280 (portrait)
// screen from the built package. The intro is entered through the scene navigator, as the shell
// does; it brings up the game controller, the interface camera and the touch handler and goes on to
// the menu. Then:
//   scene_switch_ms          the menu's Play, as the button asks it of the interface controller:
//                            the menu unloaded, "_Loader" navigated to and shown, the waiting room
//                            navigated to and its first frame, every animal of the room spawned;
//                            the frames of the switch that do its work, without drawing; the fade
//                            to white and back and the fixed waits (frames where nothing loads,
//                            navigates or spawns) are left out; median of six rounds, each back to
//                            the menu the same way (the first round reads the figures)
//   animal_spawn_ms          one waiting-room animal taken away and spawned again (its figure
//                            copied, its touch area measured, "Idle" started); median of 140
//   peak_memory_mb           the process's peak memory
//   dog_flea_held_cpu_ms     the dog's treatment mid-wave (its fleas hopping about the fur), one flea
//                            held still by a finger: a frame's processor time up to its drawing,
//                            median of 300
//   mouse_bubbles_cpu_ms     the mouse's bath with its six bubbles drifting on the 2-D physics: the
//                            same, median of 300
//   doctor_cpu_ms_per_frame  (last) the main thread's processor time of a frame up to its drawing,
//                            the largest of the medians of: the waiting room dragged to and fro by a
//                            finger, the waiting room gliding after a flick, the dog with a flea held
//                            and the mouse's bubbles drifting
#include "engine/testing/LinkedLibraries.h"

#include "BenchFigures.h"

#include "games/animal_doctor/scenes/GameScenes.h"
#include "games/animal_doctor/systems/GUI_Controller.h"
#include "games/animal_doctor/systems/Game_Controller.h"
#include "games/animal_doctor/treatments/Heal_Dog.h"
#include "games/animal_doctor/treatments/Heal_Mus.h"
#include "games/animal_doctor/waiting_room/CharacterSelect_Camera.h"
#include "games/animal_doctor/waiting_room/CharacterSelect_Character.h"

#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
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

bool NavigatorBusy() {
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    return navigator && navigator->IsBusy();
}

std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

std::vector<engine::Ref<CharacterSelect_Character>> Places() {
    std::vector<engine::Ref<CharacterSelect_Character>> places;
    for (auto& root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        for (auto& place : root->GetComponentsInChildren<CharacterSelect_Character>(true)) places.push_back(place);
    return places;
}

int SpawnedAnimals() {
    int spawned = 0;
    for (auto& place : Places()) spawned += place->animal ? 1 : 0;
    return spawned;
}

// A switch through the interface controller, stepped until it is over; the time of the frames that
// load: from the one that starts navigating to "_Loader" to the one that spawns the last animal,
// but for those that only wait (no navigation under way at either end, the scene and the animals
// unchanged).
double Switch(const char* scene, GUI_Controller::TransitionType type, bool useLoader) {
    GUI_Controller::SwitchScene(scene, type, false, useLoader);
    double ms = 0;
    for (int i = 0; i < 1200 && GUI_Controller::GUIController && GUI_Controller::GUIController->switching(); ++i) {
        const bool loading = Game_Controller::isLoading, busy = NavigatorBusy();
        const std::string before = ActiveScene();
        const int spawned = SpawnedAnimals();
        const double frameMs = Frame().undrawnMs;
        if (!loading && !Game_Controller::isLoading) continue;
        const bool waited = loading && Game_Controller::isLoading && !busy && !NavigatorBusy() &&
                            before == ActiveScene() && spawned == SpawnedAnimals();
        if (!waited) ms += frameMs;
    }
    return ms;
}

// The menu's Play (the white fade and the loader's animals, as the button asks).
double SwitchToWaitingRoom() { return Switch(SceneNames::CharacterSelect, GUI_Controller::TransitionType::Fade, true); }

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

// Straight to a treatment scene behind the curtain, as a picked animal goes (the switch's frames
// not counted); true when it is showing and the switch is over.
bool ToTreatment(const std::string& animal) {
    const std::string scene = std::string(SceneNames::HealPrefix) + animal;
    GUI_Controller::SwitchScene(scene.c_str(), GUI_Controller::TransitionType::Curtain, false, false);
    for (int i = 0; i < 1200 && GUI_Controller::GUIController && GUI_Controller::GUIController->switching(); ++i)
        Frame();
    return ActiveScene() == scene;
}

// The dog's fleas come wave by wave; the first flea that has come is held by a finger (above its
// feet, where its touch test looks) while the others hop: the frames' processor times.
std::vector<double> DogWithAFleaHeld() {
    std::vector<double> frames;
    engine::Ref<Bug> flea;
    for (int i = 0; i < 900 && !flea; ++i) {
        Frame();
        for (auto& bug : engine::Object::FindObjectsOfType<Bug>())
            if (!bug->BugDone && !flea) flea = bug;
    }
    auto camera = engine::Camera::main();
    if (!flea || !camera) return frames;
    for (int i = 0; i < 30; ++i) Frame(); // (the wave all out)
    const engine::Vector3 s = camera->WorldToScreenPoint(flea->transform()->position() +
                                                         0.5f * (camera->transform()->rotation() * engine::Vec3::up));
    engine::Input::InjectTouch(5, engine::TouchPhase::Began, {s.x, s.y});
    Frame();
    if (!flea->holder) return frames;
    for (int i = 0; i < 300; ++i) {
        engine::Input::InjectTouch(5, engine::TouchPhase::Stationary, {s.x, s.y});
        frames.push_back(Frame().cpuMs);
    }
    engine::Input::InjectTouch(5, engine::TouchPhase::Ended, {s.x, s.y});
    Frame();
    return frames;
}

// The mouse's bubbles drifting (no finger): the frames' processor times.
std::vector<double> MouseBubblesDrifting() {
    std::vector<double> frames;
    auto mouse = engine::Object::FindObjectOfType<Heal_Mus>();
    if (!mouse || mouse->bubbles.empty()) return frames;
    for (int i = 0; i < 60; ++i) Frame();
    const engine::Vector3 from = mouse->bubbles.front()->transform()->position();
    for (int i = 0; i < 300; ++i) frames.push_back(Frame().cpuMs);
    if (mouse->bubbles.front()->transform()->position() == from) frames.clear();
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

    auto navigator = VumoNavigation::SceneNavigator::Instance();
    const auto intro =
        VumoScopedAssetMaps::ScopedAssetMap::GetSceneReference(std::string(SceneNames::Intro) + ".scene");
    if (!navigator || !navigator->TryNavigateToScene(intro, nullptr, nullptr, nullptr, true, true))
        return Fail("the navigator does not go to the intro");
    for (int i = 0; i < 1200 && (ActiveScene() != SceneNames::Menu || NavigatorBusy()); ++i) Frame();
    for (int i = 0; i < 5; ++i) Frame();
    if (!GUI_Controller::GUIController) return Fail("no interface controller after the intro");
    if (ActiveScene() != SceneNames::Menu) return Fail("the intro did not go on to the menu");

    std::vector<double> switches;
    for (int round = 0; round < 6; ++round) {
        switches.push_back(SwitchToWaitingRoom());
        if (ActiveScene() != SceneNames::CharacterSelect) return Fail("the switch did not reach the waiting room");
        const auto places = Places();
        if (places.size() != std::size(SceneNames::kAnimals)) return Fail("the waiting room has not all its places");
        for (auto& place : places)
            if (!place->animal) return Fail("an animal did not spawn");
        if (round < 5) {
            Switch(SceneNames::Menu, GUI_Controller::TransitionType::Fade, false);
            if (ActiveScene() != SceneNames::Menu) return Fail("the switch did not return to the menu");
        }
    }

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

    // Two treatments: the dog with a flea held mid-wave, the mouse's bubbles drifting.
    if (!ToTreatment("Dog")) return Fail("the dog's treatment did not come");
    const auto dogFrames = DogWithAFleaHeld();
    if (dogFrames.empty()) return Fail("no flea came to be held by the finger");
    const double dog = bench::Median(dogFrames);
    if (!ToTreatment("Mus")) return Fail("the mouse's treatment did not come");
    const auto mouseFrames = MouseBubblesDrifting();
    if (mouseFrames.empty()) return Fail("the mouse's bath has no drifting bubbles");
    const double mouse = bench::Median(mouseFrames);

    std::printf("scene_switch_ms=%.2f\n", bench::Median(switches));
    std::printf("scene_switch_first_ms=%.2f\n", switches.front());
    std::printf("animal_spawn_ms=%.3f\n", bench::Median(spawns));
    std::printf("waiting_room_drag_cpu_ms=%.4f\n", dragging);
    std::printf("waiting_room_glide_cpu_ms=%.4f\n", gliding);
    std::printf("dog_flea_held_cpu_ms=%.4f\n", dog);
    std::printf("mouse_bubbles_cpu_ms=%.4f\n", mouse);
    std::printf("peak_memory_mb=%.1f\n", static_cast<double>(bench::PeakKilobytes()) / 1024.0);
    std::printf("doctor_cpu_ms_per_frame=%.4f\n", std::max({dragging, gliding, dog, mouse}));
    std::filesystem::remove_all(home);
    return 0;
}
