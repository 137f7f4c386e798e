// The sushi kitchen's food model on a headless GL screen. Prints:
//   outline_trace_ms   one collider outline traced from a 500-triangle mesh's silhouette (drawn by
//                      the hidden outline camera, read back, traced and thinned), wall time with the
//                      read-back waiting for the drawing; median of 21, after one that makes the
//                      renderer
//   fridge_take_ms     the frame of a tap on a fridge box: the model nearest the finger found and
//                      hidden, a piece of its food made and laid on the tray; median of 41
//   slice_ms           (last) a capped cut of a 1,000-triangle food, one cap per cut outline;
//                      median of 51
// The food meshes are closed, rounded rolls made here (a stretched sphere of 25 segments), the
// size of the kitchen's food models.
#include "engine/testing/LinkedLibraries.h"

#include "BenchFigures.h"

#include "games/sushi/food/ColliderOutlines.h"
#include "games/sushi/food/FoodBoxes.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/Slicer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Window.h"

#include <chrono>
#include <cmath>
#include <cstdio>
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

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    engine::WindowSettings settings;
    settings.width = 1280;
    settings.height = 720;
    settings.headless = true;
    if (!engine::Window::Create(settings)) {
        std::fprintf(stderr, "bench_sushi_food: no headless GL context\n");
        return 1;
    }
    engine::Clock::SetManual(true);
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

    // A box of five tuna models in front of a tray of five spots; each tap takes one out, and
    // between taps (untimed) the piece leaves the tray and the box refills when empty.
    auto kitchen = engine::GameObject::Create("Kitchen");
    auto foods = kitchen->AddComponent<Maroki::FoodManager>();
    auto tray = engine::GameObject::Create("Tray")->AddComponent<Maroki::TrayManager>();
    tray->foodManager = foods.get();
    foods->tray = tray.get();
    tray->Start(); // its spots, as the game root would start it
    auto tuna = std::make_shared<Maroki::FoodBlueprint>();
    tuna->Type = Maroki::FoodType::TUNA;
    tuna->radius = 0.36f;
    auto boxGo = engine::GameObject::Create("Box");
    auto box = boxGo->AddComponent<Maroki::FoodBox>();
    Maroki::AddFoodBoxModels(boxGo, tuna, 5, 0.3f, 0.4f);
    box->foodManager = foods.get();
    box->tray = tray.get();
    box->SetupBox();
    const engine::Ray tap(Vector3(0.0f, 0.0f, 5.0f), Vector3(0.0f, 0.0f, -1.0f));
    std::vector<double> takes;
    int taken = 0;
    for (int i = 0; i < 41; ++i) {
        const auto start = std::chrono::steady_clock::now();
        auto piece = box->TakeOut(tap);
        takes.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (piece) ++taken;
        if (piece) foods->DestroyFoodInstance(piece, true);
        box->Refill();
    }
    const double takeMs = bench::Median(takes);
    if (taken != 41) {
        std::fprintf(stderr, "bench_sushi_food: %d of 41 box taps took a piece\n", taken);
        return 1;
    }
    engine::Object::DestroyImmediate(boxGo);
    engine::Object::DestroyImmediate(tray->gameObject());
    engine::Object::DestroyImmediate(kitchen);

    std::printf("outline_points=%zu triangles_traced=%zu triangles_cut=%zu halves=%d+%d\n", points,
                small.indices.size() / 3, food.indices.size() / 3, out.indicesACount / 3, out.indicesBCount / 3);
    std::printf("outline_trace_ms=%.3f\n", traceMs);
    std::printf("fridge_take_ms=%.3f\n", takeMs);
    std::printf("slice_ms=%.3f\n", sliceMs);
    engine::Window::Destroy();
    return 0;
}
