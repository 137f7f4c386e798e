// The knife and food on the cutting board, with the real 2-D physics, real meshes, the kitchen's
// touch manager and scripted fingers: the stroke rules, a cut's two halves in the world (sides,
// areas, places, a miss, a trash part), a food carried on a finger and let go, a swipe cutting a
// food once, and two hundred cuts leaving no object, body or fixture behind.
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodDrag.h"
#include "games/cooking/food/FoodSlicer.h"
#include "games/cooking/food/FoodToolContext.h"
#include "games/cooking/food/tests/FoodShapes.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/kit/tests/ScriptedFingers.h"
#include "games/cooking/physics/Physics.h"
#include "games/cooking/tools/Knife.h"

#include "engine/core/GameObject.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Brasko {
namespace {

using engine::Vector2;
using engine::Vector3;
using GamesKit::Zuduze::STTouchState;
using NativeBox2D::B2D;

// Checks the knife's stroke rules on plain numbers, then cuts, drags and destroys real foods in a
// physics world. The blueprint helper here feeds Spawn, which has the controller build the food;
// tests then cut it directly through StartCut or by moving a scripted finger that the knife or the
// food picks up. Results are read from the cut's output, the controller's activeFood and the
// world's body count. The fixture lends its tool settings to FoodToolContext for the length of a
// test and gathers the names of played sounds in a list.
engine::Ref<FoodBlueprint> LensOfKnife(FoodType type = FoodType::TOMATO, bool trash = false,
                                       std::vector<engine::Ref<FoodBlueprint>> parts = {}, float r = 1.5f) {
    auto b = engine::ScriptableObject::CreateInstance<FoodBlueprint>();
    b->Type = type;
    b->TrashObject = trash;
    b->Texture = "raw";
    b->Squishiness = 0.8f;
    b->SetDisplayMesh(testing::LensMesh(r, 8, 16));
    b->SetHullMesh(testing::FanHull(r, 16));
    b->SetTrashBlueprints(std::move(parts));
    return b;
}

// Sums half the absolute cross product of each triple of points, so the winding does not matter:
// (0,0), (2,0), (0,2) gives 0.5 * |2 * 2 - 0 * 0| = 2. A last triple that is not complete is
// ignored.
float Area(const std::vector<Vector2>& t) {
    float a = 0.0f;
    for (size_t i = 0; i + 2 < t.size(); i += 3)
        a += 0.5f *
             std::fabs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) - (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y));
    return a;
}

// The world, the touches, the controller and the tool settings come up in that order, since foods
// need a world for their bodies and the controller to create them.
class OnTheBoard : public testing::ScriptedFingersFixture {
protected:
    void SetUp() override {
        Physics2DFixture::SetUp();
        RegisterPhysics();
        world = MakeWorld(true);
        MakeCameraAndTouches();
        auto go = engine::GameObject::Create("food controller");
        controller = go->AddComponent<FoodController>();
        // Start is run by hand, so the controller is started before the tool is set and the first
        // frames pass.
        controller->Start();
        FoodToolContext::SetTool(&tool);
        // Replaces the sound output with a recorder: the name is kept, the volume is dropped.
        FoodToolContext::PlayEffect() = [this](const std::string& name, float) { played.push_back(name); };
        Frames(3); // the touch manager starts two frames after it is first active
    }
    void TearDown() override {
        // The context points at this fixture's own member, so the pointer has to go before the
        // fixture does.
        FoodToolContext::SetTool(nullptr);
        Physics2DFixture::TearDown();
    }

    // Goes from blueprint to instance to game object, the same two steps for every food in these
    // tests. Afterwards the instance is listed in the controller's activeFood, which the later
    // counts rely on.
    FoodGameObject* Spawn(const engine::Ref<FoodBlueprint>& b, Vector3 at = {0, 0, 0}) {
        return controller->CreateFood(controller->CreateFoodInstance(b), nullptr, at, engine::Quat::identity, true,
                                      true, controller->FoodLayer);
    }
    // Fingers on the board's plane.
    GamesKit::Zuduze::STTouchRef Press(Vector2 at) { return ScriptedFingersFixture::Press({at.x, at.y, 0.0f}); }
    void MoveTo(STTouch& f, Vector2 at) const { ScriptedFingersFixture::MoveTo(f, {at.x, at.y, 0.0f}); }
    // Counts every body in the world, not just foods, so tests compare with a count taken
    // beforehand.
    int Bodies() const { return B2D::GetBodyCount(world->World()); }

    FoodToolSettings tool;
    std::vector<std::string> played;
    engine::Ref<B2DWorld> world;
    engine::Ref<FoodController> controller;
};

TEST(KnifeStrokeRules, AStrokeCutsWhenFastAndHeldOrDownwardAtMostEveryThirdOfASecond) {
    const struct {
        float m, held, dy;
        bool fast;
    } strokes[] = {
        {0.2f, 1.0f, -1.0f, false},  // not more than 0.2
        {0.21f, 0.0f, -0.1f, true},  // downward: at once
        {0.21f, 0.05f, 0.1f, false}, // sideways or up: not before 0.1 s
        {0.21f, 0.1f, 0.1f, true},   // held 0.1 s
        {0.5f, 0.09f, 0.0f, false},  // flat counts as not downward
    };
    // The last argument is the hold time that a stroke not going down must reach; 0.1 itself is
    // enough, while the speed must be above 0.2 and not equal to it.
    for (const auto& s : strokes)
        EXPECT_EQ(KnifeStroke::IsFast(s.m, s.held, s.dy, 0.1f), s.fast) << s.m << " " << s.held << " " << s.dy;
    // The first argument is the present time and the second the last cut's time: a gap of 0.3 s is
    // refused and one of 0.31 s passes.
    EXPECT_FALSE(KnifeStroke::MayCut(1.3f, 1.0f));
    EXPECT_TRUE(KnifeStroke::MayCut(1.31f, 1.0f));
    // A downward stroke reaches further; a flat one counts with the upward ones, as it does in
    // IsFast.
    EXPECT_EQ(KnifeStroke::Reach(-0.1f), 5.0f);
    EXPECT_EQ(KnifeStroke::Reach(0.0f), 3.0f);
    EXPECT_FLOAT_EQ(KnifeStroke::PushForce(35.0f), 320.0f);
    // No quality and a quality that is not a number both give an empty name and volume 0. The
    // sound changes somewhere between 0.5 and 0.75, and 2.0 is at full volume.
    const struct {
        float q;
        const char* name;
        float volume;
    } sounds[] = {{0.0f, "", 0.0f},          {0.25f, "FoodRoughness", 0.3f}, {0.5f, "FoodRoughness", 0.5f},
                  {0.75f, "FoodCut", 0.55f}, {2.0f, "FoodCut", 1.0f},        {NAN, "", 0.0f}};
    for (const auto& s : sounds) {
        std::string name;
        // No row expects -1, so a call that leaves the volume unwritten fails. In the silent rows
        // the name is empty from the start and could not show this.
        float volume = -1.0f;
        KnifeStroke::CutSound(s.q, name, volume);
        EXPECT_EQ(name, s.name) << s.q;
        EXPECT_NEAR(volume, s.volume, 1e-5f) << s.q;
    }
}

TEST_F(OnTheBoard, ACutLeavesTwoFoodsInTheWorldInTheirPlacesWithTheirAreas) {
    // The lines are given relative to the food's centre. With a hull of radius 1.5, x = 0.3 goes
    // through it and x = 5 passes well outside.
    const struct {
        const char* name;
        Vector2 start, end;
        int cutCount;
        bool newOnPositiveX; // half A (the new food, kept side B) lies on +x / +y
    } cases[] = {
        {"upward line right of the middle", {0.3f, -5.0f}, {0.3f, 5.0f}, 2, true},
        {"downward line: A on the other side", {0.3f, 5.0f}, {0.3f, -5.0f}, 2, false},
        {"a line that misses", {5.0f, -5.0f}, {5.0f, 5.0f}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int bodies = Bodies();
        FoodGameObject* fgo = Spawn(LensOfKnife(), {2.0f, 1.0f, 0.0f});
        ASSERT_TRUE(fgo && fgo->NativeBody());
        // A shared reference, so the instance can still be examined whatever happens to its game
        // object.
        std::shared_ptr<FoodInstance> old = fgo->Instance;
        const float whole = Area(old->HullTriangles);
        // StartCut takes world positions, so the line is moved by the place the food was spawned
        // at: x = 0.3 becomes 2.3, the value the centres are compared with below.
        const Vector2 shift(2.0f, 1.0f);
        FoodSlicerOutput out = old->StartCut(nullptr, c.start + shift, c.end + shift);
        ASSERT_EQ(out.CutCount(), c.cutCount);
        EXPECT_FALSE(out.Detach);
        if (c.cutCount == 1) {
            // After a miss the only extra body is the spawned food itself, and its hull is
            // untouched. The checks on the new half are skipped, as there is none.
            EXPECT_EQ(Bodies(), bodies + 1);
            EXPECT_NEAR(Area(old->HullTriangles), whole, 1e-4f);
            controller->DestroyFoodGameObject(fgo);
            Frames(1);
            continue;
        }
        std::shared_ptr<FoodInstance> fresh = out.newFoodInstance;
        ASSERT_TRUE(fresh && fresh->Object && fresh->Object->NativeBody());
        EXPECT_EQ(fresh->OriginInstanceID, old->OriginInstanceID);
        // A whole food without links keeps its old piece as half B; the new food is half A.
        EXPECT_EQ(out.rootFoodA, fresh);
        EXPECT_EQ(out.rootFoodB, old);
        EXPECT_EQ(Bodies(), bodies + 2);
        // The two halves must add up to the whole: a smaller sum means lost area, a larger one
        // means halves that overlap.
        EXPECT_NEAR(Area(old->HullTriangles) + Area(fresh->HullTriangles), whole, 1e-3f);
        // HullArea is stored apart from the triangles, so it is checked on its own; a cut that
        // forgot to update it would pass the line above.
        EXPECT_NEAR(old->HullArea + fresh->HullArea, whole, 1e-3f);
        for (const auto& piece : {old, fresh}) {
            ASSERT_TRUE(piece->DisplayMesh);
            EXPECT_GT(piece->DisplayMesh->vertexCount(), 0);
            EXPECT_EQ(piece->DisplayMesh->triangles().size() % 3, 0u);
            // One fixture for each hull triangle: a larger count would mean that fixtures from
            // before the cut are still on the body.
            EXPECT_EQ(B2D::GetFixtureCount(piece->Object->NativeBody()),
                      static_cast<int>(piece->HullTriangles.size() / 3));
        }
        // Both halves stay where they were on screen: each one's centre on its own side.
        const float xOld = old->Object->transform()->position().x, xNew = fresh->Object->transform()->position().x;
        EXPECT_EQ(xNew > 2.3f, c.newOnPositiveX);
        EXPECT_EQ(xOld > 2.3f, !c.newOnPositiveX);
        EXPECT_NEAR(old->Object->transform()->position().y, 1.0f, 0.05f);
        controller->DestroyFoodGameObject(old->Object);
        controller->DestroyFoodGameObject(fresh->Object);
        // Gives the removal a frame before the next case takes its starting body count.
        Frames(1);
    }
}

TEST_F(OnTheBoard, ATrashPartIsReportedForDetachingAndTheKnifeDetachesIt) {
    auto stalk = LensOfKnife(FoodType::TRASH, true, {}, 0.6f);
    // The stalk has radius 0.6 and sits 2.0 above the carrot's centre. The carrot reaches only
    // 1.5, so the line at y = 2 used below goes through the stalk alone.
    stalk->TrashOriginOffset = {0.0f, 2.0f, 0.0f};
    FoodGameObject* fgo = Spawn(LensOfKnife(FoodType::CARROT, false, {stalk}));
    ASSERT_TRUE(fgo);
    FoodInstance* part = fgo->Instance->AttachmentPoints.front()->farInstance();
    const float partArea = part->HullArea;
    FoodSlicerOutput out = fgo->Instance->StartCut(part->attachmentCollider.get(), {-5.0f, 2.0f}, {5.0f, 2.0f});
    EXPECT_TRUE(out.Detach);
    // The count is 2 although nothing was divided: old and new are the same part and its area is
    // unchanged. CutCount alone therefore does not tell a detach from a real cut; Detach does.
    EXPECT_EQ(out.CutCount(), 2);
    EXPECT_EQ(out.oldFoodInstance.get(), part);
    EXPECT_EQ(out.newFoodInstance.get(), part);
    EXPECT_FLOAT_EQ(part->HullArea, partArea);
    EXPECT_EQ(controller->activeFood.size(), 1u);

    auto knife = engine::GameObject::Create("Knife")->AddComponent<NinjaSwordController>();
    // Detaching a part is not reported as a slice, so the call returns false even though the
    // attachment is gone afterwards.
    EXPECT_FALSE(knife->SliceFoodGameObject(fgo, {6.0f, 2.0f, 0.0f}, engine::Ray({-6.0f, 2.0f, 0.0f}, {1, 0, 0})));
    EXPECT_TRUE(fgo->Instance->AttachmentPoints.empty());
    EXPECT_NE(std::find(played.begin(), played.end(), "CutTrashFood"), played.end());
}

TEST_F(OnTheBoard, AFoodFollowsTheFingerThatPickedItUpAndFallsWhenLetGo) {
    FoodGameObject* fgo = Spawn(LensOfKnife());
    const int bodies = Bodies();
    auto finger = Press({0.2f, 0.1f});
    Frames(1);
    ASSERT_TRUE(fgo->drag && fgo->drag->HoldsTouch());
    EXPECT_TRUE(finger->Used);
    EXPECT_EQ(FoodFinger::Carried(*finger), fgo);
    EXPECT_EQ(Bodies(), bodies + 1); // the joint's anchor
    // Thirty steps bring the finger from (0.2, 0.1) to (3.2, 1.6). The food was gripped at (0.2,
    // 0.1) from its centre, so the centre should end near (3.0, 1.5).
    for (int i = 1; i <= 30; ++i) {
        MoveTo(*finger, {0.2f + 0.1f * i, 0.1f + 0.05f * i});
        Frames(1);
    }
    // The finger now rests, which lets the food catch up before its place is read.
    Frames(30);
    B2Vec2 at{};
    B2D::GetPosition(fgo->NativeBody(), &at);
    // The grip point (where the finger came down) is carried to the finger.
    EXPECT_NEAR(at.x, 3.0f, 0.2f);
    EXPECT_NEAR(at.y, 1.5f, 0.2f);
    finger->State = STTouchState::Release;
    Frames(2);
    EXPECT_FALSE(fgo->drag->HoldsTouch());
    EXPECT_EQ(Bodies(), bodies);
    Frames(20);
    B2D::GetPosition(fgo->NativeBody(), &at);
    // It was let go near y = 1.5, so being below 1.0 after these frames shows that nothing holds
    // it any more.
    EXPECT_LT(at.y, 1.0f); // falling again
}

TEST_F(OnTheBoard, ASwipeCutsTheFoodOnceIntoTwoFoodsInTheWorld) {
    controller->LiftingDelay = controller->LiftingDelayCuttingBoard;
    auto knife = engine::GameObject::Create("Knife")->AddComponent<NinjaSwordController>();
    // Without gravity the food stays at the origin during the waiting frames, so the swipe at y =
    // 0.3 still crosses it. Both the world object's field and the running physics world are set.
    world->Gravity = {0.0f, 0.0f};
    B2D::SetGravity(world->World(), {0.0f, 0.0f});
    ASSERT_TRUE(Spawn(LensOfKnife()));
    // The knife cuts no sooner than 0.3 s after it started.
    Frames(20);
    // The finger comes down at x = -6, far outside the food's radius of 1.5, so the knife takes it
    // and not the food's drag.
    auto finger = Press({-6.0f, 0.3f});
    Frames(1);
    EXPECT_EQ(knife->touch, finger);
    // Sideways at 0.5 a frame: past 0.1 s the stroke cuts, and not again within 0.3 s.
    for (int i = 1; i <= 14; ++i) {
        // The last step ends at x = 1.0, still inside the food, so the cut counted below happened
        // without the finger coming out on the far side.
        MoveTo(*finger, {-6.0f + 0.5f * i, 0.3f});
        Frames(1);
    }
    EXPECT_EQ(knife->cuts, 1);
    EXPECT_EQ(controller->activeFood.size(), 2u);
    // Both pieces must be marked as sliced and have a body; a half that is only listed in
    // activeFood does not count.
    int withBodies = 0;
    for (const auto& f : controller->activeFood)
        if (f->Object && f->Object->NativeBody() && f->Sliced) ++withBodies;
    EXPECT_EQ(withBodies, 2);
    EXPECT_NE(std::find(played.begin(), played.end(), "PerformedCutFood"), played.end());
    EXPECT_NE(std::find(played.begin(), played.end(), "FoodCut"), played.end());
    finger->State = STTouchState::Release;
    Frames(2);
    EXPECT_FALSE(knife->touch);
}

TEST_F(OnTheBoard, TwoHundredCutsLeaveNoObjectBodyOrFixtureBehind) {
    const int bodiesBefore = Bodies();
    const size_t objectsBefore = 1; // the food template
    int divided = 0;
    for (int i = 0; i < 200; ++i) {
        FoodGameObject* fgo = Spawn(LensOfKnife(), {0.0f, 0.0f, 0.0f});
        ASSERT_TRUE(fgo);
        // Through the middle, off-centre (a small half falls off) and past the food.
        const float x = i % 3 == 0 ? 0.0f : (i % 3 == 1 ? 1.2f : 4.0f);
        // The far end leans by 0 to 0.4, changing every round, so the cuts do not repeat the same
        // vertical line.
        FoodSlicerOutput out = fgo->Instance->StartCut(nullptr, {x, -3.0f}, {x + 0.1f * (i % 5), 3.0f});
        if (out.CutCount() == 2) ++divided;
        // A copy, because destroying a food changes activeFood while the loop would be walking it.
        const FoodList snapshot = controller->activeFood;
        for (const auto& f : snapshot)
            if (f->Object && !f->Object->destroying) controller->DestroyFoodGameObject(f->Object);
        Frames(1);
    }
    Frames(5);
    // Rounds with x = 4 miss the food, which leaves 67 + 67 = 134 of the 200 that can divide it.
    // The bound of 120 allows for some of the thin cuts near the edge giving no second half.
    EXPECT_GE(divided, 120);
    EXPECT_TRUE(controller->activeFood.empty());
    EXPECT_EQ(Bodies(), bodiesBefore);
    EXPECT_EQ(engine::Object::FindObjectsOfType<FoodGameObject>(true).size(), objectsBefore);
    EXPECT_EQ(engine::Object::FindObjectsOfType<engine::BoxCollider>(true).size(), objectsBefore);
    // A fixture still in the world would keep its broad-phase proxy, so this finds leaks that the
    // body count cannot show.
    EXPECT_EQ(B2D::GetProxyCount(world->World()), 0);
}

} // namespace
} // namespace Brasko
