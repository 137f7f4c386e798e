// The cooking kitchen's tools from the built package, on a headless 1280x720 screen. Prints:
//   tool_button_swap_ms              a tool button's swap from the character view to a tool with
//                                    20 foods lying on the table: from the request to the tool's
//                                    first frame, the selected food laid out in it; the frames'
//                                    work without drawing and without the fades (the loader is
//                                    asked as the button asks it once the screen is black);
//                                    median of 6. The target is the frying pan once its scene is
//                                    in the game, the cutting board until then.
//   boiler_cpu_ms_per_frame          the boiler with 10 foods in the pot, the water rewritten each
//                                    frame: the mean frame's work without drawing, warmed up
//   juicer_mix_cpu_ms_per_frame      0 until the juicer's scene is in: its owner measures 8 foods,
//                                    the scanner and the stream
//   peak_memory_mb                   the process's peak memory
//   character_view_cpu_ms_per_frame  (last) the character view with the eater at the table, the tray
//                                    open with 15 foods on it, the fridge slid open, the glass with a
//                                    drink and 20 foods on the table: the mean of 240 frames' work
//                                    without drawing, settled
#include "engine/testing/LinkedLibraries.h"

#include "BenchFigures.h"

#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/Liquids.h"
#include "games/cooking/kit/CharacterChoice.h"
#include "games/cooking/kitchen/DrinkingGlass.h"
#include "games/cooking/kitchen/FridgeController.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/SceneFlow.h"
#include "games/cooking/stations/Juicer.h"
#include "games/cooking/tools/ToolLoader.h"
#include "games/cooking/tools/ToolRoot.h"
#include "games/cooking/tray/TrayController.h"

#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Brasko;
bench::FrameTimer g_timer;

bench::FrameTimer::Times Frame() { return g_timer.Step(); }

int Fail(const char* what) {
    std::fprintf(stderr, "bench_cooking_tools: %s\n", what);
    return 1;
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

// The tool the button swaps to: the pan when its scene is registered, else the board.
ToolType ButtonTarget() {
    return ScopedScene(ToolSceneName(ToolType::FryingPan)).IsEmpty() ? ToolType::CuttingBoard : ToolType::FryingPan;
}

// Puts 20 foods on the character view's table (kept for the table as the view goes).
bool FillTable(FoodController& foods) {
    const char* kinds[] = {"Carrot", "Tomato", "Pear", "Potato", "Mushroom", "Peach"};
    foods.MaxTableFood = 30;
    for (int i = static_cast<int>(foods.GetActiveFood().size()); i < 20; ++i) {
        auto blueprint = FoodBlueprint::Load(std::string("Food/") + kinds[i % 6] + ".asset");
        if (!blueprint) return false;
        const engine::Vector3 at(-7.0f + 2.8f * static_cast<float>(i % 6), -1.5f + 1.2f * static_cast<float>(i / 6),
                                 0.0f);
        auto* made = foods.CreateTableFood(foods.CreateFoodInstance(blueprint), nullptr, at, 0.0f, foods.FoodLayer);
        if (!made) return false;
    }
    for (int i = 0; i < 60; ++i) Frame();
    return foods.GetActiveFood().size() >= 20;
}

// Character view to the button's tool and back, six times; the median swap, or negative on failure.
double ToolButtonSwaps() {
    auto navigator = VumoNavigation::SceneNavigator::Instance();
    CharacterChoice::CharacterToLoad = Character::GIRL;
    if (!navigator ||
        !navigator->TryNavigateToScene(ScopedScene(SceneNames::Game), nullptr, nullptr, nullptr, true, true))
        return Fail("the navigator does not go to the kitchen"), -1.0;
    for (int i = 0; i < 1200 && !ToolLoader::Instance(); ++i) Frame();
    auto loader = ToolLoader::Instance();
    if (!loader) return Fail("the kitchen has no tool loader"), -1.0;
    for (int i = 0; i < 1200 && (loader->loading() || NavigatorBusy()); ++i) Frame();
    loader->Load(SceneNames::CharacterView);
    for (int i = 0; i < 1200 && !ToolShown(ToolType::CharacterView); ++i) Frame();
    auto foods = FoodController::Instance();
    if (!ToolShown(ToolType::CharacterView) || !foods) return Fail("the character view did not open"), -1.0;
    if (!FillTable(*foods)) return Fail("the table does not hold 20 foods"), -1.0;
    const ToolType target = ButtonTarget();
    std::vector<double> swaps;
    for (int round = 0; round < 6; ++round) {
        // As the button does once the screen is black: the selection travels along.
        foods->ForceSelectFood();
        foods->RemoveSelectedFoodFromTable();
        loader->Load(target);
        double ms = 0.0;
        for (int i = 0; i < 1200 && !ToolShown(target); ++i) ms += Frame().undrawnMs;
        if (!ToolShown(target)) return Fail("the button's tool did not come"), -1.0;
        ms += Frame().undrawnMs; // its first frame, the selected food laid out
        swaps.push_back(ms);
        for (int i = 0; i < 30; ++i) Frame();
        loader->Load(SceneNames::CharacterView);
        for (int i = 0; i < 1200 && !ToolShown(ToolType::CharacterView); ++i) Frame();
        if (!ToolShown(ToolType::CharacterView)) return Fail("the character view did not come back"), -1.0;
        for (int i = 0; i < 30; ++i) Frame();
        if (foods->GetActiveFood().size() < 20 && !FillTable(*foods))
            return Fail("the table does not hold 20 foods"), -1.0;
    }
    return bench::Median(swaps);
}

// The juicer with 8 foods in its jar, its button pressed: the frames' work without drawing while
// it blends, the scanner sweeping and the stream pouring; the mean over those frames, or negative
// on failure.
double JuicerMix() {
    auto loader = ToolLoader::Instance();
    auto foods = FoodController::Instance();
    if (!loader || !foods) return Fail("no kitchen for the juicer"), -1.0;
    loader->Load(ToolType::Juicer);
    for (int i = 0; i < 1200 && !ToolShown(ToolType::Juicer); ++i) Frame();
    auto juicer = JuicerController::Instance();
    if (!ToolShown(ToolType::Juicer) || !juicer) return Fail("the juicer did not open"), -1.0;
    for (int i = 0; i < 60; ++i) Frame();
    const char* kinds[] = {"Orange", "Tomato", "Pear", "Carrot"};
    std::vector<double> frames;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 8; ++i) {
            auto blueprint = FoodBlueprint::Load(std::string("Food/") + kinds[i % 4] + ".asset");
            if (!blueprint) return Fail("no food for the juicer"), -1.0;
            const engine::Vector3 at(-3.0f + 0.6f * static_cast<float>(i % 4), 1.0f + 1.2f * static_cast<float>(i / 4),
                                     0.0f);
            if (!foods->CreateFood(foods->CreateFoodInstance(blueprint), nullptr, at, engine::Quat::identity, false,
                                   true, foods->FoodLayer))
                return Fail("the juicer took no food"), -1.0;
            for (int k = 0; k < 8; ++k) Frame(); // (one at a time: food in a rush goes back)
        }
        for (int i = 0; i < 90; ++i) Frame();
        juicer->PressButton();
        for (int i = 0; i < 900 && juicer->state != JuicerController::State::Default; ++i) {
            const bool mixing = juicer->state == JuicerController::State::Mixing;
            const double ms = Frame().undrawnMs;
            if (mixing) frames.push_back(ms);
        }
        for (int i = 0; i < 60; ++i) Frame();
    }
    if (frames.empty()) return Fail("the juicer never blended"), -1.0;
    double sum = 0.0;
    for (double ms : frames) sum += ms;
    return sum / static_cast<double>(frames.size());
}

// The boiler with 10 foods in the pot, the water rewritten each frame: the mean of 240 frames'
// work without drawing, once the water has warmed up; negative on failure.
double BoilerCpuMsPerFrame() {
    auto loader = ToolLoader::Instance();
    auto foods = FoodController::Instance();
    if (!loader || !foods) return Fail("no kitchen for the boiler"), -1.0;
    loader->Load(ToolType::Boiler);
    for (int i = 0; i < 1200 && !ToolShown(ToolType::Boiler); ++i) Frame();
    if (!ToolShown(ToolType::Boiler)) return Fail("the boiler did not open"), -1.0;
    const char* kinds[] = {"Carrot", "Tomato", "Pear", "Potato", "Mushroom"};
    for (int i = static_cast<int>(foods->GetActiveFood().size()); i < 10; ++i) {
        auto blueprint = FoodBlueprint::Load(std::string("Food/") + kinds[i % 5] + ".asset");
        if (!blueprint) return Fail("no food for the pot"), -1.0;
        const engine::Vector3 at(-2.0f + 1.0f * static_cast<float>(i % 5), -1.0f + 1.5f * static_cast<float>(i / 5),
                                 0.0f);
        foods->CreateFood(foods->CreateFoodInstance(blueprint), nullptr, at, engine::Quat::identity, false, false,
                          foods->FoodLayer);
    }
    for (int i = 0; i < 120; ++i) Frame();
    if (foods->GetActiveFood().size() < 10) return Fail("the pot does not hold 10 foods"), -1.0;
    double sum = 0.0;
    constexpr int kFrames = 240;
    for (int i = 0; i < kFrames; ++i) sum += Frame().undrawnMs;
    return sum / kFrames;
}

// The character view as a child fills it: the eater at the table, 15 foods taken onto the open
// tray, the fridge open, a drink in the glass and 20 foods on the table; the mean of 240 frames'
// work without drawing once it has settled, or negative on failure.
double CharacterViewCpuMsPerFrame() {
    auto loader = ToolLoader::Instance();
    auto foods = FoodController::Instance();
    if (!loader || !foods) return Fail("no kitchen for the character view"), -1.0;
    loader->Load(ToolType::CharacterView);
    for (int i = 0; i < 1200 && !ToolShown(ToolType::CharacterView); ++i) Frame();
    if (!ToolShown(ToolType::CharacterView)) return Fail("the character view did not open"), -1.0;
    if (!engine::GameObject::FindWithTag("Eater")) return Fail("no eater at the table"), -1.0;
    auto tray = TrayController::Instance();
    if (!tray) return Fail("the kitchen has no tray"), -1.0;
    tray->Open();
    for (int i = 0; i < 60; ++i) Frame();
    const char* kinds[] = {"Carrot", "Tomato", "Pear", "Potato", "Mushroom"};
    for (int i = 0; i < 15; ++i) {
        auto blueprint = FoodBlueprint::Load(std::string("Food/") + kinds[i % 5] + ".asset");
        if (!blueprint) return Fail("no food for the tray"), -1.0;
        auto* made = foods->CreateTableFood(foods->CreateFoodInstance(blueprint), nullptr,
                                            {-4.0f + 0.5f * static_cast<float>(i), 0.0f, 0.0f}, 0.0f, foods->FoodLayer);
        if (!made) return Fail("no food made for the tray"), -1.0;
        tray->AbsorbFood(made);
        Frame();
    }
    if (tray->IsClosed) tray->Open();
    auto glass = DrinkingGlass::Instance();
    if (!glass || !glass->liquid) return Fail("no glass at the table"), -1.0;
    glass->liquid->FillWaterTo(0.6f);
    if (!FillTable(*foods)) return Fail("the table does not hold 20 foods"), -1.0;
    // The fridge slid open last (it shuts as the tray opens).
    auto fridge = FridgeController::Instance();
    if (!fridge) return Fail("the kitchen has no fridge"), -1.0;
    fridge->IsClosed = false;
    for (int i = 0; i < 120; ++i) Frame();
    if (tray->IsClosed || fridge->IsClosed)
        std::fprintf(stderr, "bench_cooking_tools: measured with the tray %s and the fridge %s\n",
                     tray->IsClosed ? "shut" : "open", fridge->IsClosed ? "shut" : "open");
    double sum = 0.0;
    constexpr int kFrames = 240;
    for (int i = 0; i < kFrames; ++i) sum += Frame().undrawnMs;
    return sum / kFrames;
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    const auto home = std::filesystem::temp_directory_path() / "bench_cooking_tools";
    if (!bench::StartHeadless("bench_cooking_tools", home, PIPKIN_BENCH_PACKAGE_DIR)) return 1;
    g_timer.Install();
    engine::Input::Install();
    // (kept to the end: the bundles stay loaded while their requests live)
    const bench::GameBundles bundles =
        bench::LoadGameBundles("bench_cooking_tools", "Brasko", "brasko", [] { Frame(); });
    if (!bundles.Loaded()) return 1;
    const double swapMs = ToolButtonSwaps();
    if (swapMs < 0.0) return 1;
    const double boilerCpuMs = BoilerCpuMsPerFrame();
    if (boilerCpuMs < 0.0) return 1;
    const double juicerMixMs = JuicerMix();
    if (juicerMixMs < 0.0) return 1;
    const double characterViewMs = CharacterViewCpuMsPerFrame();
    if (characterViewMs < 0.0) return 1;

    std::printf("tool_button_swap_ms=%.2f\n", swapMs);
    std::printf("boiler_cpu_ms_per_frame=%.3f\n", boilerCpuMs);
    std::printf("juicer_mix_cpu_ms_per_frame=%.3f\n", juicerMixMs);
    std::printf("peak_memory_mb=%.1f\n", static_cast<double>(bench::PeakKilobytes()) / 1024.0);
    std::printf("character_view_cpu_ms_per_frame=%.3f\n", characterViewMs);
    return 0;
}
