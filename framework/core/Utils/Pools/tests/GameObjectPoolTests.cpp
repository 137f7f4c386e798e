// GameObjectPool: exhaustion modes, copy naming and numbering, active counts, and copies that
// give themselves back.
#include "framework/core/Utils/Pools/GameObjectPool.h"
#include "framework/core/Utils/Pools/SimplePooledObject.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using VumoUtils::GameObjectPool;

namespace {

// Drives GameObjectPool through its public calls and checks the two places a copy can be: idle
// under the holder or listed in ActivePool. MakePool builds a single-template pool under a root
// object and sets the exhaustion mode afterwards, which is early enough because only Spawn reads
// it. The later tests build their own pools for several templates and for copies that return by
// themselves.
class PoolTest : public engine::testing::EngineFixture {
protected:
    Ref<GameObjectPool> MakePool(int size, GameObjectPool::ExhaustBehaviour mode) {
        root = GameObject::Create("Root");
        bubble = GameObject::Create("Bubble");
        auto pool = GameObjectPool::Create(bubble, size, root->transform());
        pool->ExhaustionBehaviour = mode;
        return pool;
    }
    Ref<GameObject> root, bubble;
};

TEST_F(PoolTest, CopiesAreNamedNumberedAndIdleUnderTheHolder) {
    auto pool = MakePool(3, GameObjectPool::ExhaustBehaviour::Ignore);
    EXPECT_EQ(pool->gameObject()->name(), "Pool - Bubble");
    ASSERT_TRUE(pool->InactivePool);
    EXPECT_EQ(pool->InactivePool->gameObject()->name(), "Inactive Pool");
    EXPECT_FALSE(pool->InactivePool->gameObject()->activeSelf());
    ASSERT_EQ(pool->InactivePool->childCount(), 3);
    // Numbering starts at 0 and is padded to three digits, so the third copy is #002.
    EXPECT_EQ(pool->InactivePool->GetChild(2)->gameObject()->name(), "Bubble (Pooled) #002");
    EXPECT_FALSE(pool->InactivePool->GetChild(0)->gameObject()->activeInHierarchy());
}

TEST_F(PoolTest, IgnoreHandsOutNothingWhenExhaustedAndReusesTheCopyGivenBack) {
    auto pool = MakePool(3, GameObjectPool::ExhaustBehaviour::Ignore);
    std::vector<Ref<GameObject>> out;
    for (int i = 0; i < 3; ++i) out.push_back(pool->Spawn(Vector3(float(i), 0, 0)));
    EXPECT_TRUE(out[2]->activeInHierarchy());
    EXPECT_FLOAT_EQ(out[2]->transform()->position().x, 2.0f);
    EXPECT_FALSE(pool->Spawn(Vector3(0)));
    pool->Destroy(out[1]);
    // The copy just given back is the only idle one, so the same object must come out again.
    EXPECT_EQ(pool->Spawn(Vector3(0)), out[1]);
}

TEST_F(PoolTest, UseOldestTakesBackTheFirstCopyHandedOut) {
    auto pool = MakePool(3, GameObjectPool::ExhaustBehaviour::UseOldest);
    auto first = pool->Spawn(Vector3(0));
    pool->Spawn(Vector3(0));
    pool->Spawn(Vector3(0));
    EXPECT_EQ(pool->Spawn(Vector3(5, 0, 0)), first);
    // The list went from first, second, third to second, third, first, so the recycled copy is at
    // index 2.
    EXPECT_EQ(pool->GetActiveAt(2), first) << "now last in the list";
    EXPECT_FALSE(pool->GetActiveAt(3));
    EXPECT_FALSE(pool->GetActiveAt(-1));
}

TEST_F(PoolTest, GrowCopiesAHandedOutCopyUnderTheNextNumber) {
    auto pool = MakePool(3, GameObjectPool::ExhaustBehaviour::Grow);
    for (int i = 0; i < 3; ++i) pool->Spawn(Vector3(0));
    auto grown = pool->Spawn(Vector3(0));
    ASSERT_TRUE(grown);
    // The source is itself a pooled copy, so this also shows that the old suffix is replaced and
    // not extended.
    EXPECT_EQ(grown->name(), "Bubble (Pooled) #003");
    EXPECT_EQ(pool->PoolSize, 4);
}

TEST_F(PoolTest, SetActiveCountIsClampedToThePoolSize) {
    auto pool = MakePool(4, GameObjectPool::ExhaustBehaviour::Grow);
    // The request for 10 is cut to 4, and the loop stops there before Grow could add a copy.
    pool->SetActiveCount(10);
    EXPECT_EQ(pool->ActivePool.size(), 4u);
    pool->SetActiveCount(1);
    EXPECT_EQ(pool->ActivePool.size(), 1u);
    pool->DestroyAll();
    EXPECT_TRUE(pool->ActivePool.empty());
    // Returned copies are re-parented, not destroyed, so all four are back under the holder.
    EXPECT_EQ(pool->InactivePool->childCount(), 4);
}

TEST_F(PoolTest, SeveralTemplatesNameTheRandomPoolAndARefusedParentThrows) {
    root = GameObject::Create("Root");
    auto a = GameObject::Create("Leaf"), b = GameObject::Create("Seed");
    auto pool = GameObjectPool::Create({a, b}, 6, root->transform());
    EXPECT_EQ(pool->gameObject()->name(), "Random Pool - Leaf (+1 more)");
    // Templates are drawn at random for each copy, so either name is accepted and no mix is
    // assumed.
    for (int i = 0; i < 6; ++i) {
        const std::string name = pool->InactivePool->GetChild(i)->gameObject()->name();
        EXPECT_TRUE(name.starts_with("Leaf (Pooled)") || name.starts_with("Seed (Pooled)")) << name;
    }
    EXPECT_THROW(GameObjectPool::Create(a, 1, nullptr), std::invalid_argument);
    // The explicit vector type selects the overload for several templates; the parent is valid, so
    // the empty list is what gets refused.
    EXPECT_FALSE(GameObjectPool::Create(std::vector<Ref<GameObject>>{}, 1, root->transform()));
    EXPECT_EQ(CountLogs(LogType::Error, "no template"), 1);
}

TEST_F(PoolTest, ASimplePooledObjectReturnsItselfAfterItsDuration) {
    root = GameObject::Create("Root");
    bubble = GameObject::Create("Spark");
    // Set on the template before the pool is made, so the copy is instantiated with the 0.5 s
    // duration.
    bubble->AddComponent<VumoUtils::SimplePooledObject>()->SetMaxDuration(0.5f);
    auto pool = GameObjectPool::Create(bubble, 1, root->transform());
    auto spark = pool->Spawn(Vector3(0));
    ASSERT_TRUE(spark);
    // The two frame counts must fall on either side of 0.5 s: at 60 frames a second, 20 frames are
    // about 0.33 s and 35 about 0.58 s.
    Frames(20);
    EXPECT_EQ(pool->ActivePool.size(), 1u);
    Frames(15);
    EXPECT_TRUE(pool->ActivePool.empty());
    EXPECT_FALSE(spark->activeInHierarchy());
}

} // namespace
