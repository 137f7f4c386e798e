// The lab's collision manager as the lab builds it, entered from its tile: its layers found by name
// (a name the map lacks leaves its mask empty and is logged), the room's box measured by six
// probes from its centre (walls, ceiling and main floor; probes that miss grow the box by their
// offsets, and without front and back walls the box takes the main floor's depth), measured again
// on Reset, and the wall ray, the shelf space and the jump queries; and the lab's vicinity graph of
// who is near whom.
#include "games/plant_lab/base/LabServices.h"
#include "games/plant_lab/scenes/LabCollisions.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/VicinityGraph.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "games/plant_lab/character/CharacterPlant.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Gruvio {
namespace {

// Each test enters the lab through the fixture first, so the collision manager it queries is the
// one the scene built, with the scene's own colliders, layers and centre.
class LabCollisionsHosted : public PlantHostedFixture {
protected:
    // Compares whole corners by the length of their difference, so one tolerance of 0.001 covers
    // the three axes together; what names the case in a failure.
    static void ExpectBox(const engine::Bounds& box, engine::Vector3 lo, engine::Vector3 hi, const char* what) {
        EXPECT_NEAR(glm::length(box.min() - lo), 0.0f, 1e-3f) << what << ": min";
        EXPECT_NEAR(glm::length(box.max() - hi), 0.0f, 1e-3f) << what << ": max";
    }
};

// Renames the layers on the live manager and looks them up again for each case. The names change
// nothing by themselves: the numbers and masks are worked out in LookUpLayers.
TEST_F(LabCollisionsHosted, LayersAreFoundByNameAndAMissingOneLeavesItsMaskEmpty) {
    Enter();
    auto manager = CollisionManager::Instance();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->floorLayer, 12);
    EXPECT_EQ(manager->wallLayer, 14);
    // The mask joins the layers of all the floor names, here bits 12 and 13, while floorLayer
    // holds the single number 12.
    EXPECT_EQ(manager->floorLayerMask, (1 << 12) | (1 << 13)) << "the floor and the shelves";
    EXPECT_EQ(manager->wallLayerMask, 1 << 14);

    // floorLayer follows the first floor name only: with "Nowhere" before "Shelf" it is -1, not
    // 13, yet the shelf's bit still reaches the mask. An empty name counts as a missing one, so
    // empty floor and wall names log two errors.
    const struct {
        const char* what;
        std::vector<std::string> floors;
        std::string wall;
        int floorLayer, wallLayer, floorMask, wallMask, errors;
    } cases[] = {
        {"all in the map", {"Floor"}, "Wall", 12, 14, 1 << 12, 1 << 14, 0},
        {"no such wall layer", {"Floor", "Shelf"}, "Nowhere", 12, -1, (1 << 12) | (1 << 13), 0, 1},
        {"no such floor layer", {"Nowhere", "Shelf"}, "Wall", -1, 14, 1 << 13, 1 << 14, 1},
        {"empty names", {""}, "", -1, -1, 0, 0, 2},
    };
    for (const auto& c : cases) {
        manager->floorLayerNames = c.floors;
        manager->wallLayerName = c.wall;
        // The log keeps the errors of earlier cases, so each case is judged by the difference from
        // this count.
        const int before = CountLogs(engine::LogType::Error, "[CollisionManager] No layer named");
        manager->LookUpLayers();
        EXPECT_EQ(manager->floorLayer, c.floorLayer) << c.what;
        EXPECT_EQ(manager->wallLayer, c.wallLayer) << c.what;
        // A missing layer is -1, and shifting by a negative count is undefined in C++; on common
        // processors it would set bit 31. The mask has to leave such a layer out, not shift by it.
        EXPECT_EQ(manager->floorLayerMask, c.floorMask) << c.what << ": never the top bit";
        EXPECT_EQ(manager->wallLayerMask, c.wallMask) << c.what;
        EXPECT_EQ(CountLogs(engine::LogType::Error, "[CollisionManager] No layer named") - before, c.errors) << c.what;
    }
    // Two cases name "Nowhere", once as the wall and once as a floor, so the total over the test
    // is 2.
    EXPECT_EQ(CountLogs(engine::LogType::Error, "No layer named \"Nowhere\""), 2);
    manager->floorLayerNames = {"Floor", "Shelf"};
    manager->wallLayerName = "Wall";
    manager->LookUpLayers();
}

TEST_F(LabCollisionsHosted, TheRoomIsMeasuredByItsProbesAndAgainOnReset) {
    using namespace LabCollisionLayout;
    Enter();
    auto manager = CollisionManager::Instance();
    ASSERT_TRUE(manager);
    // The low corner is at the front wall and the main floor's height 0, the high corner at the
    // back wall and the ceiling; z grows towards the back.
    const engine::Vector3 roomLo{-kRoomHalfWidth, 0.0f, kFrontZ}, roomHi{kRoomHalfWidth, kCeiling, kBackZ};
    ExpectBox(manager->sceneBounds, roomLo, roomHi, "walls, ceiling and floor");
    ExpectBox(manager->wallBounds, roomLo, roomHi, "the walls' box is the scene box");
    ASSERT_TRUE(manager->mainFloor);
    EXPECT_EQ(manager->mainFloor->gameObject()->name(), "MainFloor") << "the downward probe's floor";

    // Found while active (finding skips inactive objects).
    std::map<std::string, engine::Ref<engine::GameObject>> sides;
    for (const char* name : {"WallRight", "WallLeft", "WallBack", "WallFront", "Ceiling", "MainFloor"}) {
        sides[name] = engine::GameObject::Find(name);
        ASSERT_TRUE(sides[name]) << name;
    }
    // Walls are hidden and shown through the references kept in the map, since a hidden one could
    // not be found by name again. at() throws on a mistyped name where [] would add an empty
    // entry.
    auto wallObject = [&sides](const char* name) { return sides.at(name); };
    const float midZ = (kBackZ + kFrontZ) * 0.5f;
    // The main floor's slab is one unit deeper than the room on both sides.
    const float floorLoZ = kFrontZ - 1.0f, floorHiZ = kBackZ + 1.0f;
    // Up to two objects are hidden per case, with nullptr in the unused slots. A sideways or
    // upward miss adds 20 to the centre (0, 1, 0): x becomes 20 and y becomes 1 + 20 = 21. A miss
    // to the back adds only 0.25 to the middle depth, unless the front is missing too and the main
    // floor gives both ends.
    const struct {
        const char* what;
        const char* hide[2];
        bool noCenter;
        engine::Vector3 lo, hi;
    } cases[] = {
        {"the right wall gone: 20 out from the centre",
         {"WallRight", nullptr},
         false,
         roomLo,
         {20.0f, kCeiling, kBackZ}},
        {"the ceiling gone: 20 up", {"Ceiling", nullptr}, false, roomLo, {kRoomHalfWidth, 21.0f, kBackZ}},
        {"the back wall gone: no growth that way",
         {"WallBack", nullptr},
         false,
         roomLo,
         {kRoomHalfWidth, kCeiling, midZ + 0.25f}},
        {"front and back gone: the main floor's depth",
         {"WallBack", "WallFront"},
         false,
         {-kRoomHalfWidth, 0.0f, floorLoZ},
         {kRoomHalfWidth, kCeiling, floorHiZ}},
        {"no centre: from (0, 1, 0)", {nullptr, nullptr}, true, roomLo, roomHi},
    };
    const auto centre = manager->center;
    for (const auto& c : cases) {
        // Hiding comes before Reset because the box is measured there, and showing again comes
        // after the check, so each case starts from the whole room.
        for (const char* name : c.hide)
            if (name) wallObject(name)->SetActive(false);
        if (c.noCenter) manager->center = nullptr;
        // The measuring starts afresh: after the case that reaches x = 20, the next one expects
        // kRoomHalfWidth again, so nothing of the wider box may remain.
        manager->Reset();
        ExpectBox(manager->sceneBounds, c.lo, c.hi, c.what);
        for (const char* name : c.hide)
            if (name) wallObject(name)->SetActive(true);
        manager->center = centre;
    }
    // The last case measured without a centre, so this measures once more with the centre and all
    // the walls back.
    manager->Reset();
    ExpectBox(manager->sceneBounds, roomLo, roomHi, "all back");

    // The floor gone: no main floor, and its queries answer empty records.
    wallObject("MainFloor")->SetActive(false);
    // Reset has to clear the floor found earlier as well as look for a new one; otherwise
    // mainFloor would still name the hidden slab.
    manager->Reset();
    EXPECT_FALSE(manager->mainFloor);
    EXPECT_FALSE(manager->GetFloorInfoOnMainFloor({0.0f, 2.0f, 0.0f}).isValid);
    // With nothing below, the box's bottom stays at the height the probes start from, 1, instead
    // of the floor's 0.
    EXPECT_NEAR(manager->sceneBounds.min().y, 1.0f, 1e-3f) << "no growth downward";
    wallObject("MainFloor")->SetActive(true);
    manager->Reset();
    EXPECT_TRUE(manager->GetFloorInfoOnMainFloor({0.0f, 2.0f, 0.0f}).isMainFloor);
}

TEST_F(LabCollisionsHosted, WallRaysShelfSpaceAndJumps) {
    using namespace LabCollisionLayout;
    Enter();
    auto manager = CollisionManager::Instance();
    ASSERT_TRUE(manager);
    // The first direction is 5 long and the hit must still lie on the wall itself, so the length
    // does not shift the point. A zero direction cannot be normalised and has to answer false.
    const struct {
        const char* what;
        engine::Vector3 from, direction;
        bool hits;
        float x, z;
    } rays[] = {
        {"to the right wall, unnormalised", {0, 1, 0}, {5, 0, 0}, true, kRoomHalfWidth, 0.0f},
        {"to the back wall", {1, 2, 0}, {0, 0, 1}, true, 1.0f, kBackZ},
        {"down: no wall there", {0, 1, 0}, {0, -1, 0}, false, 0, 0},
        {"no direction", {0, 1, 0}, {0, 0, 0}, false, 0, 0},
    };
    for (const auto& c : rays) {
        engine::RaycastHit hit;
        // The assertion stops the test on a wrong answer, so the hit's point is read only after a
        // ray that met a wall.
        ASSERT_EQ(manager->RaycastWall(c.from, c.direction, hit), c.hits) << c.what;
        if (c.hits) {
            EXPECT_NEAR(hit.point().x, c.x, 1e-3f) << c.what;
            EXPECT_NEAR(hit.point().z, c.z, 1e-3f) << c.what;
        }
    }

    // Over a shelf's space: within a pushing shelf's x extent, whatever the height and depth.
    const float leftLo = LabScenes::kShelfX - kShelfWidth * 0.5f;
    // The left unit's edge is tried 0.05 inside and 0.05 outside; x = 0 and x = 6.3 are over
    // neither unit.
    const struct {
        float x;
        bool over;
    } spaces[] = {{leftLo + 0.05f, true}, {LabScenes::kShelfX, true}, {0.0f, false},
                  {kRightShelfX, true},   {leftLo - 0.05f, false},    {6.3f, false}};
    for (const auto& c : spaces) {
        EXPECT_EQ(manager->IsPositionOverShelfSpace({c.x, 4.0f, -2.0f}), c.over) << c.x;
    }

    // A jump through the left unit's top board ends on the floor given below its end; one that
    // meets nothing ends where it aimed; a floor the drop misses gives the zero point.
    const FloorInfo main = manager->GetFloorInfoOnMainFloor({0.0f, 2.0f, 0.0f});
    ASSERT_TRUE(main.isMainFloor);
    // One unit straight down at x = -3, from 1.5 to 0.5, crosses the top board. The jump then
    // lands at height 0 on the main floor, not at the 0.5 it aimed for.
    const engine::Vector3 through{-3.0f, 1.5f, LabScenes::kShelfZ}, under{-3.0f, 0.5f, LabScenes::kShelfZ};
    const engine::Vector3 landed = manager->SolveJumpCollision(through, under, main);
    EXPECT_NEAR(glm::length(landed - engine::Vector3(-3.0f, 0.0f, LabScenes::kShelfZ)), 0.0f, 1e-3f);
    const engine::Vector3 open{0.5f, 2.0f, 0.0f};
    // Exact equality is meant here: an unhindered jump gives back its target unchanged, without
    // dropping it to the floor at 0.
    EXPECT_EQ(manager->SolveJumpCollision({0.0f, 2.0f, 0.0f}, open, main), open);
    // This floor is found under x = 5.2, so a drop at x = -3 cannot meet it, and the answer is the
    // zero vector rather than the aimed end.
    const FloorInfo rightTop = manager->GetFloorInfoBelowPosition({5.2f, 3.0f, LabScenes::kShelfZ});
    ASSERT_TRUE(rightTop.isValid);
    EXPECT_EQ(manager->SolveJumpCollision(through, under, rightTop), engine::Vector3(0.0f));
    EXPECT_EQ(manager->SolveJumpCollision(open, open, main), open) << "no step: no ray";
}

TEST_F(LabCollisionsHosted, TheVicinityGraphKnowsEveryPairsDistanceAndDirection) {
    EnterUntilPlantIsSetUp();
    auto plant = CurrentPlant();
    ASSERT_TRUE(plant);
    auto vicinity = engine::GameObject::Find("Vicinity");
    ASSERT_TRUE(vicinity);
    auto lab = vicinity->GetComponent<LabVicinity>();
    ASSERT_TRUE(lab);
    const auto* own = lab->graph().GetNodeForPlant(plant->gameObject());
    ASSERT_TRUE(own) << "the lab's plant has its node";
    // A node also has an edge to itself, so the lab's single plant has one edge and a graph of
    // three plants has three per node.
    ASSERT_EQ(own->edges.size(), 1u);
    EXPECT_FLOAT_EQ(own->edges[0].distance, 0.0f);
    EXPECT_EQ(own->edges[0].direction, engine::Vector3(0.0f)) << "to itself: no direction";

    // The plant and two more: every pair both ways, a shared spot without direction.
    plant->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    // With the plant at the origin, NearA at (3, 0, 4) is 5 away in direction (0.6, 0, 0.8). NearB
    // shares the plant's spot, where normalising the zero difference would give no usable
    // direction.
    auto a = engine::GameObject::Create("NearA"), b = engine::GameObject::Create("NearB");
    a->transform()->SetPosition({3.0f, 0.0f, 4.0f});
    b->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    VicinityGraph graph;
    // Init makes the nodes and edges, and Tick fills in the distances and directions.
    graph.Init({plant->gameObject(), a, b});
    EXPECT_FLOAT_EQ(graph.GetNodeForPlant(a)->VicinityInfoForPlant(b)->distance, 0.0f) << "0 until the first tick";
    graph.Tick();
    // Directions point from the first object to the second, so swapping a pair keeps the distance
    // and flips the sign.
    const struct {
        engine::Ref<engine::GameObject> from, to;
        float distance;
        engine::Vector3 direction;
    } cases[] = {
        {plant->gameObject(), a, 5.0f, {0.6f, 0.0f, 0.8f}},
        {a, plant->gameObject(), 5.0f, {-0.6f, 0.0f, -0.8f}},
        {a, b, 5.0f, {-0.6f, 0.0f, -0.8f}},
        {plant->gameObject(), b, 0.0f, {0.0f, 0.0f, 0.0f}},
        {b, b, 0.0f, {0.0f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        const auto* node = graph.GetNodeForPlant(c.from);
        ASSERT_TRUE(node) << c.from->name();
        const auto* edge = node->VicinityInfoForPlant(c.to);
        ASSERT_TRUE(edge) << c.from->name() << " to " << c.to->name();
        EXPECT_NEAR(edge->distance, c.distance, 1e-4f) << c.from->name() << " to " << c.to->name();
        EXPECT_NEAR(glm::distance(edge->direction, c.direction), 0.0f, 1e-4f)
            << c.from->name() << " to " << c.to->name();
    }
    EXPECT_FALSE(graph.GetNodeForPlant(vicinity)) << "not a plant of the graph";
    // Asking for a null plant gives a null edge, as asking for a plant outside the graph gives a
    // null node.
    EXPECT_FALSE(graph.GetNodeForPlant(a)->VicinityInfoForPlant(nullptr));
    // A plant gone keeps its last values and the others go on.
    engine::Object::Destroy(b);
    // The frame lets the destruction take effect before the graph measures again.
    Frames(1);
    a->transform()->SetPosition({0.0f, 0.0f, 2.0f});
    graph.Tick();
    // Edges keep the order given to Init: 0 is the plant, 2 is NearB. NearA is now 2 from the
    // origin, so the plant's edge reads 2, while NearB's keeps 5 from the tick before; a fresh
    // measure to its old spot would have given 2.
    EXPECT_NEAR(graph.GetNodeForPlant(a)->edges[0].distance, 2.0f, 1e-4f);
    EXPECT_NEAR(graph.GetNodeForPlant(a)->edges[2].distance, 5.0f, 1e-4f);
    engine::Object::Destroy(a);
}

} // namespace
} // namespace Gruvio
