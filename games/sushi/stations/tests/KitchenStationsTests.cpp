// The kitchen stations' own rules that need no restaurant around them: the counter switches its
// change-customer button only when its state changes (leaving with a press always hides it), and
// the plating table makes its two pools of ten once, from their templates, the colliders off.
#include "games/sushi/stations/KitchenStations.h"

#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Maroki {
namespace {

class KitchenStationsTest : public pipkin_test::RenderTest {};

TEST_F(KitchenStationsTest, TheCountersChangeCustomerButtonIsSwitchedOnlyWhenItsStateChanges) {
    auto go = engine::GameObject::Create("Serving");
    auto serving = go->AddComponent<ServingStation>();
    std::vector<std::pair<bool, bool>> calls;
    serving->customers.setChangeCustomerButtonEnabled = [&](bool on, bool byPress) { calls.emplace_back(on, byPress); };
    struct Step {
        bool active, overrideRemoveByPress;
        bool called, shownAfter;
    };
    const Step steps[] = {
        {false, false, false, false}, // hidden already: nothing to do
        {true, false, true, true},    // shown
        {true, false, false, true},   // again: no call
        {false, false, true, false},  // hidden
        {false, true, true, false},   // leaving with a press hides it even when hidden
        {true, true, true, true},     // the press flag does not matter when showing
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        calls.clear();
        serving->ShowCharacterButton(steps[i].active, steps[i].overrideRemoveByPress);
        ASSERT_EQ(calls.size(), steps[i].called ? 1u : 0u);
        if (steps[i].called) {
            EXPECT_EQ(calls[0].first, steps[i].active);
            EXPECT_EQ(calls[0].second, steps[i].active ? false : steps[i].overrideRemoveByPress);
        }
        EXPECT_EQ(serving->showCharacterChangeButton(), steps[i].shownAfter);
    }
    engine::Object::DestroyImmediate(go);
}

TEST_F(KitchenStationsTest, ThePlatingTablesPoolsAreMadeOnceFromTheirTemplates) {
    auto go = engine::GameObject::Create("Plating");
    auto plating = go->AddComponent<PlatingStation>();
    auto selection = engine::GameObject::Create("SelectionGUI");
    auto collider = engine::GameObject::Create("PrePlacementCollider");
    selection->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    plating->selectionGuiTemplate = selection;
    plating->prePlacementColliderTemplate = collider;
    plating->Init();
    plating->Init(); // a second Init makes nothing more
    ASSERT_EQ(plating->selectionGuiPool.size(), size_t(PlatingStation::kPoolSize));
    ASSERT_EQ(plating->prePlacementColliders.size(), size_t(PlatingStation::kPoolSize));
    for (const auto& g : plating->selectionGuiPool) {
        EXPECT_EQ(g->transform()->parent().get(), go->transform().get()) << "under the station";
        EXPECT_NEAR(g->transform()->position().y, 2.0f, 1e-5f) << "where the template stands";
        EXPECT_TRUE(g->activeSelf());
    }
    for (const auto& c : plating->prePlacementColliders) EXPECT_FALSE(c->activeSelf()) << "lent out switched off";
    // Without templates there is nothing to copy, and nothing fails.
    auto bare = engine::GameObject::Create("BarePlating")->AddComponent<PlatingStation>();
    bare->Init();
    EXPECT_TRUE(bare->selectionGuiPool.empty());
    EXPECT_TRUE(bare->CanAddFoodToPlate()) << "no plating tool: the plate takes food";
    engine::Object::DestroyImmediate(go);
    engine::Object::DestroyImmediate(selection);
    engine::Object::DestroyImmediate(collider);
    engine::Object::DestroyImmediate(bare->gameObject());
}

} // namespace
} // namespace Maroki
