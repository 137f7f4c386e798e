// The cooking kitchen's food on a headless 1280x720 screen, with the real 2-D physics, the
// kitchen's touch manager and a scripted finger, then the kitchen itself from the built package.
// Prints:
//   tool_swap_ms               the kitchen's swap from the cutting board to the character view
//                              with 30 foods on it: from the request to the character view's
//                              first frame with all 30 foods back (they drop in the first time,
//                              lie where they lay after), the frames' work without drawing; no
//                              fades (the loader is asked directly); median of 6
//   cut_ms                     one cut of a 4,032-vertex food with a 64-triangle hull through its
//                              middle, both halves made into foods in the world; median of 60
//   peak_memory_mb             the process's peak memory (the kitchen's scenes included)
//   kitchen_cpu_ms_per_frame   (last) the main thread's processor time of a frame up to its
//                              drawing, 30 foods on the board, one dragged round by a finger;
//                              median of 600
#include "engine/testing/LinkedLibraries.h"

#include "BenchFigures.h"

#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodDrag.h"
#include "games/cooking/food/FoodSlicer.h"
#include "games/cooking/food/FoodToolContext.h"
#include "games/cooking/food/tests/FoodShapes.h"
#include "games/cooking/kit/CharacterChoice.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/physics/Physics.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/SceneFlow.h"
#include "games/cooking/tools/ToolRoot.h"

#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/GameObject.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using namespace Brasko;
using Ms = std::chrono::duration<double, std::milli>;
using GamesKit::Zuduze::STTouchState;
bench::FrameTimer g_timer;

bench::FrameTimer::Times Frame() { return g_timer.Step(); }

int Fail(const char* what) {
    std::fprintf(stderr, "bench_cooking: %s\n", what);
    return 1;
}

// One finger the benchmark holds down and moves.
class OneFinger : public GamesKit::Zuduze::TouchProxy {
public:
    bool Update(GamesKit::Zuduze::DedozaZazad& st) override {
        if (!finger) return false;
        if (reported && finger->State == STTouchState::Press) finger->State = STTouchState::Hold;
        st.SubmitTouch(finger);
        reported = true;
        return true;
    }
    void ReleaseAllTouches() override {
        if (finger) finger->State = STTouchState::Release;
    }
    GamesKit::Zuduze::STTouchRef finger;
    bool reported = false;
};

engine::Ref<FoodBlueprint> Kind(float r, int rings, int segments, int hullTriangles) {
    auto b = engine::ScriptableObject::CreateInstance<FoodBlueprint>();
    b->Type = FoodType::TOMATO;
    b->Texture = "raw";
    b->SetDisplayMesh(testing::LensMesh(r, rings, segments));
    b->SetHullMesh(testing::FanHull(r, hullTriangles));
    return b;
}

bool NavigatorBusy() {
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    return navigator && navigator->IsBusy();
}

bool ToolShown(ToolType tool) {
    auto root = ToolRootController::Instance();
    auto loader = ToolLoader::Instance();
    return root && root->toolType == tool && loader && !loader->loading() && !NavigatorBusy();
}

// The kitchen from its package: "Game" over the board, 30 foods on it, then board to character
// view and back six times. Returns the median swap, or a negative number on failure (printed).
double ToolSwaps() {
    auto navigator = VumoNavigation::SceneNavigator::Instance();
    CharacterChoice::CharacterToLoad = Character::MONSTER;
    if (!navigator ||
        !navigator->TryNavigateToScene(ScopedScene(SceneNames::Game), nullptr, nullptr, nullptr, true, true))
        return Fail("the navigator does not go to the kitchen"), -1.0;
    for (int i = 0; i < 1200 && !ToolShown(ToolType::CuttingBoard); ++i) Frame();
    auto foods = FoodController::Instance();
    auto loader = ToolLoader::Instance();
    if (!ToolShown(ToolType::CuttingBoard) || !foods || !loader) return Fail("the kitchen did not open"), -1.0;
    foods->MaxTableFood = 30;
    // The board lays its own foods as it comes up; real foods fill it up to 30.
    for (int i = 0; i < 10; ++i) Frame();
    const char* kinds[] = {"Carrot", "Tomato", "Pear", "Potato", "Mushroom", "Peach"};
    for (int i = static_cast<int>(foods->GetActiveFood().size()); i < 30; ++i) {
        auto blueprint = FoodBlueprint::Load(std::string("Food/") + kinds[i % 6] + ".asset");
        if (!blueprint) return Fail("a food's blueprint is missing"), -1.0;
        const engine::Vector3 at(-7.0f + 2.8f * static_cast<float>(i % 6), -1.5f + 1.2f * static_cast<float>(i / 6),
                                 0.0f);
        if (!foods->CreateFood(foods->CreateFoodInstance(blueprint), nullptr, at, engine::Quat::identity, true, true,
                               foods->FoodLayer))
            return Fail("no food made on the board"), -1.0;
    }
    for (int i = 0; i < 60; ++i) Frame();
    if (foods->GetActiveFood().size() != 30) return Fail("the board does not hold 30 foods"), -1.0;
    std::vector<double> swaps;
    for (int round = 0; round < 6; ++round) {
        loader->Load(SceneNames::CharacterView);
        double ms = 0.0;
        for (int i = 0; i < 1200 && !(ToolShown(ToolType::CharacterView) && foods->GetActiveFood().size() == 30); ++i)
            ms += Frame().undrawnMs;
        if (!ToolShown(ToolType::CharacterView) || foods->GetActiveFood().size() != 30)
            std::fprintf(stderr, "shown %d active %zu table %zu tool %zu\n", ToolShown(ToolType::CharacterView),
                         foods->GetActiveFood().size(), foods->GetTableFood().size(), foods->GetToolFood().size());
        if (!ToolShown(ToolType::CharacterView) || foods->GetActiveFood().size() != 30)
            return Fail("the character view did not come with its 30 foods"), -1.0;
        ms += Frame().undrawnMs; // its first frame
        swaps.push_back(ms);
        for (int i = 0; i < 60; ++i) Frame();
        loader->Load(SceneNames::CuttingBoard);
        for (int i = 0; i < 1200 && !ToolShown(ToolType::CuttingBoard); ++i) Frame();
        if (!ToolShown(ToolType::CuttingBoard)) return Fail("the board did not come back"), -1.0;
        for (int i = 0; i < 10; ++i) Frame();
    }
    return bench::Median(swaps);
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    const auto home = std::filesystem::temp_directory_path() / "bench_cooking";
    if (!bench::StartHeadless("bench_cooking", home, PIPKIN_BENCH_PACKAGE_DIR)) return 1;
    g_timer.Install();
    engine::Input::Install();
    RegisterPhysics();

    auto worldObject = engine::GameObject::Create("world");
    worldObject->SetActive(false);
    auto world = worldObject->AddComponent<B2DWorld>();
    world->CollisionManager = true;
    worldObject->SetActive(true);
    auto cam = engine::GameObject::Create("Camera");
    cam->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    auto host = engine::GameObject::Create("TouchManager");
    host->SetActive(false);
    auto touches = AddTouchManager(*host, camera);
    auto proxy = std::make_unique<OneFinger>();
    OneFinger* fingers = proxy.get();
    touches->SetProxy(std::move(proxy));
    host->SetActive(true);
    auto controller = engine::GameObject::Create("food controller")->AddComponent<FoodController>();
    controller->Start();
    controller->MaxTableFood = 30;
    controller->MaxSlicesPerFood = 100;
    FoodToolSettings tool;
    tool.GroundY = -4.0f;
    tool.LeftWallX = -8.0f;
    tool.RightWallX = 8.0f;
    FoodToolContext::SetTool(&tool);
    for (int i = 0; i < 4; ++i) Frame();

    // --- cut_ms ---
    const auto big = Kind(1.5f, 63, 63, 64);
    std::vector<double> cuts;
    for (int round = 0; round < 60; ++round) {
        FoodGameObject* fgo = controller->CreateFood(controller->CreateFoodInstance(big), nullptr, {0.0f, 0.0f, 0.0f},
                                                     engine::Quat::identity, true, true, controller->FoodLayer);
        if (!fgo) return Fail("no food made");
        const float x = 0.02f * static_cast<float>(round % 5);
        const auto t = std::chrono::steady_clock::now();
        FoodSlicerOutput out = fgo->Instance->StartCut(nullptr, {x, -3.0f}, {x + 0.3f, 3.0f});
        cuts.push_back(Ms(std::chrono::steady_clock::now() - t).count());
        if (out.CutCount() != 2 || !out.newFoodInstance || !out.newFoodInstance->Object)
            return Fail("the food was not cut into two foods");
        const FoodList snapshot = controller->activeFood;
        for (const auto& f : snapshot)
            if (f->Object) controller->DestroyFoodGameObject(f->Object);
        Frame();
    }
    const double cutMs = bench::Median(cuts);

    // --- kitchen_cpu_ms_per_frame ---
    auto ground = engine::GameObject::Create("ground");
    ground->transform()->SetPosition({0.0f, -4.5f, 0.0f});
    ground->SetActive(false);
    auto groundBody = ground->AddComponent<B2DBody>();
    groundBody->type = B2_STATIC_BODY;
    groundBody->UserData = wall;
    auto box = ground->AddComponent<B2DBoxShape>();
    box->width = 10.0f;
    box->height = 0.5f;
    ground->SetActive(true);
    const auto small = Kind(0.6f, 12, 24, 24);
    for (int i = 0; i < 30; ++i) {
        const engine::Vector3 at(-7.0f + 2.4f * static_cast<float>(i % 6), -3.0f + 1.4f * static_cast<float>(i / 6),
                                 0.0f);
        if (!controller->CreateFood(controller->CreateFoodInstance(small), nullptr, at, engine::Quat::identity, true,
                                    true, controller->FoodLayer))
            return Fail("no food made");
    }
    for (int i = 0; i < 120; ++i) Frame();
    if (controller->activeFood.size() != 30) return Fail("the board does not hold 30 foods");
    // A finger comes down on one food and carries it round.
    FoodGameObject* held = controller->activeFood.back()->Object;
    const engine::Vector3 start = held->GetCenterInWorld();
    auto finger = std::make_shared<GamesKit::Zuduze::STTouch>();
    finger->State = STTouchState::Press;
    auto place = [&](const engine::Vector3& w) {
        const engine::Vector3 s = camera->WorldToScreenPoint({w.x, w.y, 0.0f});
        finger->Position = {s.x, s.y};
    };
    place(start);
    fingers->finger = finger;
    for (int i = 0; i < 5; ++i) Frame();
    if (!held->drag || !held->drag->HoldsTouch()) return Fail("the finger did not pick the food up");
    std::vector<double> frames;
    for (int i = 0; i < 600; ++i) {
        const float a = 0.02f * static_cast<float>(i);
        place({3.0f * std::cos(a), 1.0f + 2.0f * std::sin(a), 0.0f});
        frames.push_back(Frame().cpuMs);
    }
    finger->State = STTouchState::Release;
    Frame();
    FoodToolContext::SetTool(nullptr);
    const double kitchenMs = bench::Median(frames);

    // The bench's own board goes; the kitchen's scenes bring their own world, food and touch.
    const FoodList left = controller->activeFood;
    for (const auto& f : left)
        if (f->Object) controller->DestroyFoodGameObject(f->Object);
    for (const auto& go : {controller->gameObject(), worldObject, ground, cam, host}) engine::Object::Destroy(go);
    for (int i = 0; i < 4; ++i) Frame();
    // (kept to the end: the bundles stay loaded while their requests live)
    const bench::GameBundles bundles = bench::LoadGameBundles("bench_cooking", "Brasko", "brasko", [] { Frame(); });
    if (!bundles.Loaded()) return 1;
    const double swapMs = ToolSwaps();
    if (swapMs < 0.0) return 1;

    std::printf("tool_swap_ms=%.2f\n", swapMs);
    std::printf("cut_ms=%.3f\n", cutMs);
    std::printf("peak_memory_mb=%.1f\n", static_cast<double>(bench::PeakKilobytes()) / 1024.0);
    std::printf("kitchen_cpu_ms_per_frame=%.3f\n", kitchenMs);
    return 0;
}
