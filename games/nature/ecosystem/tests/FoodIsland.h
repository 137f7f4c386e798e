// What the food's tests share: the real world root over the real terrain library (its water put
// at the island's middle height, so that there is land, deep and shallow water), the food
// registry, the food stock and a zoom view camera the test places; box-shaped food templates of a
// mushroom, an acorn and a fish; spots of land and water found on the island; a drag and drop
// under the screen's middle.
#pragma once

#include "games/nature/ecosystem/AnimalMind.h"
#include "games/nature/ecosystem/FoodGameObject.h"

#include "games/nature/base/CullableCamera.h"
#include "games/nature/camera/CameraController.h"
#include "games/nature/camera/ZoomViewCameraController.h"
#include "games/nature/kit/NatureLib.h"
#include "games/nature/world/FoodInventoryController.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/SubFoilageController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace Feldra::Runtime::Nature::FoodTesting {

using GamesKit::Zuduze::STTouch;
using GamesKit::Zuduze::STTouchRef;

// An animal's mind that eats whenever it is asked.
class EatingMind : public engine::Component, public AnimalMind {
public:
    float TimeSwiming() const override { return 0; }
    bool IsSleeping() const override { return false; }
    bool Eating() const override { return true; }
    void SwitchAnimationComponent(bool) override {}
    void GoDie() override {}
    void EmigrateTo(engine::Vector2, float) override {}
    void OnFleeFrom(engine::Vector3, float) override {}
    engine::Vector3 MovementPosition() const override { return {0, 0, 0}; }
};

// A box of edge 0.4 standing on its base.
inline engine::Ref<engine::Mesh> FoodBox() {
    auto mesh = engine::MakeRef<engine::Mesh>();
    std::vector<engine::Vector3> v;
    for (int i = 0; i < 8; ++i) v.push_back({(i & 1) ? 0.2f : -0.2f, (i & 2) ? 0.4f : 0.0f, (i & 4) ? 0.2f : -0.2f});
    mesh->SetVertices(v);
    mesh->SetTriangles(
        {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
    return mesh;
}

class FoodOnTheIsland : public engine::testing::EngineFixture {
protected:
    static constexpr int kScreen = 200;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(kScreen, kScreen);
        auto worldObject = engine::GameObject::Create("NatureController");
        registry = worldObject->AddComponent<SubFoilageController>();
        root = worldObject->AddComponent<NatureController>();
        stock = engine::GameObject::Create("FoodInventory")->AddComponent<FoodInventoryController>();
        stock->StartFoodCount = 0;

        auto cameraObject = engine::GameObject::Create("ZoomViewCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetFieldOfView(60);
        camera->SetFarClipPlane(1000);
        cull = cameraObject->AddComponent<CullableCamera>();
        auto zoom = cameraObject->AddComponent<Camera::ZoomViewCameraController>();
        // Only its camera: the test places it.
        zoom->SetEnabled(false);
        zoom->cam = camera;
        auto cameras = engine::GameObject::Create("CameraController")->AddComponent<Camera::CameraController>();
        cameras->zoomviewCamera = zoom;
        CullableCamera* culling = cull.get();
        root->hooks.CullingCameraOf = [culling](NatureViewMode) { return culling; };
        Frames(2);
        ASSERT_TRUE(root->HasMap());
        // The water at the island's middle height, so that there is land, deep and shallow water.
        std::vector<float> heights;
        for (float x = 4; x < 96; x += 2)
            for (float z = 4; z < 96; z += 2) heights.push_back(NatureLib::GetDepth(x, z));
        std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
        root->WaterLevel = heights[heights.size() / 2];
        root->SetViewMode(NatureViewMode::ZoomView, true);
        mushroom = Template("Mushroom", FoodCategory::Mushroom, false);
        acorn = Template("Acorn", FoodCategory::Acorn, false);
        fish = Template("Fish", FoodCategory::Fish, true);
        registry->FoodPrefabs = {mushroom, acorn, fish};
    }
    void TearDown() override {
        NatureLib::DestroyCurrentMap();
        EngineFixture::TearDown();
    }

    engine::Ref<FoodGameObject> Template(const char* name, FoodCategory kind, bool water) {
        auto object = engine::GameObject::Create(name);
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(FoodBox());
        object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Opaque")));
        auto food = object->AddComponent<FoodGameObject>();
        food->FoodCategory = kind;
        food->Radius = 0.3f;
        food->WaterFood = water;
        food->MinWaterDepth = water ? 0.6f : 0.0f;
        object->SetActive(false);
        return food;
    }

    float Ground(engine::Vector2 p) const { return NatureLib::GetDepth(p.x, p.y); }
    float Water() const { return root->WaterLevel; }

    // A map point whose ground, and the ground around it within `radius`, all pass the test.
    std::optional<engine::Vector2> Spot(const std::function<bool(float ground)>& fits, float radius = 1.5f) const {
        for (float x = 15; x < 85; x += 1.5f)
            for (float z = 15; z < 85; z += 1.5f) {
                bool ok = true;
                for (float a = 0; a < 6.3f && ok; a += 0.785f)
                    for (float r : {0.0f, radius * 0.5f, radius})
                        ok = ok && fits(Ground({x + std::cos(a) * r, z + std::sin(a) * r}));
                if (ok) return engine::Vector2(x, z);
            }
        return std::nullopt;
    }
    engine::Vector2 LandSpot() const {
        auto p = Spot([this](float g) { return g > Water() + 0.3f; });
        EXPECT_TRUE(p) << "the island has land";
        return p.value_or(engine::Vector2(50));
    }
    engine::Vector2 DeepSpot() const {
        auto p = Spot([this](float g) { return g < Water() - 1.2f; }, 3);
        EXPECT_TRUE(p) << "the island has deep water";
        return p.value_or(engine::Vector2(50));
    }
    engine::Vector2 ShallowSpot() const {
        auto p = Spot([this](float g) { return g < Water() - 0.05f && g > Water() - 0.4f; }, 0.6f);
        EXPECT_TRUE(p) << "the island has shallow water";
        return p.value_or(engine::Vector2(50));
    }

    // The camera 8 above a map point looking straight down (the screen's middle over it), or
    // tilted by `pitch` from the horizon.
    void LookAt(engine::Vector2 p, float pitch = 90) {
        camera->transform()->SetPosition({p.x, std::max(Ground(p), Water()) + 8, p.y});
        camera->transform()->SetEulerAngles({pitch, 0, 0});
    }
    STTouchRef Finger(engine::Vector2 at) const {
        auto t = std::make_shared<STTouch>();
        t->Position = at;
        return t;
    }
    // Sets the stock of a kind.
    void Stock(FoodCategory kind, int count) {
        while (stock->Remove(kind)) {}
        for (int i = 0; i < count; ++i) stock->Add(kind);
    }
    static engine::Vector2 Middle() { return {kScreen / 2.0f, kScreen / 2.0f}; }

    // A food dragged out under the finger at the screen's middle for half a second, let go.
    engine::Ref<FoodGameObject> DragAndDrop(const engine::Ref<FoodGameObject>& kind) {
        auto food = registry->SpawnFeedFood(kind, Middle());
        EXPECT_TRUE(food);
        if (!food) return food;
        auto finger = Finger(Middle());
        for (int i = 0; i < 30; ++i) {
            food->Continue(finger);
            Frames(1);
        }
        food->Continue(nullptr);
        return food;
    }

    engine::Ref<NatureController> root;
    engine::Ref<SubFoilageController> registry;
    engine::Ref<FoodInventoryController> stock;
    engine::Ref<engine::Camera> camera;
    engine::Ref<CullableCamera> cull;
    engine::Ref<FoodGameObject> mushroom, acorn, fish;
};

} // namespace Feldra::Runtime::Nature::FoodTesting
