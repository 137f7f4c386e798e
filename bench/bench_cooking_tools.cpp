// The cooking kitchen's tools from the built package, on a headless 1280x720 screen. Prints:
//   tool_button_swap_ms              a tool button's swap from the character view to a tool with
//                                    20 foods lying on the table: from the request to the tool's
//                                    first frame, the selected food laid out in it; the frames'
//                                    work without drawing and without the fades (the loader is
//                                    asked as the button asks it once the screen is black);
//                                    median of 6. The target is the frying pan once its scene is
//                                    in the game, the cutting board until then.
//   boiler_cpu_ms_per_frame          0 until the boiler's scene is in: its owner measures 10 foods
//                                    in the pot with the water rewritten each frame
//   juicer_mix_cpu_ms_per_frame      0 until the juicer's scene is in: its owner measures 8 foods,
//                                    the scanner and the stream
//   peak_memory_mb                   the process's peak memory
//   character_view_cpu_ms_per_frame  (last) 0 until the eater, the tray and the fridge are in: their
//                                    owners measure the eater, the open tray with 15 foods, the
//                                    open fridge, the glass and 20 foods on the table
#include "engine/testing/LinkedLibraries.h"

#include "BenchFigures.h"

#include "games/cooking/food/FoodController.h"
#include "games/cooking/kit/CharacterChoice.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/SceneFlow.h"
#include "games/cooking/tools/ToolLoader.h"
#include "games/cooking/tools/ToolRoot.h"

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
    // The boiler's, the juicer's and the character view's figures are their owners' to fill.
    const double boilerMs = 0.0, juicerMs = 0.0, characterViewMs = 0.0;

    std::printf("tool_button_swap_ms=%.2f\n", swapMs);
    std::printf("boiler_cpu_ms_per_frame=%.3f\n", boilerMs);
    std::printf("juicer_mix_cpu_ms_per_frame=%.3f\n", juicerMs);
    std::printf("peak_memory_mb=%.1f\n", static_cast<double>(bench::PeakKilobytes()) / 1024.0);
    std::printf("character_view_cpu_ms_per_frame=%.3f\n", characterViewMs);
    return 0;
}
