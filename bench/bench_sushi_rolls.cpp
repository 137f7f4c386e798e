// The sushi kitchen's roll mat on a headless GL screen, in the built restaurant. Prints:
//   roll_bake_ms       the main thread's processor time of the frame in which a straight roll of a
//                      nori sheet with rice, rolled by a finger across the mat, is baked into one roll
//                      food; median of 11
//   cut_ms             a capped cut across a baked roll's display mesh, one cap per cut outline;
//                      median of 51
//   rollmat_cpu_ms_per_frame (last) the main thread's processor time of a frame up to its drawing
//                      while a finger rolls the sheets on the mat; median of the rolling frames of
//                      the 11 rolls
#include "engine/testing/LinkedLibraries.h"

#include "SushiBench.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/Slicer.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/tools/KitchenTools.h"
#include "games/sushi/tools/RollingArea.h"
#include "games/sushi/tools/RollingTool.h"
#include "games/sushi/tools/RollingToolRiceButton.h"
#include "games/sushi/tools/RollingToolSheetDispenser.h"
#include "games/sushi/tools/Tool.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;
using Status = Maroki::RollingTool::RollStatus;

bench::FrameTimer g_timer;

int Fail(const char* what) {
    std::fprintf(stderr, "bench_sushi_rolls: %s\n", what);
    return 1;
}

using bench::sushi::FindMaster;

bool FramesUntil(const std::function<bool()>& done, int most) { return bench::sushi::FramesUntil(g_timer, done, most); }

struct Rolls {
    std::vector<double> bakes, rolling;
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uvs;
    std::vector<engine::Color32> colors;
    std::vector<int> indices;
    engine::Bounds bounds;
};

// Rolls 11 straight rolls on the mat (see the header); false when the mat does not roll (said why).
bool RollOnTheMat(Rolls& out) {
    using namespace Maroki;
    StationManager& manager = *bench::sushi::Manager();
    manager.Select(StationType::RollMat, false);
    if (!FramesUntil(bench::sushi::Resting, 600)) return Fail("the roll mat does not come to rest"), false;
    auto* tools = FindMaster<ToolManager>();
    auto* tool = tools ? dynamic_cast<RollingTool*>(tools->ToolTypeToTool(ToolType::RollTool)) : nullptr;
    auto* foods = FoodManager::Instance();
    if (!tool || !tool->rollingArea || !tool->sheetDispenser || !tool->riceButton || !foods || !foods->mainCamera)
        return Fail("the roll mat is not placed"), false;
    RollingArea& area = *tool->rollingArea;
    if (tool->sheetDispenser->rollLayerBlueprints.empty()) return Fail("the dispenser has no sheets"), false;
    auto screen = [&](const Vector3& local) {
        const Vector3 p = foods->mainCamera->WorldToScreenPoint(tool->origPosRot().TransformPoint(local));
        return Vector2(p.x, p.y);
    };
    for (int roll = 0; roll < 11; ++roll) {
        area.AddRollLayer(tool->sheetDispenser->rollLayerBlueprints[0], false);
        area.AddRollLayer(tool->riceButton->riceBlueprint, false);
        for (int i = 0; i < 40; ++i) g_timer.Step();
        // Near the mat's near edge, across it toward the far edge and into the click zone.
        const Vector3 start{0.0f, 0.0f, 0.78f};
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, screen(start));
        out.rolling.push_back(g_timer.Step().cpuMs);
        if (tool->status() != Status::Rolling) return Fail("a finger on the mat starts no roll"), false;
        for (int i = 1; i <= 60; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, screen(start + Vector3(0.0f, 0.0f, -0.03f * i)));
            out.rolling.push_back(g_timer.Step().cpuMs);
        }
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, screen(start + Vector3(0.0f, 0.0f, -1.8f)));
        double baked = -1.0;
        for (int i = 0; i < 300 && baked < 0.0; ++i) {
            const double cpu = g_timer.Step().cpuMs;
            if (tool->status() == Status::Completed) baked = cpu;
            else if (tool->status() == Status::None) break;
        }
        if (baked < 0.0) return Fail("a roll across the mat does not complete"), false;
        out.bakes.push_back(baked);
        Food* food = tool->lastCompletedRoll();
        if (!food || !food->foodInstance || !food->foodInstance->displayMesh) return Fail("no roll food"), false;
        if (out.vertices.empty()) {
            const auto& mesh = *food->foodInstance->displayMesh;
            out.vertices = mesh.vertices();
            out.normals = mesh.normals();
            out.uvs = mesh.uv();
            out.colors = mesh.colors32();
            out.indices = mesh.triangles();
            out.bounds = mesh.bounds();
        }
        if (!FramesUntil([&] { return tool->status() == Status::None; }, 300))
            return Fail("the finished roll does not settle"), false;
        tool->TriggerFinnishedRollJumpDown();
        for (int i = 0; i < 10; ++i) g_timer.Step();
        auto* tray = FindMaster<TrayManager>();
        while (tray && !foods->trayFoods.empty()) {
            auto piece = foods->trayFoods.back();
            tray->RemoveFood(*piece);
            foods->DestroyFoodInstance(piece, true);
        }
        for (int i = 0; i < 10; ++i) g_timer.Step();
    }
    return true;
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    const auto bundles =
        bench::sushi::Start("bench_sushi_rolls", PIPKIN_BENCH_PACKAGE_DIR, g_timer, [] { g_timer.Step(); });
    if (!bundles) return 1;
    engine::SceneManager::LoadScene(Maroki::ScenePath(Maroki::Scenes::kRestaurant));
    if (!FramesUntil(bench::sushi::Resting, 600)) return Fail("the restaurant does not come to rest");
    Rolls rolls;
    if (!RollOnTheMat(rolls)) return 1;

    // A cut across the baked roll, a little off its middle.
    const engine::Bounds box = rolls.bounds;
    Maroki::SliceSettings cut;
    const float x = box.center.x + box.extents.x * 0.1f;
    cut.sliceStart = {x, box.min().y - 1.0f, 0.0f};
    cut.sliceEnd = {x + 0.05f, box.max().y + 1.0f, 0.0f};
    cut.min = box.min();
    cut.max = box.max();
    cut.tilling = {0.5f, 0.5f};
    cut.fillInCenter = true;
    cut.concaveMesh = true;
    const Maroki::SliceSource source{rolls.vertices, rolls.indices, rolls.uvs, rolls.normals, rolls.colors};
    Maroki::MeshSlicerOutput out = Maroki::Slicer::SliceMesh(source, cut);
    std::vector<double> cuts;
    for (int i = 0; i < 51; ++i) {
        const auto start = std::chrono::steady_clock::now();
        out = Maroki::Slicer::SliceMesh(source, cut);
        cuts.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("rolls=%zu roll_triangles=%zu halves=%d+%d\n", rolls.bakes.size(), rolls.indices.size() / 3,
                out.indicesACount / 3, out.indicesBCount / 3);
    std::printf("roll_bake_ms=%.3f\n", bench::Median(rolls.bakes));
    std::printf("cut_ms=%.3f\n", bench::Median(cuts));
    std::printf("rollmat_cpu_ms_per_frame=%.3f\n", bench::Median(rolls.rolling));
    return 0;
}
