// What the roll mat's tests share: the built restaurant resting at the roll mat with its tool and
// furniture placed (RollMatStationTest); for the roll tests (RollMatRollTest) also sheets laid on the mat from the
// mat's own dispenser and rice button kinds, foods lying on the mat, and the rolling data over the mat's roll root and
// its sheets, as a roll starts.
#pragma once

#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/KitchenTools.h"
#include "games/sushi/tools/RollingArea.h"
#include "games/sushi/tools/RollingTool.h"
#include "games/sushi/tools/RollingToolRiceButton.h"
#include "games/sushi/tools/RollingToolSheetDispenser.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/rolling/RollLayerBlueprint.h"
#include "games/sushi/tools/rolling/RollLayerObject.h"
#include "games/sushi/tools/rolling/RollingDataContainer.h"
#include "games/sushi/tools/rolling/RollingUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace Maroki::sushi_testing {

// The built restaurant entered and resting at the roll mat: `foods`, `camera`, `tools`, `tool` and
// `area` set; the finger's points on the mat, a sheet pulled from the dispenser, and the look of a
// finished roll on screen.
class RollMatStationTest : public RestaurantSceneTest {
protected:
    // Rests `rest` frames at the mat once it has started.
    void EnterRollMat(int rest) {
        PrepareRestaurant();
        restFrames = rest;
        ASSERT_NO_FATAL_FAILURE(OpenContent());
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        foods = FoodManager::Instance();
        ASSERT_TRUE(foods && foods->mainCamera);
        camera = foods->mainCamera.get();
        ASSERT_NO_FATAL_FAILURE(RestAt(StationType::RollMat));
        tools = FindMaster<ToolManager>();
        ASSERT_TRUE(tools);
        tool = dynamic_cast<RollingTool*>(tools->ToolTypeToTool(ToolType::RollTool));
        ASSERT_TRUE(tool) << "the roll mat's tool";
        ASSERT_TRUE(tool->rollingArea && tool->sheetDispenser && tool->riceButton) << "the mat's furniture is placed";
        area = tool->rollingArea;
    }

    engine::Vector2 Screen(const engine::Vector3& world) const { return ScreenOf(*camera, world); }
    // A point of the mat's top, in the roll root's axes as they stand between rolls (x along the
    // mat, z across it; the roll itself moves the root).
    engine::Vector3 Mat(const engine::Vector3& local) const {
        return tool->status() == RollingTool::RollStatus::None ? area->rollRoot->TransformPoint(local)
                                                               : tool->origPosRot().TransformPoint(local);
    }

    // A nori sheet pulled out of the dispenser onto the mat by the finger.
    void PullSheet() {
        RollingToolSheetDispenser* dispenser = tool->sheetDispenser;
        const engine::Vector3 from = dispenser->touchCollider->bounds().center;
        const engine::Vector3 to = from + dispenser->pulloutDirection() * 1.9f;
        FingerDown(Screen(from));
        FingerSlide(Screen(from), Screen(to), 12, 2);
        FingerUp(Screen(to), 2);
        ASSERT_TRUE(FramesUntil([&] { return area->layers().size() == 1u && !area->IsUsing(); }, 5.0))
            << "the sheet lands on the mat";
        ASSERT_TRUE(FramesUntil([&] { return !dispenser->IsUsing(); }, 5.0));
        Frames(10);
    }

    // A finger drawn across the mat from `start` to `end` (mat points) in `steps` moves of
    // `stepFrames` frames: the roll clicks, and once the finger is lifted it is baked and at rest.
    void RollAcrossMat(const engine::Vector3& start, const engine::Vector3& end, int steps, int stepFrames) {
        const Food* before = tool->lastCompletedRoll();
        FingerDown(Screen(Mat(start)));
        FingerSlide(Screen(Mat(start)), Screen(Mat(end)), steps, stepFrames);
        EXPECT_TRUE(FramesUntil([&] { return tool->rollClickFinnishTime() >= 0.0f; }, 5.0)) << "the roll clicks";
        FingerUp(Screen(Mat(end)), 1);
        EXPECT_TRUE(FramesUntil(
            [&] {
                return tool->lastCompletedRoll() && tool->lastCompletedRoll() != before &&
                       tool->status() == RollingTool::RollStatus::None;
            },
            10.0))
            << "the roll is baked and at rest";
    }

    // Whether, within `seconds`, the screen's pixel under the roll's middle shows the colour of its
    // bottom sheet (the nori), not the rice's nor the fillings'.
    ::testing::AssertionResult ShowsItsNori(const Food& roll, double seconds) {
        const engine::Color nori = roll.foodInstance->blueprint->color;
        auto near = [](const engine::Color& a, const engine::Color& b) {
            return std::fabs(a.r - b.r) < 0.08f && std::fabs(a.g - b.g) < 0.08f && std::fabs(a.b - b.b) < 0.08f;
        };
        engine::Color seen;
        const bool shown = FramesUntil(
            [&] {
                auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
                if (!shot) return false;
                const engine::Vector3 s = camera->WorldToScreenPoint(roll.transform()->position());
                const float scale = static_cast<float>(shot->width()) / static_cast<float>(engine::Screen::width());
                seen = shot->GetPixel(static_cast<int>(s.x * scale), static_cast<int>(s.y * scale));
                return near(seen, nori);
            },
            seconds);
        if (shown) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the roll shows " << seen.r << " " << seen.g << " " << seen.b
                                             << ", the nori is " << nori.r << " " << nori.g << " " << nori.b;
    }

    ToolManager* tools = nullptr;
    RollingTool* tool = nullptr;
    RollingArea* area = nullptr;
};

class RollMatRollTest : public RollMatStationTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EnterRollMat(0));
        root = area->rollRoot;
        ASSERT_TRUE(root && area->rollBounds);
    }

    // A nori sheet with rice on it, laid at once from the mat's own kinds.
    void LaySheets() {
        ASSERT_FALSE(tool->sheetDispenser->rollLayerBlueprints.empty());
        area->AddRollLayer(tool->sheetDispenser->rollLayerBlueprints[0], false);
        area->AddRollLayer(tool->riceButton->riceBlueprint, false);
        ASSERT_EQ(area->GetRollLayers().size(), 2u) << "nori, then rice on it";
    }

    // A food of the kind lying on the mat, `at` from the roll root's origin on its surface.
    engine::Ref<Food> OnMat(FoodType type, engine::Vector3 at = engine::Vector3(0.0f)) {
        auto instance = foods->CreateFoodInstance(foods->Blueprint(type), false);
        return instance ? foods->SpawnSceneFood(instance, root->TransformPoint(at)) : nullptr;
    }

    // The rolling data as a roll starts: the mat's sheets, bottom first, under the roll root; the
    // mat's corners on its surface, running round as the bounds' corners do.
    RollingDataContainer MatData() {
        std::vector<engine::Ref<engine::MeshRenderer>> renderers;
        std::vector<engine::Ref<engine::MeshFilter>> filters;
        std::vector<engine::Ref<engine::Mesh>> meshes;
        std::vector<TransformState> rest;
        std::vector<MeshValues> values;
        for (const auto& layer : area->GetRollLayers()) {
            renderers.push_back(layer->layerRenderer);
            filters.push_back(layer->layerFilter);
            meshes.push_back(layer->GetMesh());
            auto t = layer->transform();
            rest.push_back(TransformState(t->localPosition(), t->localRotation()));
            values.push_back(layer->rollLayerBlueprint->GetMeshValues());
        }
        const engine::Bounds box = area->rollBounds->bounds();
        const engine::Vector3 e = root->InverseTransformVector(box.extents);
        const float hx = std::fabs(e.x), hz = std::fabs(e.z);
        std::vector<engine::Vector3> corners = {{-hx, 0.0f, hz}, {-hx, 0.0f, -hz}, {hx, 0.0f, -hz}, {hx, 0.0f, hz}};
        return RollingDataContainer(root, TransformState(*root), box, corners, renderers, filters, meshes,
                                    RollingUtils::MakePlane(root->up(), root->position()),
                                    RollingUtils::MakePlane(engine::Vec3::up, engine::Vec3::zero), rest, values);
    }

    // The sheets flat again, as they lay before any roll.
    void FlattenSheets() {
        for (const auto& layer : area->layers()) {
            const MeshValues values = layer->rollLayerBlueprint->GetMeshValues();
            layer->GetMesh()->SetVertices(*values.vertices);
            layer->GetMesh()->SetNormals(*values.normals);
        }
    }

    // The sheets' vertices in the roll root's space.
    std::vector<engine::Vector3> SheetsInRootSpace() const {
        std::vector<engine::Vector3> out;
        for (const auto& layer : area->layers()) {
            auto t = layer->layerFilter->transform();
            for (const auto& p : layer->GetMesh()->vertices())
                out.push_back(root->InverseTransformPoint(t->TransformPoint(p)));
        }
        return out;
    }

    engine::Ref<engine::Transform> root;
    std::vector<RollIngredient> noIngredients;
    std::vector<RollingPressurePoint> noPressure;
};

} // namespace Maroki::sushi_testing
