// What the tools' tests share: a small island of their own (a 100 x 100 map at height 1 with a
// round lake of depth -2 around (20, 20), radius 10, under water level 0, and a collision index of
// circles), seen straight down by an orthographic camera on a 200 x 200 screen, 2 pixels a map
// unit, so that the screen pixel (2x, 2z) lies over map point (x, z). The tool controller sits on
// it with a journal tool that writes every hook it gets.
#pragma once

#include "games/nature/tools/NatureTool.h"
#include "games/nature/tools/ToolController.h"
#include "games/nature/tools/ToolSounds.h"
#include "games/nature/tools/ToolWorld.h"
#include "games/nature/world/TreeObjectInstance.h"
#include "games/nature/world/VegetationWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Feldra::Runtime::Nature::ToolsTesting {

class TestSegment : public VegetationSegment {
public:
    void ObjectUpdated() override {}
    void RemoveTree(TreeObjectInstance*) override {}
    void RemoveSubFoilage(SubFoilageInstance*) override {}
    void RenderSubFoilage(SubFoilageInstance*) override {}
    void FrezzSubFoilage(SubFoilageInstance*) override {}
    void UnfrezzSubFoilage(SubFoilageInstance*) override {}
};

// One terrain edit as the library would get it.
struct RaiseCall {
    engine::Vector2 at;
    float radiance, strength, smooth, resistance;
};

class TestIsland : public ToolWorld, public VegetationWorld {
public:
    static constexpr float kSize = 100;
    static constexpr float kLand = 1;
    static constexpr float kLakeBottom = -2;
    engine::Vector2 lakeCentre{20, 20};
    float lakeRadius = 10;
    // No ray finds ground (the zoom tool's lens over nothing).
    bool noGround = false;
    std::vector<RaiseCall> raises;
    TestSegment segment;

    struct Circle {
        CollisionKey key;
        engine::Vector2 p;
        float radius;
        int mask;
    };
    std::vector<Circle> circles;
    CollisionKey nextKey = 1;

    float Height(float x, float z) const {
        return glm::distance(engine::Vector2(x, z), lakeCentre) < lakeRadius ? kLakeBottom : kLand;
    }

    // ToolWorld and VegetationWorld alike
    float Size() const override { return kSize; }
    float WaterLevel() const override { return 0; }
    float GetDepth(float x, float z) const override { return Height(x, z); }
    bool GetPointByRay(const engine::Ray& ray, float, int, engine::Vector3& point) const override {
        if (noGround || ray.direction.y >= 0) return false;
        // The island's heights are flat pieces: walk down to the first one the ray meets.
        for (float t = 0; t < 1000; t += 0.05f) {
            const engine::Vector3 p = ray.GetPoint(t);
            if (p.y <= Height(p.x, p.z)) {
                point = {p.x, Height(p.x, p.z), p.z};
                return true;
            }
        }
        return false;
    }
    void ToolRaise(engine::Vector2 at, float radiance, float strength, float smooth, float resistance) override {
        raises.push_back({at, radiance, strength, smooth, resistance});
    }

    // VegetationWorld
    float GetDepthAndNormal(float x, float z, engine::Vector3& normal) const override {
        normal = {0, 1, 0};
        return Height(x, z);
    }
    bool TestCollisionMasked(engine::Vector2 p, float radius, int mask) const override {
        return !AllCollisionsMasked(p, radius, mask).empty();
    }
    std::vector<CollisionKey> AllCollisionsMasked(engine::Vector2 p, float radius, int mask) const override {
        std::vector<CollisionKey> out;
        for (const Circle& c : circles)
            if ((c.mask & mask) && glm::distance(c.p, p) < c.radius + radius) out.push_back(c.key);
        return out;
    }
    CollisionKey PlaceCollision(engine::Vector2 p, float radius, int mask, int& segmentId) override {
        segmentId = 0;
        circles.push_back({nextKey, p, radius, mask});
        return nextKey++;
    }
    void RemoveCollision(CollisionKey key) override {
        std::erase_if(circles, [key](const Circle& c) { return c.key == key; });
    }
    int SegmentIdAt(engine::Vector2) const override { return 0; }
    void AddTreeToSegment(int, TreeObjectInstance* tree) override { tree->Segment = &segment; }
    void AddSubFoilageToSegment(int, SubFoilageInstance*) override {}
    engine::Vector2 PosSafe2DWithScatter(engine::Vector2 p, float margin) const override {
        return {std::clamp(p.x, margin, kSize - margin), std::clamp(p.y, margin, kSize - margin)};
    }
};

// A tool that writes every hook it gets ("Selected(user)", "Begin 3" with the finger's index...).
class JournalTool : public NatureTool {
public:
    std::vector<std::string> journal;
    std::string name = "tool";

    void Selected(bool byUser) override { journal.push_back(name + " Selected" + (byUser ? "(user)" : "")); }
    void Unselected() override { journal.push_back(name + " Unselected"); }
    void Begin(const STTouchRef& t) override { journal.push_back(name + " Begin " + std::to_string(t->Index)); }
    void BeginDrag(const STTouchRef& t) override {
        journal.push_back(name + " BeginDrag " + std::to_string(t->Index));
    }
    void Continue(const STTouchRef& t) override {
        journal.push_back(name + " Continue " + std::to_string(t->Index));
    }
    void End() override { journal.push_back(name + " End"); }
    void OnLeftOverRelease(const STTouchRef& t) override {
        journal.push_back(name + " LeftOver " + std::to_string(t->Index));
    }
};

class ToolsScene : public engine::testing::EngineFixture {
public:
    static constexpr int kScreen = 200;
    // The screen pixel over a map point.
    static engine::Vector2 Px(float x, float z) { return {2 * x, 2 * z}; }

protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(kScreen, kScreen);
        auto cameraObject = engine::GameObject::Create("Overview Camera");
        cameraObject->transform()->SetPosition({50, 100, 50});
        cameraObject->transform()->SetEulerAngles({90, 0, 0});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(50);
        auto holder = engine::GameObject::Create("ToolController");
        holder->SetLayer(9);
        tools = holder->AddComponent<ToolController>();
        tools->natureController = &island;
        tools->mainCamera = camera;
        ToolSounds::Listener() = [this](const std::string& name, bool loop) {
            sounds.push_back(loop ? name + " (loop)" : name);
        };
    }

    // A finger record as the dispatcher hands it on.
    static STTouchRef Finger(int index, engine::Vector2 at, External::Zuduze::STTouchState state) {
        auto t = std::make_shared<STTouch>();
        t->Index = index;
        t->Position = at;
        t->StartPosition = at;
        t->State = state;
        return t;
    }

    template <class T>
    engine::Ref<T> AddTool(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    // One frame as the dispatcher and the engine run it: the fingers go to the controller, then
    // the frame steps (the controller's Update drives the tool).
    void Frame(const STTouchList& fingers, double dt = 1.0 / 60.0) {
        tools->onTouch(fingers);
        Frames(1, dt);
    }

    TestIsland island;
    engine::Ref<engine::Camera> camera;
    engine::Ref<ToolController> tools;
    std::vector<std::string> sounds;
};

} // namespace Feldra::Runtime::Nature::ToolsTesting
