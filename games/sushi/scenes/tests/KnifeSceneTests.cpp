// The knife on the built restaurant's cutting board, by a child's finger: a quick swipe across a
// food cuts it in two along the swipe (two foods of its kind whose areas add up to the whole, each
// collider lying over its own half of the look, flying apart, the cut sound heard), a slow drag
// cuts nothing, a sliver too small to keep is thrown away, a tomato's stem falls off at its first
// cut while an avocado's stone waits for a second, and swipes that miss, stop inside the food or
// do not move at all leave everything as it was, with no number gone bad. A quick swipe down that
// starts on the food itself (taken by the food's dragger first) is handed to the knife and cuts,
// while a slow drag or a fling up moves the food; the knife swooshes as it sweeps (again at each
// turn, quieter in a run) and knocks on the board as a stroke comes down low.
#include "games/sushi/counter/Tracking.h"
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/Slicer.h"
#include "games/sushi/kit/TouchLibrary.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/SlicingTool.h"
#include "games/sushi/tools/SlicingToolAudioController.h"
#include "games/sushi/tools/Tool.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace Maroki {
namespace {

using engine::Vector2;
using engine::Vector3;

class KnifeSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenFoodKitchen());
        RestAt(StationType::Cutting);
        tools = sushi_testing::FindMaster<ToolManager>();
        ASSERT_TRUE(tools);
        knife = dynamic_cast<SlicingTool*>(tools->ToolTypeToTool(ToolType::Slicer));
        ASSERT_TRUE(knife) << "the cutting board's tool is the knife";
        ASSERT_EQ(tools->selectedToolType(), ToolType::Slicer) << "chosen as the view arrives at the board";
    }

    // A food of the kind lying still on the board (with its trash pieces when asked).
    std::shared_ptr<FoodInstance> OnBoard(FoodType type, bool withTrash = false) {
        auto instance = foods->CreateFoodInstance(foods->Blueprint(type), withTrash);
        if (!instance) return nullptr;
        // Just above the middle of the board's table.
        auto table = manager->station()->transform()->Find("FoodTable");
        if (!table) return nullptr;
        auto food = foods->SpawnSceneFood(instance, table->position() + Vector3(0.0f, 0.6f, 0.0f));
        if (!food) return nullptr;
        EXPECT_TRUE(FramesUntil([&] { return Resting(*food); }, 5.0)) << "the food settles on the board";
        Frames(15); // the cut gate of an earlier test's swipe has long passed
        return instance;
    }
    static bool Resting(const Food& food) {
        return food.body && glm::length(food.body->velocity()) < 0.01f &&
               std::fabs(food.body->angularVelocity()) < 1.0f;
    }
    Vector3 At(const FoodInstance& piece) const { return piece.sceneFood.Lock()->transform()->position(); }
    // The root pieces of the cut group that lie on the table.
    std::vector<std::shared_ptr<FoodInstance>> Pieces(int group) const {
        std::vector<std::shared_ptr<FoodInstance>> out;
        for (const auto& i : foods->instances())
            if (i->IsRoot() && i->cutPiecesGroupID == group && i->sceneFood.Lock()) out.push_back(i);
        return out;
    }
    static float Area(const std::vector<std::shared_ptr<FoodInstance>>& pieces) {
        float sum = 0.0f;
        for (const auto& p : pieces) sum += p->sceneFood.Lock()->polygonArea;
        return sum;
    }
    bool Alive(const FoodInstance* instance) const {
        for (const auto& i : foods->instances())
            if (i.get() == instance) return true;
        return false;
    }
    // Where a point of the foods' plane (its x and y) shows on the screen: the finger draws
    // there what the knife reads there.
    Vector2 Screen(Vector3 world) const {
        world.z = foods->physics().planePoint.z;
        return ScreenOf(*camera, world);
    }

    // The finger put down at `from` and slid to `to` in `steps` moves, one frame each (a slow drag
    // with many), lifted where it stopped: at the end, or, with `liftOnCut`, as soon as the knife cut.
    void Swipe(Vector3 from, Vector3 to, int steps, bool liftOnCut = true) {
        FingerDown(Screen(from));
        Vector2 last = Screen(from);
        for (int i = 1; i <= steps; ++i) {
            last = Screen(glm::mix(from, to, float(i) / float(steps)));
            FingerMove(last, 1);
            if (liftOnCut && knife->slicedFromTouch()) break;
        }
        FingerUp(last, 2);
    }
    void Clear() {
        for (const auto& instance : std::vector(foods->instances())) foods->DestroyFoodInstance(instance, true);
        Frames(2);
    }

    ToolManager* tools = nullptr;
    SlicingTool* knife = nullptr;
};

TEST_F(KnifeSceneTest, AQuickSwipeCutsAFoodInTwoAlongTheSwipeAndTheHalvesFlyApart) {
    struct Case {
        const char* what;
        FoodType type;
        Vector3 from, to; // from the food's centre
    } cases[] = {
        {"tuna, across from left to right", FoodType::TUNA, {-1.2f, 0.02f, 0.0f}, {1.2f, 0.02f, 0.0f}},
        {"salmon, down through it", FoodType::SALMON, {0.05f, 1.2f, 0.0f}, {0.05f, -1.2f, 0.0f}},
        {"cucumber, slantwise", FoodType::CUCUMBER, {-0.9f, 0.8f, 0.0f}, {0.9f, -0.8f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto whole = OnBoard(c.type);
        ASSERT_TRUE(whole);
        auto wholeFood = whole->sceneFood.Lock();
        const float area = wholeFood->polygonArea;
        const int group = whole->cutPiecesGroupID;
        const Vector3 centre = At(*whole);
        const int cutsBefore = Tracking::ingredientsCuts;
        ASSERT_GT(area, 0.1f);

        Swipe(centre + c.from, centre + c.to, 16);

        ASSERT_TRUE(knife->slicedFromTouch()) << "the swipe cut";
        const auto pieces = Pieces(group);
        ASSERT_EQ(pieces.size(), 2u);
        EXPECT_TRUE(std::find(pieces.begin(), pieces.end(), whole) != pieces.end()) << "the food cut is one half";
        EXPECT_NEAR(Area(pieces), area, area * 0.02f) << "the halves' areas add up to the whole";
        for (const auto& p : pieces) {
            EXPECT_EQ(p->type(), c.type);
            EXPECT_GT(p->sceneFood.Lock()->polygonArea, area * 0.2f) << "the line ran near the middle";
            // Each collider lies over its own half of the look, not the other's.
            auto food = p->sceneFood.Lock();
            ASSERT_TRUE(food->polygonCollider && food->renderer);
            const Vector3 collider = food->polygonCollider->bounds().center;
            const Vector3 look = food->renderer->bounds().center;
            EXPECT_LT(glm::length(Vector2(collider - look)), 0.08f) << "collider over its mesh half";
            // Its look was re-centred on its own origin.
            const Vector3 meshCentre = p->displayMesh->bounds().center;
            EXPECT_LT(glm::length(Vector2(meshCentre)), 1.0e-3f);
            // Its shadow is its own half's footprint.
            ASSERT_TRUE(food->shadow && food->shadow->shadow);
            EXPECT_EQ(food->shadow->shadow->GetComponent<engine::MeshFilter>()->sharedMesh(),
                      ShadowManager::Instance()->FootprintOf(p->displayMesh));
        }
        EXPECT_EQ(Tracking::ingredientsCuts, cutsBefore + 1) << "the play statistics count the cut";
        // The halves part: each moves away from the other.
        auto a = pieces[0]->sceneFood.Lock(), b = pieces[1]->sceneFood.Lock();
        ASSERT_TRUE(a->body && b->body);
        const Vector2 apart = Vector2(At(*pieces[0]) - At(*pieces[1]));
        EXPECT_GT(glm::dot(a->body->velocity() - b->body->velocity(), apart), 0.0f) << "flying apart";
        EXPECT_GT(std::fabs(a->body->angularVelocity()) + std::fabs(b->body->angularVelocity()), 0.0f) << "spinning";
        Clear();
    }
}

TEST_F(KnifeSceneTest, TheCutIsHeardAsTheFoodsCutSound) {
    // The food's make-up chooses the sound: a layered food its layered cut, a squishy, super
    // squishy or soft one the squishy cut, a normal or hard one the dry cut; one cut sound each.
    auto layeredTuna = std::make_shared<FoodBlueprint>(*foods->Blueprint(FoodType::TUNA));
    layeredTuna->isLayered = true;
    struct Case {
        const char* what;
        std::shared_ptr<const FoodBlueprint> blueprint;
        const char* clip;
    } cases[] = {
        {"tuna, squishy", foods->Blueprint(FoodType::TUNA), "cutSquishy"},
        {"salmon, squishy", foods->Blueprint(FoodType::SALMON), "cutSquishy"},
        {"avocado, soft", foods->Blueprint(FoodType::AVOCADO), "cutSquishy"},
        {"cucumber, hard", foods->Blueprint(FoodType::CUCUMBER), "cutDry"},
        {"shrimp, normal", foods->Blueprint(FoodType::SHRIMP), "cutDry"},
        {"a squishy food made of layers", layeredTuna, "cutLayered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.blueprint);
        engine::AudioTrace::Start();
        engine::AudioTrace::ClearRecords();
        auto whole = foods->CreateFoodInstance(c.blueprint, false);
        ASSERT_TRUE(whole);
        auto table = manager->station()->transform()->Find("FoodTable");
        ASSERT_TRUE(table);
        auto food = foods->SpawnSceneFood(whole, table->position() + Vector3(0.0f, 0.6f, 0.0f));
        ASSERT_TRUE(food);
        ASSERT_TRUE(FramesUntil([&] { return Resting(*food); }, 5.0)) << "the food settles on the board";
        Frames(15);
        const Vector3 centre = At(*whole);
        // Sounds started since the trace was cleared (the last case's cut may still fade out).
        const auto started = [](const std::string& clip) {
            int n = 0;
            for (const engine::AudioTraceRecord& r : engine::AudioTrace::Records())
                if (r.event == engine::AudioTraceEvent::Start && r.volume > 0.0f &&
                    std::regex_match(r.clip, std::regex(clip)))
                    ++n;
            return n;
        };
        EXPECT_EQ(started("cut(Squishy|Dry|Layered)"), 0);
        Swipe(centre + Vector3(-1.2f, 0.02f, 0.0f), centre + Vector3(1.2f, 0.02f, 0.0f), 16);
        ASSERT_TRUE(knife->slicedFromTouch());
        Frames(2);
        EXPECT_EQ(started(c.clip), 1) << "heard: " << pipkin_test::HeardClips();
        EXPECT_EQ(started("cut(Squishy|Dry|Layered)"), 1) << "heard: " << pipkin_test::HeardClips();
        Clear();
    }
}

TEST_F(KnifeSceneTest, SwipesThatCutNothingLeaveTheFoodWhole) {
    struct Case {
        const char* what;
        Vector3 from, to; // from the food's centre
        int steps;
    } cases[] = {
        {"a slow drag across it", {-1.2f, 0.0f, 0.0f}, {1.2f, 0.0f, 0.0f}, 400},
        {"a quick swipe that passes above it", {-1.2f, 1.0f, 0.0f}, {1.2f, 1.0f, 0.0f}, 16},
        {"a quick swipe away from it", {1.1f, 0.0f, 0.0f}, {2.1f, 0.0f, 0.0f}, 8},
        {"a finger put down and lifted without moving", {-1.1f, 0.0f, 0.0f}, {-1.1f, 0.0f, 0.0f}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto whole = OnBoard(FoodType::TUNA);
        ASSERT_TRUE(whole);
        const int group = whole->cutPiecesGroupID;
        const float area = whole->sceneFood.Lock()->polygonArea;
        const Vector3 centre = At(*whole);
        const int count = foods->GetFoodCount();
        Swipe(centre + c.from, centre + c.to, c.steps, false);
        EXPECT_FALSE(knife->slicedFromTouch());
        EXPECT_EQ(foods->GetFoodCount(), count);
        ASSERT_EQ(Pieces(group).size(), 1u);
        EXPECT_FLOAT_EQ(whole->sceneFood.Lock()->polygonArea, area);
        EXPECT_TRUE(std::isfinite(knife->sliceSpeed()));
        if (c.steps > 100) {
            EXPECT_GT(knife->sliceSpeed(), 0.0f) << "it moved";
            EXPECT_LE(knife->sliceSpeed(), SlicingTool::kMinCutSpeed) << "too slowly to cut";
        }
        Clear();
    }
}

TEST_F(KnifeSceneTest, ASwipeEndingInsideTheFoodCutsItsWholeLine) {
    // A quick swipe that stops in the middle still cuts along its line, right through.
    auto whole = OnBoard(FoodType::SALMON);
    ASSERT_TRUE(whole);
    const float area = whole->sceneFood.Lock()->polygonArea;
    const Vector3 centre = At(*whole);
    Swipe(centre + Vector3(-1.2f, 0.03f, 0.0f), centre + Vector3(0.0f, 0.03f, 0.0f), 8, false);
    const auto pieces = Pieces(whole->cutPiecesGroupID);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(Area(pieces), area, area * 0.02f);
    for (const auto& p : pieces) EXPECT_GT(p->sceneFood.Lock()->polygonArea, area * 0.3f) << "cut right through";
}

TEST_F(KnifeSceneTest, ASliverTooSmallToKeepIsThrownAway) {
    auto whole = OnBoard(FoodType::TUNA);
    ASSERT_TRUE(whole);
    const float area = whole->sceneFood.Lock()->polygonArea;
    const Vector3 centre = At(*whole);
    const int group = whole->cutPiecesGroupID;
    // The food's outline is a circle of 0.36: a line 0.2 above its centre leaves a sliver of
    // about 0.07, under the smallest food kept (0.1).
    Swipe(centre + Vector3(-1.2f, 0.2f, 0.0f), centre + Vector3(1.2f, 0.2f, 0.0f), 16);
    ASSERT_TRUE(knife->slicedFromTouch());
    const auto pieces = Pieces(group);
    ASSERT_EQ(pieces.size(), 1u) << "the sliver is gone";
    EXPECT_GT(pieces[0]->sceneFood.Lock()->polygonArea, 0.8f * area) << "the big part stays";
    EXPECT_LT(pieces[0]->sceneFood.Lock()->polygonArea, 0.99f * area);
    EXPECT_FALSE(foods->thrownFoods().active().empty()) << "the sliver flies off";
    ASSERT_TRUE(FramesUntil([&] { return foods->thrownFoods().active().empty(); }, 5.0));
}

TEST_F(KnifeSceneTest, TrashPiecesFallOffOnceTheirCutsAreUsedUp) {
    struct Case {
        const char* what;
        FoodType type;
        bool goneAtFirstCut;
    } cases[] = {
        {"a tomato's stem: at the first cut through it", FoodType::TOMATO, true},
        {"an avocado's stone: it waits for a second cut", FoodType::AVOCADO, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto whole = OnBoard(c.type, true);
        ASSERT_TRUE(whole);
        auto attached = whole->GetAttachedFoodInstances();
        ASSERT_TRUE(attached && attached->size() == 1u) << "made with its trash piece";
        const auto trash = foods->FindInstance(attached->front());
        ASSERT_TRUE(trash);
        ASSERT_TRUE(trash->blueprint->TrashObject);
        const int count = foods->GetFoodCount();
        const Vector3 centre = At(*whole);
        // Down through the middle: through the food and its trash piece's box.
        Swipe(centre + Vector3(0.02f, 1.2f, 0.0f), centre + Vector3(0.02f, -1.2f, 0.0f), 16);
        ASSERT_TRUE(knife->slicedFromTouch());
        const auto pieces = Pieces(whole->cutPiecesGroupID);
        ASSERT_EQ(pieces.size(), 2u);
        if (c.goneAtFirstCut) {
            EXPECT_TRUE(trash->IsReleased() || !Alive(trash.get())) << "thrown off";
            EXPECT_FALSE(foods->thrownFoods().active().empty()) << "it flies";
            EXPECT_LE(foods->GetFoodCount(), count) << "one piece more, the trash piece less";
            for (const auto& p : pieces) {
                auto on = p->GetAttachedFoodInstances();
                EXPECT_TRUE(!on || std::find(on->begin(), on->end(), trash.get()) == on->end());
            }
        } else {
            ASSERT_TRUE(Alive(trash.get()));
            EXPECT_EQ(trash->cutsBeforeDisappear, 0) << "one cut used";
            int holders = 0;
            for (const auto& p : pieces)
                if (auto on = p->GetAttachedFoodInstances(); on && on->size() == 1u && on->front() == trash.get()) {
                    ++holders;
                    EXPECT_EQ(trash->rootFoodInstance, p.get());
                }
            EXPECT_EQ(holders, 1) << "one half holds the stone";
        }
        Clear();
    }
}

TEST_F(KnifeSceneTest, DegenerateCutsChangeNothingAndNoNumberGoesBad) {
    auto whole = OnBoard(FoodType::TUNA);
    ASSERT_TRUE(whole);
    const Vector3 centre = At(*whole);
    const float area = whole->sceneFood.Lock()->polygonArea;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        Vector3 from, to;
    } cases[] = {
        {"a cut of no length at the food's centre", centre, centre},
        {"a cut from a point that is not a number", {nan, centre.y, centre.z}, centre},
        {"a cut towards infinity", centre - Vector3(1.0f, 0.0f, 0.0f), {inf, centre.y, centre.z}},
        {"a cut along the view's depth only", centre - Vector3(0.0f, 0.0f, 0.5f), centre + Vector3(0.0f, 0.0f, 0.5f)},
    };
    const int count = foods->GetFoodCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        knife->TryCut(c.from, c.to, 1.0f, true);
        Frames(1);
        EXPECT_EQ(foods->GetFoodCount(), count);
        ASSERT_EQ(Pieces(whole->cutPiecesGroupID).size(), 1u);
        EXPECT_FLOAT_EQ(whole->sceneFood.Lock()->polygonArea, area);
        const Vector3 at = At(*whole);
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
        const engine::Plane plane = SlicingTool::SliceToPlane(c.from, c.to);
        EXPECT_TRUE(std::isfinite(plane.distance) || !std::isfinite(c.from.x)) << "a plane of numbers";
    }
    // Two cuts within the same moment: the second is not made.
    knife->TryCut(centre - Vector3(0.5f, 0.0f, 0.0f), centre + Vector3(0.5f, 0.0f, 0.0f), 0.5f, false);
    knife->TryCut(centre - Vector3(0.0f, 0.5f, 0.0f), centre + Vector3(0.0f, 0.5f, 0.0f), 0.5f, false);
    EXPECT_EQ(Pieces(whole->cutPiecesGroupID).size(), 2u) << "one cut, the other within 0.2 s ignored";
    for (const auto& p : Pieces(whole->cutPiecesGroupID)) {
        const Vector3 at = At(*p);
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
        const Vector2 v = p->sceneFood.Lock()->body->velocity();
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    }
}

TEST_F(KnifeSceneTest, AQuickSwipeDownThatStartsOnAFoodCutsItWhileASlowDragMovesIt) {
    // The finger comes down on the food itself, so the food dragger takes it first; let go quickly
    // after a stroke down the view, the knife takes the finger and cuts along it.
    struct Case {
        const char* what;
        Vector3 from, to; // from the food's centre
        int steps;        // one frame each
        bool cuts;
    } cases[] = {
        {"a quick swipe straight down through it", {0.03f, 0.12f, 0.0f}, {0.03f, -1.6f, 0.0f}, 6, true},
        {"a quick slantwise swipe down through it", {-0.1f, 0.12f, 0.0f}, {0.9f, -1.4f, 0.0f}, 6, true},
        {"a slow drag up and across: the food goes with the finger",
         {0.03f, 0.12f, 0.0f},
         {1.0f, 0.7f, 0.0f},
         60,
         false},
        {"a quick swipe up from it: a fling, not a cut", {0.03f, -0.12f, 0.0f}, {0.03f, 1.2f, 0.0f}, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto whole = OnBoard(FoodType::SALMON);
        ASSERT_TRUE(whole);
        const float area = whole->sceneFood.Lock()->polygonArea;
        const int group = whole->cutPiecesGroupID;
        const Vector3 centre = At(*whole);
        const int cutsBefore = Tracking::ingredientsCuts;
        FingerDown(Screen(centre + c.from));
        ASSERT_TRUE(foods->draggers && foods->draggers->IsDragging()) << "the food is in the finger";
        Vector2 last = Screen(centre + c.from);
        for (int i = 1; i <= c.steps; ++i) {
            last = Screen(centre + glm::mix(c.from, c.to, float(i) / float(c.steps)));
            FingerMove(last, 1);
        }
        FingerUp(last, 2);
        const auto pieces = Pieces(group);
        if (c.cuts) {
            EXPECT_EQ(Tracking::ingredientsCuts, cutsBefore + 1) << "the knife took the finger and cut";
            ASSERT_EQ(pieces.size(), 2u);
            EXPECT_NEAR(Area(pieces), area, area * 0.02f);
            for (const auto& p : pieces) EXPECT_GT(p->sceneFood.Lock()->polygonArea, area * 0.2f);
        } else {
            EXPECT_EQ(Tracking::ingredientsCuts, cutsBefore);
            ASSERT_EQ(pieces.size(), 1u);
            EXPECT_FLOAT_EQ(whole->sceneFood.Lock()->polygonArea, area);
            EXPECT_GT(glm::length(Vector2(At(*whole) - centre)), 0.2f) << "it was moved";
        }
        EXPECT_FALSE(foods->draggers->IsDragging()) << "let go";
        Clear();
    }
}

// A swipe down that starts on the food is the knife's only when the finger is let go within half a
// second of coming down; held longer before the stroke, it is a drag of the food (at 60 frames a
// second: the finger rests on the food, then strokes down in six frames and lifts).
TEST_F(KnifeSceneTest, ASwipeDownFromAFoodIsTheKnifesOnlyWhenLetGoWithinHalfASecond) {
    struct Case {
        const char* what;
        int restFrames; // after the two frames of the press, before the stroke (6 frames, then the lift)
        bool cuts;
    } cases[] = {
        {"let go 0.15 s after it came down", 0, true},
        {"let go after 0.45 s", 18, true},
        {"let go after 0.6 s", 27, false},
        {"let go after 0.75 s", 36, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto whole = OnBoard(FoodType::SALMON);
        ASSERT_TRUE(whole);
        const int group = whole->cutPiecesGroupID;
        const Vector3 centre = At(*whole);
        const int cutsBefore = Tracking::ingredientsCuts;
        const Vector3 from = centre + Vector3(0.03f, 0.12f, 0.0f), to = centre + Vector3(0.03f, -1.6f, 0.0f);
        FingerDown(Screen(from));
        ASSERT_TRUE(foods->draggers && foods->draggers->IsDragging()) << "the food is in the finger";
        Frames(c.restFrames);
        Vector2 last = Screen(from);
        for (int i = 1; i <= 6; ++i) {
            last = Screen(glm::mix(from, to, float(i) / 6.0f));
            FingerMove(last, 1);
        }
        FingerUp(last, 2);
        EXPECT_EQ(Tracking::ingredientsCuts - cutsBefore, c.cuts ? 1 : 0);
        EXPECT_EQ(Pieces(group).size(), c.cuts ? 2u : 1u);
        Clear();
    }
}

TEST_F(KnifeSceneTest, EveryLineThroughAFoodCutsItInTwoAndALineBesideItCutsNothing) {
    // With the cut face's vertices a half can come to exactly as many vertices as the whole food
    // had; such a line still cuts. Slanted lines a hair apart through the salmon's middle (as a
    // swipe down and across it draws them), then lines that pass beside it.
    const Vector3 slant = glm::normalize(Vector3(0.55f, -0.835f, 0.0f));
    struct Case {
        const char* what;
        Vector3 from; // from the food's centre
        Vector3 direction;
        bool cuts;
    };
    std::vector<Case> cases;
    for (int i = 0; i < 60; ++i)
        cases.push_back({"slantwise through the middle", {-0.1f, 0.113f + 0.0002f * float(i), 0.0f}, slant, true});
    cases.push_back({"down beside it on the right", {1.2f, 1.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, false});
    cases.push_back({"across above it", {-1.2f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, false});
    auto table = manager->station()->transform()->Find("FoodTable");
    ASSERT_TRUE(table);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " from " << c.from.x << ", " << c.from.y);
        auto whole = foods->CreateFoodInstance(foods->Blueprint(FoodType::SALMON), false);
        ASSERT_TRUE(whole);
        auto food = foods->SpawnSceneFood(whole, table->position() + Vector3(0.0f, 0.6f, 0.0f));
        ASSERT_TRUE(food && whole->displayMesh);
        const int vertices = whole->displayMesh->vertexCount();
        const int invalidBefore = CountLogs(engine::LogType::Log, "Found invalid cut");
        const auto piece = knife->SliceFood(*whole, food->transform()->position() + c.from, c.direction);
        if (c.cuts) {
            EXPECT_TRUE(piece) << "cut in two";
            EXPECT_EQ(CountLogs(engine::LogType::Log, "Found invalid cut"), invalidBefore);
        } else {
            EXPECT_FALSE(piece);
            EXPECT_EQ(CountLogs(engine::LogType::Log, "Found invalid cut"), invalidBefore + 1);
            EXPECT_EQ(whole->displayMesh->vertexCount(), vertices) << "the food is as it was";
        }
        Clear();
    }
}

TEST_F(KnifeSceneTest, TheKnifeSwooshesAsItSweepsAndKnocksOnTheBoardComingDownLow) {
    auto* sounds = knife->audioController.get();
    ASSERT_TRUE(sounds && sounds->knifeSwooshEffect && sounds->cuttingBoardHitEffect) << "the board's sounds are set";
    // Every sound the knife starts, by the effect it plays.
    auto& hooks = ToolHooks::Get();
    const auto realAt = hooks.playEffectAt;
    const auto realPanned = hooks.playEffect;
    std::vector<const SAEffect*> played;
    hooks.playEffectAt = [&](const engine::Ref<SAEffect>& e, const engine::Ref<engine::Transform>& at, float volume,
                             float pitch) {
        played.push_back(e.get());
        return realAt ? realAt(e, at, volume, pitch) : engine::Ref<SASource>();
    };
    hooks.playEffect = [&](const engine::Ref<SAEffect>& e, float pan, float volume, float pitch) {
        played.push_back(e.get());
        return realPanned ? realPanned(e, pan, volume, pitch) : engine::Ref<SASource>();
    };
    const auto count = [&](const engine::Ref<SAEffect>& e) {
        return static_cast<int>(std::count(played.begin(), played.end(), e.get()));
    };
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    struct Case {
        const char* what;
        std::vector<Vector2> path; // the finger's places, one frame each, in shares of the screen
        int swooshesAtLeast, swooshesAtMost;
        bool knocks;
        float volumeTarget;
    } cases[] = {
        {"a quick straight stroke across the middle: one swoosh",
         {{0.2f, 0.6f}, {0.28f, 0.6f}, {0.36f, 0.6f}, {0.44f, 0.6f}, {0.52f, 0.6f}, {0.6f, 0.6f}, {0.68f, 0.6f}},
         1,
         1,
         false,
         1.0f},
        {"a quick zigzag: a swoosh at each turn, quieter after two",
         {{0.3f, 0.6f},
          {0.38f, 0.6f},
          {0.46f, 0.6f},
          {0.54f, 0.6f},
          {0.46f, 0.6f},
          {0.38f, 0.6f},
          {0.46f, 0.6f},
          {0.54f, 0.6f},
          {0.46f, 0.6f},
          {0.38f, 0.6f}},
         4,
         4,
         false,
         SlicingToolAudioController::kSpamVolume},
        {"a quick stroke down into the bottom of the view: the blade knocks on the board",
         {{0.5f, 0.62f}, {0.5f, 0.54f}, {0.5f, 0.46f}, {0.5f, 0.38f}, {0.5f, 0.3f}, {0.5f, 0.22f}, {0.5f, 0.14f}},
         1,
         1,
         true,
         1.0f},
        {"a slow drag: silent",
         {{0.3f, 0.6f}, {0.31f, 0.6f}, {0.32f, 0.6f}, {0.33f, 0.6f}, {0.34f, 0.6f}},
         0,
         0,
         false,
         1.0f},
    };
    engine::AudioTrace::Start();
    engine::AudioTrace::ClearRecords();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        played.clear();
        Frames(40); // past a run of swooshes of the case before
        const auto at = [&](Vector2 share) { return Vector2(share.x * w, share.y * h); };
        FingerDown(at(c.path.front()));
        for (std::size_t i = 1; i < c.path.size(); ++i) FingerMove(at(c.path[i]), 1);
        EXPECT_TRUE(tools->HasTouch()) << "the knife holds the finger";
        FingerUp(at(c.path.back()), 2);
        EXPECT_GE(count(sounds->knifeSwooshEffect), c.swooshesAtLeast);
        EXPECT_LE(count(sounds->knifeSwooshEffect), c.swooshesAtMost);
        EXPECT_EQ(count(sounds->cuttingBoardHitEffect) > 0, c.knocks);
        EXPECT_FLOAT_EQ(sounds->swooshVolumeTarget(), c.volumeTarget);
    }
    hooks.playEffectAt = realAt;
    hooks.playEffect = realPanned;
    EXPECT_TRUE(pipkin_test::Heard("knifeSwoosh")) << "heard: " << pipkin_test::HeardClips();
    EXPECT_TRUE(pipkin_test::Heard("cuttingBoardHit")) << "heard: " << pipkin_test::HeardClips();
}

TEST_F(KnifeSceneTest, AFlickThatNeverCutInItsFramesIsCutOnceAtItsRelease) {
    // A stroke down that starts on the food is the food dragger's while it lasts and the knife's
    // at its release. Within a fifth of a second it has already slid as the knife takes it and is
    // cut on its first step; older, it is cut once at the release along the line from where the
    // finger came down to where it left (the trail streaks through that cut only); longer than
    // half a second it is a drag, and the food goes with the finger.
    struct Case {
        const char* what;
        int steps; // one frame each, from just above its middle to below it
        bool cuts, atRelease;
    } cases[] = {
        {"within a fifth of a second: cut as the knife takes it", 6, true, false},
        {"over a fifth of a second: cut once at the release", 16, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto whole = OnBoard(FoodType::TUNA);
        ASSERT_TRUE(whole);
        const int group = whole->cutPiecesGroupID;
        const int cuts = Tracking::ingredientsCuts;
        const float area = whole->sceneFood.Lock()->polygonArea;
        const Vector3 centre = At(*whole);
        const Vector3 from = centre + Vector3(0.03f, 0.12f, 0.0f), to = centre + Vector3(0.03f, -1.6f, 0.0f);
        FingerDown(Screen(from));
        for (int i = 1; i <= c.steps; ++i) {
            FingerMove(Screen(glm::mix(from, to, float(i) / float(c.steps))), 1);
            ASSERT_EQ(Pieces(group).size(), 1u) << "nothing is cut while the dragger holds the finger";
        }
        FingerUp(Screen(to), 2);
        EXPECT_EQ(knife->slicedFromTouch(), c.cuts);
        EXPECT_EQ(Pieces(group).size(), c.cuts ? 2u : 1u);
        EXPECT_EQ(Tracking::ingredientsCuts, cuts + (c.cuts ? 1 : 0)) << "one cut at most";
        if (c.atRelease) {
            EXPECT_TRUE(knife->IsStreaking()) << "the release cut streaks the trail";
        }
        if (c.cuts) {
            EXPECT_NEAR(Area(Pieces(group)), area, area * 0.02f);
            for (const auto& p : Pieces(group)) EXPECT_GT(p->sceneFood.Lock()->polygonArea, area * 0.3f);
        }
        ASSERT_TRUE(FramesUntil([&] { return !knife->IsStreaking(); }, 5.0));
        Clear();
    }
}

TEST_F(KnifeSceneTest, AFrameInWhichTheFingerDidNotMoveCutsNothingAndNoNumberGoesBad) {
    // The finger held still between frames (a step of no length), and a step in a frame of no
    // time: neither is a speed to cut with, and neither divides by nothing.
    struct Case {
        const char* what;
        Vector3 step; // from the finger's last place
        double dt;    // the frame's time
    } cases[] = {
        {"held still for a frame", {0.0f, 0.0f, 0.0f}, 1.0 / 60.0},
        {"held still in a frame of no time", {0.0f, 0.0f, 0.0f}, 0.0},
        {"moved across it in a frame of no time", {0.0f, -2.2f, 0.0f}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto whole = OnBoard(FoodType::TUNA);
        ASSERT_TRUE(whole);
        const int group = whole->cutPiecesGroupID;
        // Beyond the food dragger's reach, so the finger is the knife's.
        const Vector3 from = At(*whole) + Vector3(0.02f, 1.1f, 0.0f);
        FingerDown(Screen(from));
        for (int i = 0; i < 4; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, Screen(from + c.step));
            Frames(1, c.dt);
            EXPECT_TRUE(std::isfinite(knife->sliceSpeed()));
            EXPECT_LE(knife->sliceSpeed(), 1e-6f) << "frame " << i;
        }
        EXPECT_FALSE(knife->slicedFromTouch());
        EXPECT_EQ(Pieces(group).size(), 1u);
        const Vector3 at = At(*whole);
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
        // Let go where it was: a touch that never slid is not cut at its release either.
        if (glm::length(c.step) == 0.0f) {
            FingerUp(Screen(from), 2);
            EXPECT_FALSE(knife->slicedFromTouch());
            EXPECT_EQ(Pieces(group).size(), 1u);
        } else {
            FingerUp(Screen(from + c.step), 2);
        }
        Clear();
    }
}

TEST_F(KnifeSceneTest, ATrashPieceWaitingForTwoCutsLeavesAtTheThird) {
    // An avocado's stone on the board, made to wait for two cuts: every cut line through its box
    // uses one up, the third knocks it off, and a line that passes its box leaves the count alone.
    auto whole = OnBoard(FoodType::AVOCADO, true);
    ASSERT_TRUE(whole);
    auto attached = whole->GetAttachedFoodInstances();
    ASSERT_TRUE(attached && attached->size() == 1u);
    const auto stone = foods->FindInstance(attached->front());
    ASSERT_TRUE(stone && stone->blueprint->TrashObject && stone->displayMesh);
    stone->cutsBeforeDisappear = 2;
    stone->FetchTRS();
    const Vector3 middle = stone->displayMesh->bounds().center;
    const Vector3 beside = middle + Vector3(0.0f, stone->displayMesh->bounds().extents.y + 0.5f, 0.0f);
    struct Step {
        const char* what;
        Vector3 from;
        bool off;
        int left;
    } steps[] = {
        {"a line beside its box", beside, false, 2},
        {"the first cut through it", middle, false, 1},
        {"the second", middle, false, 0},
        {"the third: off it comes", middle, true, -1},
    };
    for (const Step& c : steps) {
        SCOPED_TRACE(c.what);
        const bool off = knife->SliceTrashFood(*stone, c.from - Vector3(1.0f, 0.0f, 0.0f),
                                               c.from + Vector3(1.0f, 0.0f, 0.0f), stone->localToWorldMatrix);
        EXPECT_EQ(off, c.off);
        EXPECT_EQ(stone->cutsBeforeDisappear, c.left);
    }
    EXPECT_FALSE(foods->thrownFoods().active().empty()) << "the stone flies";
    ASSERT_TRUE(FramesUntil([&] { return foods->thrownFoods().active().empty(); }, 5.0));
}

TEST_F(KnifeSceneTest, AHalfThatIsNotWholeTrianglesOfItsOwnVerticesMakesNoMesh) {
    // The board food's own mesh cut through its middle as the knife cuts it, then one half's
    // lists spoiled in each way a half can be: none of them is made into a mesh, so the cut is
    // refused and the piece left as it was.
    auto whole = OnBoard(FoodType::TUNA);
    ASSERT_TRUE(whole && whole->displayMesh);
    const engine::Mesh& mesh = *whole->displayMesh;
    const std::vector<int> indices = mesh.GetTriangles(0);
    std::vector<engine::Color32> colors = mesh.colors32();
    colors.resize(mesh.vertices().size());
    SliceSettings settings;
    settings.sliceStart = {-1.0f, 0.013f, 0.0f};
    settings.sliceEnd = {1.0f, 0.013f, 0.0f};
    settings.min = mesh.bounds().min();
    settings.max = mesh.bounds().max();
    settings.fillInCenter = whole->fillSliceHoles;
    const auto out = Slicer::SliceMesh({mesh.vertices(), indices, mesh.uv(), mesh.normals(), colors}, settings);
    ASSERT_GE(out.indicesACount, 3);
    const SliceGroup half = Slicer::sliceA();

    SliceGroup good = half;
    Vector2 offset{7.0f, 7.0f};
    const auto built = SlicingTool::BuildMesh(good, offset);
    ASSERT_TRUE(built) << "a sound half";
    EXPECT_EQ(built->GetTriangles(0).size(), static_cast<std::size_t>(half.indicesIt));
    EXPECT_NE(offset, Vector2(7.0f, 7.0f)) << "re-centred";

    struct Case {
        const char* what;
        void (*spoil)(SliceGroup&);
    } cases[] = {
        {"an index count not a multiple of three", [](SliceGroup& g) { g.indicesIt -= 1; }},
        {"an index past the half's vertices", [](SliceGroup& g) { g.indices[1] = g.verticesIt; }},
        {"a negative index", [](SliceGroup& g) { g.indices[4] = -1; }},
        {"more indices counted than listed",
         [](SliceGroup& g) { g.indicesIt = static_cast<int>(g.indices.size()) + 3; }},
        {"more vertices counted than listed",
         [](SliceGroup& g) { g.verticesIt = static_cast<int>(g.vertices.size()) + 1; }},
        {"a normal list shorter than the vertices", [](SliceGroup& g) { g.normals.pop_back(); }},
        {"no triangles", [](SliceGroup& g) { g.indicesIt = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SliceGroup spoilt = half;
        c.spoil(spoilt);
        Vector2 untouched{7.0f, 7.0f};
        EXPECT_FALSE(SlicingTool::BuildMesh(spoilt, untouched));
        EXPECT_EQ(untouched, Vector2(7.0f, 7.0f));
    }
}

// The outline split on its own (the knife's geometry, as the game placed it).
TEST_F(KnifeSceneTest, AnOutlineSplitsWhereTheLineCrossesIt) {
    const SlicingTool::HullPaths square{{{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}};
    struct Case {
        const char* what;
        engine::Ray ray;
        std::size_t pointsA, pointsB;
    } cases[] = {
        {"through the middle: two crossings on both sides", {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}}, 4, 4},
        {"missing the outline: every point on one side, an empty other",
         {{0.0f, 3.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
         4,
         0},
        {"through two corners: they count with the points before them", {{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}}, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto h = knife->SliceHullPaths(square, c.ray);
        ASSERT_EQ(h.hullPathsA.size(), 1u);
        ASSERT_EQ(h.hullPathsB.size(), 1u);
        EXPECT_EQ(h.hullPathsA[0].size(), c.pointsA);
        EXPECT_EQ(h.hullPathsB[0].size(), c.pointsB);
        if (c.pointsB > 0) {
            EXPECT_TRUE(std::isfinite(h.hullPathsBCenter.x));
        } else {
            EXPECT_FALSE(std::isfinite(h.hullPathsBCenter.x)) << "no points: no centre";
        }
    }
}

} // namespace
} // namespace Maroki
