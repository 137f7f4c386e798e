// The sushi kitchen's food model on a headless GL screen. Prints:
//   outline_trace_ms   one collider outline traced from a 500-triangle mesh's silhouette (drawn by
//                      the hidden outline camera, read back, traced and thinned), wall time with the
//                      read-back waiting for the drawing; median of 21, after one that makes the
//                      renderer
//   fridge_take_ms     the main thread's processor time of the frame in which a tap on the built
//                      fridge's middle box is answered: the model under the finger found and
//                      hidden, a piece of its food made and laid on a tray plate; median of 21
//   slice_ms           a capped cut of a 1,000-triangle food, one cap per cut outline; median
//                      of 51
//   kitchen_cpu_ms_per_frame (last) the main thread's processor time of a frame up to its drawing in
//                      the built restaurant at the bench: 30 table foods tumbling (thrown up
//                      again every 2 s), the tray open with 15 foods whose row a finger scrolls
//                      back and forth, then the condiments' row shown and a bottle lifted over the
//                      foods and shaken; median of 720 frames
// The food meshes are closed, rounded rolls made here (a stretched sphere of 25 segments), the
// size of the kitchen's food models.
#include "engine/testing/LinkedLibraries.h"

#include "SushiBench.h"

#include "games/sushi/food/ColliderOutlines.h"
#include "games/sushi/food/Condiments.h"
#include "games/sushi/food/CondimentsTray.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/Fridge.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/Slicer.h"
#include "games/sushi/food/TrayPlates.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/scenes/FoodAssembly.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Window.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;

struct Roll {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uvs;
    std::vector<engine::Color32> colors;
    std::vector<int> indices;
};

// A sphere of `segments` around and `rings` pole to pole, stretched along x: 2 * segments *
// (rings - 1) triangles.
Roll MakeRoll(int segments, int rings) {
    Roll roll;
    const float pi = std::numbers::pi_v<float>;
    for (int r = 0; r <= rings - 1; ++r) {
        const float theta = pi * static_cast<float>(r) / static_cast<float>(rings - 1);
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2.0f * pi * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 n(std::cos(theta), std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi));
            roll.vertices.push_back({1.6f * n.x, 0.6f * n.y, 0.6f * n.z});
            roll.normals.push_back(n);
            roll.uvs.push_back({static_cast<float>(s) / static_cast<float>(segments),
                                static_cast<float>(r) / static_cast<float>(rings - 1)});
            roll.colors.push_back({230, 200, 160, 255});
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings - 1; ++r)
        for (int s = 0; s < segments; ++s) {
            const int a = r * row + s, b = a + 1, c = a + row, d = c + 1;
            roll.indices.insert(roll.indices.end(), {a, c, b, b, c, d});
        }
    return roll;
}

template <class F>
double MedianMs(int runs, F&& run) {
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return bench::Median(samples);
}

bench::FrameTimer g_timer;

int Fail(const char* what) {
    std::fprintf(stderr, "bench_sushi_food: %s\n", what);
    return 1;
}

using bench::sushi::FindMaster;

bool FramesUntil(const std::function<bool()>& done, int most) { return bench::sushi::FramesUntil(g_timer, done, most); }

// Taps on the fridge's middle box (see the header): the processor time of each frame that put a
// piece on the tray; between taps (untimed) the piece goes and the box refills. None when a tap
// took nothing (said why).
std::vector<double> FridgeTakeFrames() {
    using namespace Maroki;
    std::vector<double> frames;
    StationManager& manager = *bench::sushi::Manager();
    auto* foods = FoodManager::Instance();
    auto* fridge = FindMaster<Fridge>();
    auto* tray = FindMaster<TrayManager>();
    if (!foods || !fridge || !tray || !foods->mainCamera) return Fail("the fridge is not placed"), frames;
    // (with the tray shut the view at rest on the fridge goes on to the door)
    tray->Open(false, false);
    manager.Select(StationType::Fridge, false);
    if (!FramesUntil(bench::sushi::Resting, 600)) return Fail("the fridge does not come to rest"), frames;
    for (int i = 0; i < 30; ++i) g_timer.Step();
    const Vector3 centre = foods->mainCamera->WorldToScreenPoint(fridge->touchBounds.center);
    for (int tap = 0; tap < 21; ++tap) {
        const size_t before = foods->trayFoods.size();
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, {centre.x, centre.y});
        double answered = -1.0;
        for (int i = 0; i < 30 && answered < 0.0; ++i) {
            if (i == 1) engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {centre.x, centre.y});
            const double cpu = g_timer.Step().cpuMs;
            if (foods->trayFoods.size() > before) answered = cpu;
        }
        if (answered < 0.0) {
            std::fprintf(stderr, "bench_sushi_food: tap %d on the fridge's box took no piece (door %s)\n", tap,
                         fridge->isDoorOpen() ? "open" : "shut");
            return {};
        }
        frames.push_back(answered);
        for (int i = 0; i < 40; ++i) g_timer.Step();
        while (!foods->trayFoods.empty()) {
            auto piece = foods->trayFoods.back();
            tray->RemoveFood(*piece);
            foods->DestroyFoodInstance(piece, true);
        }
        for (auto* row : fridge->rows()) row->Refill();
        for (int i = 0; i < 10; ++i) g_timer.Step();
    }
    return frames;
}

// The kitchen at the bench in play (see the header); its frames' processor times, none when the
// bench did not come to rest (said why).
std::vector<double> KitchenFrames() {
    using namespace Maroki;
    std::vector<double> frames;
    StationManager& manager = *bench::sushi::Manager();
    manager.Select(StationType::FoodPreparation, false);
    if (!FramesUntil(bench::sushi::Resting, 600)) return Fail("the bench does not come to rest"), frames;
    auto* foods = FoodManager::Instance();
    auto* tray = FindMaster<TrayManager>();
    auto* condiments = FindMaster<CondimentsTray>();
    Station* bench = manager.GetStation(StationType::FoodPreparation);
    if (!foods || !tray || !condiments || !bench) return Fail("the kitchen is not placed"), frames;

    tray->Open(false, false);
    const FoodType kinds[] = {FoodType::TUNA,    FoodType::SALMON, FoodType::CUCUMBER,
                              FoodType::AVOCADO, FoodType::SHRIMP, FoodType::TOMATO};
    int onTray = 0;
    for (int i = 0; i < 15; ++i) {
        auto blueprint = foods->Blueprint(kinds[i % 6]);
        if (blueprint && tray->AddFood(foods->CreateFoodInstance(blueprint), TrayPlateType::Normal, false)) ++onTray;
    }
    const Vector3 table = bench->transform()->position();
    for (int i = 0; i < 30; ++i) {
        auto blueprint = foods->Blueprint(kinds[i % 6]);
        const Vector3 at = table + Vector3(-2.6f + 0.18f * static_cast<float>(i),
                                           kFoodTableTop + 0.8f + 0.4f * static_cast<float>(i % 3), kFoodPlaneZ);
        if (blueprint) foods->SpawnSceneFood(foods->CreateFoodInstance(blueprint), at);
    }
    for (int i = 0; i < 30; ++i) g_timer.Step();
    std::printf("table_foods=%zu tray_foods=%d\n", foods->sceneFoods.size(), onTray);

    auto throwUp = [&] {
        int k = 0;
        for (const auto& food : foods->sceneFoods) {
            if (!food || !food->body) continue;
            food->body->SetVelocity({(k % 2 == 0 ? 1.0f : -1.0f) * 1.5f, 6.0f + 0.1f * static_cast<float>(k % 7)});
            food->body->SetAngularVelocity(180.0f);
            food->body->WakeUp();
            ++k;
        }
    };
    auto measured = [&] { frames.push_back(g_timer.Step().cpuMs); };
    // The plates' row: a finger along the tray's strip, there and back, gliding after each swipe.
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    const float strip = h * 0.13f;
    for (int swipe = 0; frames.size() < 360; ++swipe) {
        if (swipe % 2 == 0) throwUp();
        const float from = swipe % 2 == 0 ? 0.6f : 0.33f, to = swipe % 2 == 0 ? 0.33f : 0.6f;
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, {w * from, strip});
        measured();
        for (int i = 1; i <= 10; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {w * (from + (to - from) * i / 10.0f), strip});
            measured();
        }
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {w * to, strip});
        for (int i = 0; i < 50; ++i) measured();
    }
    // The condiments' row, a bottle shaken over the foods twice a second.
    tray->ToggleTrayType();
    for (int i = 0; i < 30; ++i) g_timer.Step();
    CondimentBottle* bottle = nullptr;
    for (const auto& c : condiments->condiments())
        if (c && c->type() == Condiment::CondimentType::SoySauce) bottle = c.get();
    if (!bottle) return Fail("no soy sauce on the condiments' row"), std::vector<double>{};
    const int shakesBefore = bottle->shakesEmitted();
    // A finger lifts the bottle, carries it over the table's foods and shakes it: down and up again
    // every 12 frames, as the child does.
    const Vector3 held = tray->trayCamera->WorldToScreenPoint(bottle->touchCollider->bounds().center);
    const Vector2 over(w * 0.5f, h * 0.55f);
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, {held.x, held.y});
    measured();
    measured();
    for (int i = 1; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10.0f;
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved,
                                   Vector2(held.x, held.y) + (over - Vector2(held.x, held.y)) * t);
        measured();
    }
    for (int i = 0; frames.size() < 720; ++i) {
        if (i % 120 == 0) throwUp();
        if (i % 6 == 0)
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, over - Vector2(0.0f, i % 12 == 0 ? 30.0f : 0.0f));
        measured();
    }
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, over);
    g_timer.Step();
    if (bottle->shakesEmitted() == shakesBefore) return Fail("the bottle never sprayed"), std::vector<double>{};
    return frames;
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    // The restaurant's package and bundles first (they make the headless screen); the model's own
    // figures are taken in a scene of their own before the restaurant loads.
    const auto bundles =
        bench::sushi::Start("bench_sushi_food", PIPKIN_BENCH_PACKAGE_DIR, g_timer, [] { g_timer.Step(); });
    if (!bundles) return 1;
    engine::SceneManager::CreateScene("Bench");

    const Roll small = MakeRoll(25, 11);
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices(small.vertices);
    mesh->SetTriangles(small.indices);
    Maroki::ColliderOutlines outlines;
    const engine::Quaternion turn = glm::angleAxis(0.4f, Vector3(0, 0, 1));
    size_t points = outlines.GenerateColliderHullPaths(mesh, {1, 1, 1}, turn, 0.0f, false).front().size();
    const double traceMs = MedianMs(21, [&] {
        points = outlines.GenerateColliderHullPaths(mesh, {1, 1, 1}, turn, 0.0f, false).front().size();
    });

    const Roll food = MakeRoll(25, 21);
    Maroki::SliceSettings cut;
    cut.sliceStart = {0.3f, -2.0f, 0.0f};
    cut.sliceEnd = {0.5f, 2.0f, 0.0f};
    cut.min = {-1.6f, -0.6f, -0.6f};
    cut.max = {1.6f, 0.6f, 0.6f};
    cut.tilling = {0.5f, 0.5f};
    cut.fillInCenter = true;
    cut.concaveMesh = true;
    const Maroki::SliceSource source{food.vertices, food.indices, food.uvs, food.normals, food.colors};
    Maroki::MeshSlicerOutput out = Maroki::Slicer::SliceMesh(source, cut);
    const double sliceMs = MedianMs(51, [&] { out = Maroki::Slicer::SliceMesh(source, cut); });

    std::printf("outline_points=%zu triangles_traced=%zu triangles_cut=%zu halves=%d+%d\n", points,
                small.indices.size() / 3, food.indices.size() / 3, out.indicesACount / 3, out.indicesBCount / 3);
    std::printf("outline_trace_ms=%.3f\n", traceMs);
    engine::SceneManager::LoadScene(Maroki::ScenePath(Maroki::Scenes::kRestaurant));
    if (!FramesUntil(bench::sushi::Resting, 600)) return Fail("the restaurant does not come to rest");
    const std::vector<double> takes = FridgeTakeFrames();
    if (takes.empty()) return 1;
    const std::vector<double> play = KitchenFrames();
    if (play.empty()) return 1;
    std::printf("fridge_take_ms=%.3f\n", bench::Median(takes));
    std::printf("slice_ms=%.3f\n", sliceMs);
    std::printf("kitchen_cpu_ms_per_frame=%.3f\n", bench::Median(play));
    return 0;
}
