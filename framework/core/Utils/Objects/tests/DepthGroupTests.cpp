// DepthGroup: stacking at the spacing, closing gaps on removal, and moving between groups.
#include "framework/core/Utils/Objects/DepthGroup.h"
#include "framework/core/Utils/Objects/DepthGroupElement.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace VumoUtils;

namespace {

// Checks where DepthGroup puts its elements in depth and how membership ends: by removal, by
// destruction, or by joining another group. The fixture builds groups at a given z with a spacing
// of 0.5, and elements on objects of their own. Each test then reads world z and the group's lists
// and events, so placement and bookkeeping are checked together.
class DepthGroupTest : public engine::testing::EngineFixture {
protected:
    Ref<DepthGroup> MakeGroup(float z, bool compact) {
        auto go = GameObject::Create("Group");
        go->transform()->SetPosition(Vector3(0, 0, z));
        auto g = go->AddComponent<DepthGroup>();
        g->Spacing = 0.5f;
        g->CompactOnRemove = compact;
        return g;
    }
    Ref<DepthGroupElement> MakeElement() { return GameObject::Create("E")->AddComponent<DepthGroupElement>(); }
    static float Z(const Ref<DepthGroupElement>& e) { return e->transform()->position().z; }
};

TEST_F(DepthGroupTest, ElementsStackFrontwardsAndRemovalMayCloseTheGap) {
    for (bool compact : {true, false}) {
        auto group = MakeGroup(10, compact);
        auto a = MakeElement(), b = MakeElement(), c = MakeElement();
        for (auto& e : {a, b, c}) group->AddElement(e.get());
        EXPECT_FLOAT_EQ(Z(a), 10.0f);
        EXPECT_FLOAT_EQ(Z(b), 9.5f);
        EXPECT_FLOAT_EQ(Z(c), 9.0f);
        group->RemoveElement(b.get());
        // With compacting, c slides from 9.0 into the slot b left at 9.5; without it, c keeps its
        // place.
        EXPECT_FLOAT_EQ(Z(c), compact ? 9.5f : 9.0f);
        auto d = MakeElement();
        group->AddElement(d.get());
        // Placement follows the last element, not the count: without compacting, c at 9.0 gives
        // 8.5, where two elements counted from 10 would give 9.0.
        EXPECT_FLOAT_EQ(Z(d), compact ? 9.0f : 8.5f);
    }
}

TEST_F(DepthGroupTest, ADestroyedElementLeavesItsGroup) {
    auto group = MakeGroup(10, false);
    auto a = MakeElement(), b = MakeElement();
    group->AddElement(a.get());
    group->AddElement(b.get());
    int removed = 0;
    group->OnRemoveElement.Add([&](DepthGroup*, IDepthGroupElement*) { ++removed; });
    // RemoveElement is not called here; destruction alone must raise the event, once.
    Object::DestroyImmediate(b->gameObject());
    EXPECT_EQ(removed, 1);
    ASSERT_EQ(group->Elements().size(), 1u);
    EXPECT_EQ(group->LastElement(), a.get());
    auto c = MakeElement();
    group->AddElement(c.get());
    // A leftover entry for b at 9.5 would push c to 9.0.
    EXPECT_FLOAT_EQ(Z(c), 9.5f) << "stacked in front of the element that is still there";
}

TEST_F(DepthGroupTest, AnElementInAnotherGroupLeavesItFirst) {
    auto first = MakeGroup(0, false), second = MakeGroup(5, false);
    second->IsElementContainer = true;
    auto e = MakeElement();
    first->AddElement(e.get());
    int removed = 0;
    first->OnRemoveElement.Add([&](DepthGroup*, IDepthGroupElement*) { ++removed; });
    second->AddElement(e.get());
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(first->Elements().empty());
    EXPECT_EQ(e->DepthGroup(), second.get());
    // Re-parenting is expected because second is set as an element container.
    EXPECT_EQ(e->transform()->parent(), second->transform());
    EXPECT_FLOAT_EQ(Z(e), 5.0f);
}

} // namespace
