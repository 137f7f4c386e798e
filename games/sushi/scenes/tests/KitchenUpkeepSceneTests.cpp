// Many rolls at the roll mat and many knife cuts on the cutting board, by a child's finger and the
// knife, leave nothing behind: once the foods they made are gone, the scene holds as many objects,
// bodies, colliders, mesh filters and foods as before, no food dragger or thrown food is left
// busy, and every mesh a cut or a roll made has been let go (but for the last bits the pooled
// food-bits effects show).
#include "games/sushi/counter/Tracking.h"
#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/scenes/tests/RollMatRollFixture.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/KitchenTools.h"
#include "games/sushi/tools/RollingArea.h"
#include "games/sushi/tools/RollingTool.h"
#include "games/sushi/tools/RollingToolSheetDispenser.h"
#include "games/sushi/tools/SlicingTool.h"
#include "games/sushi/tools/Tool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Maroki {
namespace {

using engine::Vector2;
using engine::Vector3;

// Along the mat from its near edge, as a child rolls it.
const Vector3 kUpkeepEdgeStart{0.0f, 0.0f, 0.78f};
const Vector3 kUpkeepAcross{0.0f, 0.0f, -1.0f};

// What the scene holds, through the engine's and the kitchen's own registries.
struct Holdings {
    std::size_t objects = 0, bodies = 0, colliders = 0, filters = 0, foods = 0, draggers = 0, thrown = 0;
    bool operator==(const Holdings&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Holdings& h) {
    return o << h.objects << " objects, " << h.bodies << " bodies, " << h.colliders << " colliders, " << h.filters
             << " mesh filters, " << h.foods << " foods, " << h.draggers << " busy draggers, " << h.thrown
             << " thrown foods";
}

class KitchenUpkeepSceneTest : public sushi_testing::RollMatStationTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(EnterRollMat(20)); }

    Holdings Held() const {
        Holdings h;
        h.objects = engine::Object::FindObjectsOfType<engine::GameObject>(true).size();
        h.bodies = engine::Object::FindObjectsOfType<engine::Rigidbody2D>(true).size();
        h.colliders = engine::Object::FindObjectsOfType<engine::Collider2D>(true).size() +
                      engine::Object::FindObjectsOfType<engine::Collider>(true).size();
        h.filters = engine::Object::FindObjectsOfType<engine::MeshFilter>(true).size();
        h.foods = static_cast<std::size_t>(foods->GetFoodCount());
        if (foods->draggers) h.draggers = foods->draggers->draggers().size();
        h.thrown = foods->thrownFoods().active().size();
        return h;
    }
    // Every food gone, and the frames that end what was destroyed.
    void ClearFoods() {
        for (const auto& instance : std::vector(foods->instances())) foods->DestroyFoodInstance(instance, true);
        ASSERT_TRUE(
            FramesUntil([&] { return foods->GetFoodCount() == 0 && foods->thrownFoods().active().empty(); }, 5.0));
        Frames(3);
    }

    // A nori sheet pulled from the dispenser and rolled by the finger to its end; the roll's mesh.
    engine::WeakRef<engine::Mesh> RollOne() {
        PullSheet();
        if (HasFatalFailure()) return {};
        RollAcrossMat(kUpkeepEdgeStart, kUpkeepEdgeStart + kUpkeepAcross * 1.6f, 12, 1);
        Food* roll = tool->lastCompletedRoll();
        if (!roll || !roll->foodInstance) return {};
        return engine::WeakRef<engine::Mesh>(roll->foodInstance->displayMesh);
    }

    // The largest piece on the board cut through its middle by the knife, across or down.
    bool CutOne(SlicingTool& knife, bool across) {
        std::shared_ptr<FoodInstance> largest;
        for (const auto& i : foods->instances())
            if (auto f = i->IsRoot() ? i->sceneFood.Lock() : nullptr;
                f && (!largest || f->polygonArea > largest->sceneFood.Lock()->polygonArea))
                largest = i;
        if (!largest || largest->sceneFood.Lock()->polygonArea < 0.15f) return false;
        const Vector3 at = largest->sceneFood.Lock()->transform()->position();
        const Vector3 d = across ? Vector3(1.0f, 0.0f, 0.0f) : Vector3(0.0f, -1.0f, 0.0f);
        const int cuts = Tracking::ingredientsCuts;
        knife.TryCut(at - 0.45f * d, at + 0.45f * d, 0.5f, true);
        return Tracking::ingredientsCuts > cuts;
    }
};

TEST_F(KitchenUpkeepSceneTest, TwentyRollsAndTwoHundredCutsLeaveNothingBehind) {
    // One roll first: what the mat makes once and keeps (its pools) is not a leak.
    ASSERT_TRUE(RollOne().Lock());
    ASSERT_NO_FATAL_FAILURE(ClearFoods());
    const Holdings atMat = Held();
    std::vector<engine::WeakRef<engine::Mesh>> made;
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE("roll " + std::to_string(i + 1));
        auto mesh = RollOne();
        ASSERT_TRUE(mesh.Lock()) << "a roll with its own mesh";
        made.push_back(mesh);
        ASSERT_NO_FATAL_FAILURE(ClearFoods());
        ASSERT_TRUE(area->layers().empty()) << "the mat is bare again";
    }
    EXPECT_EQ(Held(), atMat) << "after twenty rolls";
    for (const auto& m : made) EXPECT_TRUE(m.Expired()) << "a roll's mesh is held after the roll is gone";

    // The cutting board, its knife.
    ASSERT_NO_FATAL_FAILURE(RestAt(StationType::Cutting));
    auto* knife = dynamic_cast<SlicingTool*>(tools->ToolTypeToTool(ToolType::Slicer));
    ASSERT_TRUE(knife);
    auto table = manager->station()->transform()->Find("FoodTable");
    ASSERT_TRUE(table);
    const auto spawn = [&] {
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA), false);
        ASSERT_TRUE(instance && foods->SpawnSceneFood(instance, table->position() + Vector3(0.0f, 0.6f, 0.0f)));
        Frames(20);
    };
    ASSERT_NO_FATAL_FAILURE(spawn());
    ASSERT_TRUE(CutOne(*knife, true)) << "a first cut";
    Frames(13);
    ASSERT_NO_FATAL_FAILURE(ClearFoods());
    const Holdings atBoard = Held();
    made.clear();
    int cuts = 0, tries = 0;
    bool across = true;
    while (cuts < 200 && tries < 1500) {
        ++tries;
        if (foods->GetFoodCount() == 0) {
            ASSERT_NO_FATAL_FAILURE(spawn());
        }
        if (CutOne(*knife, across)) {
            ++cuts;
            for (const auto& i : foods->instances())
                if (i->IsRoot() && i->displayMesh) made.emplace_back(i->displayMesh);
        } else if (foods->GetFoodCount() > 0) {
            ASSERT_NO_FATAL_FAILURE(ClearFoods()); // too small to cut again
        }
        across = !across;
        Frames(13); // past the knife's rest between cuts
        if (foods->GetFoodCount() > 6) {
            ASSERT_NO_FATAL_FAILURE(ClearFoods());
        }
    }
    ASSERT_EQ(cuts, 200) << "in " << tries << " tries";
    ASSERT_NO_FATAL_FAILURE(ClearFoods());
    EXPECT_EQ(Held(), atBoard) << "after two hundred cuts";
    // The pooled food-bits effects keep the look of the piece they last burst from until they
    // burst again: a few meshes at most, never more than the pool holds.
    std::vector<const engine::Mesh*> shownByEffects;
    for (const auto& system : engine::Object::FindObjectsOfType<engine::ParticleSystem>(true))
        for (const auto& m : system->meshes()) shownByEffects.push_back(m.get());
    std::size_t held = 0;
    for (const auto& m : made)
        if (auto mesh = m.Lock();
            mesh && std::find(shownByEffects.begin(), shownByEffects.end(), mesh.get()) == shownByEffects.end())
            ++held;
    EXPECT_EQ(held, 0u) << "of " << made.size() << " cut pieces' meshes, beyond the effects' last bits";
}

} // namespace
} // namespace Maroki
