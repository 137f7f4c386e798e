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
//   doctor_cpu_ms_per_frame  the main thread's processor time of a frame up to its drawing,
//                            the largest of the medians of: the waiting room dragged to and fro by a
//                            finger, the waiting room gliding after a flick, the dog with a flea held
//                            and the mouse's bubbles drifting
//   feeding_switch_ms        a treatment's end (the stars, as a treatment asks) to "_Feeding" loaded,
//                            its set made and its foods found: the frames of the switch that load,
//                            without drawing, the curtains and the fixed waits left out; median over
//                            the fifteen animals' sets
//   food_bite_ms             one bite (the counter, the next drawing, its collider, the crumbs): the
//                            processor time of a frame in which a food held at the mouth is bitten
//                            over that of the frames it is held there unbitten; median of 200 bites
//                            over the fifteen sets
//   treatment_cpu_ms_per_frame (last) a frame's processor time up to its drawing, the largest of
//                            the medians of: the frog rubbed with a dab, the iguana's six flies on
//                            their springs with one carried, the turtle dragged by its leg and a food
//                            held at the mouth
// The treatments and the feeding are found by their scenes' names and their pieces' tags ("Cream",
// "Fly", "TurtleGripFront", "Food", "FeedMouth"), so the bench builds on the game alone; a scene
// without those pieces is reported as missing and left out of the figures.
#include "engine/testing/LinkedLibraries.h"

#include "BenchFigures.h"

#include "games/animal_doctor/kit/VirtualTouch.h"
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
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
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

// [SECTION] The feeding and the later treatments, by name and tag ---------------------------------

// Where the main camera shows the middle of what the object draws (its first renderer that draws
// something), in screen pixels.
bool ScreenOf(const engine::Ref<engine::GameObject>& object, engine::Vector2& at) {
    auto camera = engine::Camera::main();
    if (!object || !camera) return false;
    engine::Vector3 world = object->transform()->position();
    for (const auto& r : object->GetComponentsInChildren<engine::Renderer>()) {
        const engine::Bounds b = r->bounds();
        if (!r->enabled() || (b.extents.x <= 0 && b.extents.y <= 0)) continue;
        world = b.center;
        break;
    }
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    at = {s.x, s.y};
    return true;
}

// A finger of the bench's own (6) at a screen point.
void BenchFinger(engine::TouchPhase phase, engine::Vector2 at) { engine::Input::InjectTouch(6, phase, at); }

// Frames until the scene's pieces of that tag are out and touch is free (at most `seconds`).
std::vector<engine::Ref<engine::GameObject>> Tagged(const char* tag, double seconds = 4.0) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        auto found = engine::GameObject::FindGameObjectsWithTag(tag);
        if (!found.empty() && !VirtualTouch::inputBusy) return found;
        Frame();
    }
    return {};
}

// What a food shows and holds, to tell a bite: its drawings' sprites and which of its parts are on.
std::vector<const void*> FoodLook(const engine::Ref<engine::GameObject>& food) {
    std::vector<const void*> look;
    if (!food) return look;
    for (const auto& sprite : food->GetComponentsInChildren<engine::SpriteRenderer>(true))
        look.push_back(sprite->gameObject()->activeInHierarchy() ? sprite->sprite().get() : nullptr);
    for (const auto& t : food->GetComponentsInChildren<engine::Transform>(true))
        look.push_back(t->gameObject()->activeSelf() ? t.get() : nullptr);
    return look;
}

struct FeedingFigures {
    std::vector<double> switches;
    std::vector<double> biteFrames, heldFrames;
    int sets = 0;
};

// Each food of the feeding in turn carried to the mouth and held there until it has gone; the
// frames in which it was bitten apart from those it was only held.
void EatTheMeal(FeedingFigures& figures) {
    const auto mouths = Tagged("FeedMouth");
    if (mouths.empty()) return;
    for (int round = 0; round < 12; ++round) {
        const auto foods = engine::GameObject::FindGameObjectsWithTag("Food");
        engine::Ref<engine::GameObject> food;
        for (const auto& f : foods)
            if (f && f->activeInHierarchy()) food = f;
        if (!food) return;
        engine::Vector2 from, to;
        if (!ScreenOf(food, from) || !ScreenOf(mouths.front(), to)) return;
        BenchFinger(engine::TouchPhase::Began, from);
        Frame();
        for (int i = 1; i <= 20; ++i) {
            BenchFinger(engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / 20.0f));
            Frame();
        }
        for (int i = 0; i < 900 && food && food->activeInHierarchy(); ++i) {
            const auto before = FoodLook(food);
            BenchFinger(engine::TouchPhase::Stationary, to);
            const double cpu = Frame().cpuMs;
            if (!food || !food->activeInHierarchy()) break; // (the last bite's flight: not a bite of its own)
            (FoodLook(food) != before ? figures.biteFrames : figures.heldFrames).push_back(cpu);
        }
        BenchFinger(engine::TouchPhase::Ended, to);
        Frame();
    }
}

// A treatment's end to the feeding, for each animal's set: the switch's loading frames; then the
// meal eaten at the mouth; then on to the next animal's treatment behind the curtain.
FeedingFigures Feedings() {
    FeedingFigures figures;
    for (int round = 0; round < 3 && figures.biteFrames.size() < 200; ++round) {
        for (const char* animal : SceneNames::kAnimals) {
            Game_Controller::SelectedCharacter = animal;
            // (only this one healed, so that the clouds never bring the night)
            for (auto& [name, healed] : Game_Controller::HealedAnimal) healed = false;
            if (!ToTreatment(animal)) continue;
            for (int i = 0; i < 30; ++i) Frame();
            const double ms = Switch(SceneNames::Feeding, GUI_Controller::TransitionType::Stars, false);
            if (ActiveScene() != SceneNames::Feeding) continue;
            if (round == 0) figures.switches.push_back(ms);
            ++figures.sets;
            EatTheMeal(figures);
            // (the feeding leaves for the waiting room by itself: let its switch end)
            for (int i = 0; i < 900 && ActiveScene() == SceneNames::Feeding; ++i) Frame();
            for (int i = 0; i < 1200 && GUI_Controller::GUIController && GUI_Controller::GUIController->switching();
                 ++i)
                Frame();
        }
    }
    return figures;
}

// A tap on the scene's object of that name (where it is drawn); false without it.
bool TapOn(const char* name) {
    engine::Vector2 at;
    if (!ScreenOf(engine::GameObject::Find(name), at)) return false;
    BenchFinger(engine::TouchPhase::Began, at);
    Frame();
    BenchFinger(engine::TouchPhase::Ended, at);
    Frame();
    return true;
}

// A finger on the piece of that tag (after a tap on the object named `tapFirst`, when given, which
// brings the piece out), taken over to the object named `over` (when given) and moved along `path`
// (screen offsets, one a frame, round and round) for 300 frames: their processor times. Empty
// without the piece.
std::vector<double> Handled(const char* scene, const char* tag, const std::vector<engine::Vector2>& path,
                            const char* tapFirst = nullptr, const char* over = nullptr) {
    std::vector<double> frames;
    if (!ToTreatment(scene)) return frames;
    for (int i = 0; i < 150; ++i) Frame(); // (the scene's own entrance)
    if (tapFirst) {
        if (!TapOn(tapFirst)) return frames;
        for (int i = 0; i < 90; ++i) Frame();
    }
    const auto pieces = Tagged(tag);
    engine::Vector2 at, to;
    if (pieces.empty() || !ScreenOf(pieces.front(), at)) return frames;
    BenchFinger(engine::TouchPhase::Began, at);
    Frame();
    if (over && ScreenOf(engine::GameObject::Find(over), to)) {
        for (int i = 1; i <= 20; ++i) {
            BenchFinger(engine::TouchPhase::Moved, at + (to - at) * (static_cast<float>(i) / 20.0f));
            Frame();
        }
        at = to;
    }
    for (int i = 0; i < 300; ++i) {
        BenchFinger(engine::TouchPhase::Moved, at + path[static_cast<size_t>(i) % path.size()]);
        frames.push_back(Frame().cpuMs);
    }
    BenchFinger(engine::TouchPhase::Ended, at + path.back());
    Frame();
    return frames;
}

// A path of `n` points from the start out to `to` and back.
std::vector<engine::Vector2> ToAndFro(engine::Vector2 to, int n) {
    std::vector<engine::Vector2> path;
    for (int i = 0; i < n; ++i) {
        const float f = static_cast<float>(i < n / 2 ? i : n - i) / static_cast<float>(n / 2);
        path.push_back(to * f);
    }
    return path;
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

    // The feeding after each animal's treatment, and the later treatments handled by a finger.
    const FeedingFigures feeding = Feedings();
    std::map<std::string, double> treatments;
    const float h = static_cast<float>(engine::Screen::height());
    // (the tube tapped squeezes out a dab, which is rubbed to and fro over the frog)
    const auto frog = Handled("Grodilainen", "Cream", ToAndFro({h * 0.15f, h * 0.05f}, 40), "CreamTube", "Grodilainen");
    const auto flies = Handled("Leguan", "Fly", ToAndFro({h * 0.1f, h * 0.15f}, 120));
    const auto turtle = Handled("Turtle", "TurtleGripFront", ToAndFro({h * 0.25f, -h * 0.1f}, 60));
    if (!frog.empty()) treatments["frog_rubbing"] = bench::Median(frog);
    if (!flies.empty()) treatments["iguana_flies"] = bench::Median(flies);
    if (!turtle.empty()) treatments["turtle_dragged"] = bench::Median(turtle);
    if (!feeding.heldFrames.empty()) treatments["food_at_the_mouth"] = bench::Median(feeding.heldFrames);

    std::printf("scene_switch_ms=%.2f\n", bench::Median(switches));
    std::printf("scene_switch_first_ms=%.2f\n", switches.front());
    std::printf("animal_spawn_ms=%.3f\n", bench::Median(spawns));
    std::printf("waiting_room_drag_cpu_ms=%.4f\n", dragging);
    std::printf("waiting_room_glide_cpu_ms=%.4f\n", gliding);
    std::printf("dog_flea_held_cpu_ms=%.4f\n", dog);
    std::printf("mouse_bubbles_cpu_ms=%.4f\n", mouse);
    std::printf("peak_memory_mb=%.1f\n", static_cast<double>(bench::PeakKilobytes()) / 1024.0);
    std::printf("doctor_cpu_ms_per_frame=%.4f\n", std::max({dragging, gliding, dog, mouse}));
    if (feeding.switches.empty()) std::printf("feeding_switch_ms=missing (no feeding came)\n");
    else
        std::printf("feeding_switch_ms=%.2f (%zu sets; %d feedings)\n", bench::Median(feeding.switches),
                    feeding.switches.size(), feeding.sets);
    if (feeding.biteFrames.empty() || feeding.heldFrames.empty())
        std::printf("food_bite_ms=missing (no food was bitten at the mouth)\n");
    else
        std::printf("food_bite_ms=%.4f (%zu bites)\n",
                    bench::Median(feeding.biteFrames) - bench::Median(feeding.heldFrames), feeding.biteFrames.size());
    double largest = 0.0;
    for (const auto& [name, ms] : treatments) {
        std::printf("treatment_%s_cpu_ms=%.4f\n", name.c_str(), ms);
        largest = std::max(largest, ms);
    }
    for (const char* name : {"frog_rubbing", "iguana_flies", "turtle_dragged", "food_at_the_mouth"})
        if (!treatments.count(name)) std::printf("treatment_%s_cpu_ms=missing\n", name);
    std::printf("treatment_cpu_ms_per_frame=%.4f\n", largest);
    std::filesystem::remove_all(home);
    return 0;
}
