// AbstractComponentPool: the element pool that hands out its children, clones its last child
// and never passes its maximum.
#include "framework/core/Utils/Pools/AbstractComponentPool.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Exercises the component pool through a minimal pool and element pair, which need the forward
// declaration because each names the other as template argument. The fixture puts the pool under a
// parent object, since Depool moves elements to the pool's parent. The tests then follow Count
// through handing out, cloning, refusal and destruction.
class Tile;
class TilePool : public VumoUtils::AbstractComponentPool<Tile> {};
class Tile : public VumoUtils::AbstractComponentPoolElement<TilePool> {};

class ComponentPoolTest : public engine::testing::EngineFixture {
protected:
    Ref<TilePool> MakePool(int children) {
        auto parent = GameObject::Create("Board");
        auto go = GameObject::Create("Tiles");
        go->transform()->SetParent(parent->transform());
        auto pool = go->AddComponent<TilePool>();
        for (int i = 0; i < children; ++i) {
            auto tile = GameObject::Create("Tile" + std::to_string(i));
            tile->AddComponent<Tile>();
            tile->transform()->SetParent(go->transform());
        }
        return pool;
    }
};

TEST_F(ComponentPoolTest, HandsOutChildrenButTheLastThenClonesIt) {
    auto pool = MakePool(3);
    // Three children count as 2, because the last one is kept as the original for clones.
    EXPECT_EQ(pool->Count(), 2);
    auto a = pool->Depool(), b = pool->Depool(), c = pool->Depool();
    EXPECT_EQ(a->gameObject()->name(), "Tile0");
    EXPECT_EQ(b->gameObject()->name(), "Tile1");
    // By the third call one child is left, so it is cloned and the count goes from 2 to 3.
    EXPECT_EQ(c->gameObject()->name(), "Tile2") << "a clone of the last child keeps its name";
    EXPECT_EQ(pool->transform()->childCount(), 1);
    EXPECT_EQ(pool->Count(), 3);
    EXPECT_EQ(c->Pool(), pool);
    EXPECT_EQ(c->transform()->parent(), pool->transform()->parent());
    pool->Repool(a);
    EXPECT_FALSE(a->Pool());
    EXPECT_EQ(a->transform()->parent(), pool->transform());
}

TEST_F(ComponentPoolTest, AMaximumIsNeverPassed) {
    // A single child counts as 0, so both elements handed out are clones: 0 to 1, then 1 to 2.
    auto pool = MakePool(1);
    pool->SetMaximum(2);
    EXPECT_TRUE(pool->Depool());
    EXPECT_TRUE(pool->Depool());
    EXPECT_FALSE(pool->Depool()) << "a third element would pass the maximum of 2";
    EXPECT_EQ(pool->Count(), 2);
}

TEST_F(ComponentPoolTest, DestroyingAHandedOutElementCountsItOff) {
    auto pool = MakePool(1);
    pool->SetMaximum(1);
    auto tile = pool->Depool();
    ASSERT_TRUE(tile);
    EXPECT_FALSE(pool->Depool());
    // The element still remembers its pool, so its OnDestroy lowers the count from 1 to 0 and
    // makes room for another clone under the maximum of 1.
    Object::DestroyImmediate(tile->gameObject());
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_TRUE(pool->Depool());
}

} // namespace
