// The trail pool lent by owner: its copies are made as it starts; a pool of one lends its stand-in
// to a second borrower; a borrower destroyed counts as having given back; a trail not moved for a
// frame is free again after it, one moved every frame stays lent; a give-back by another owner is
// ignored; the stand-in borrows a real trail once one is free; a trail's width comes from its
// borrower.
#include "games/cooking/kit/Pools.h"

#include "games/cooking/kit/TimeTrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Brasko {
namespace {

class CookingPools : public engine::testing::EngineFixture {
protected:
    engine::Ref<TrailPool> MakePool(int amount) {
        auto object = engine::GameObject::Create("TrailPool");
        object->SetActive(false);
        auto prefab = engine::GameObject::Create("PoolTrail");
        prefab->SetActive(false);
        prefab->AddComponent<TimeTrailRenderer>()->widths = {1.0f, 0.1f};
        prefab->AddComponent<PoolableTrail>();
        auto pool = object->AddComponent<TrailPool>();
        pool->Prefab = prefab;
        pool->NullInstance = engine::GameObject::Create("NullTrail")->AddComponent<NullTrailPoolable>();
        pool->AmountOfObjects = amount;
        pool->OwnerWidth = [](engine::GameObject& borrower) { return borrower.transform()->localScale().x; };
        object->SetActive(true);
        Frames(1);
        return pool;
    }
};

TEST_F(CookingPools, LentByOwnerAndGivenBackByTheOwnerGoing) {
    auto pool = MakePool(1);
    ASSERT_EQ(pool->instances.size(), 1u);
    EXPECT_EQ(Pool::Instance().get(), pool.get()) << "the trail pool is found as the pool";
    EXPECT_EQ(pool->instances[0]->transform()->position(), engine::Vector3(9999.0f));

    auto a = engine::GameObject::Create("A");
    a->transform()->SetLocalScale({2.5f, 1.0f, 1.0f});
    auto b = engine::GameObject::Create("B");
    auto lent = pool->GetInstance(a);
    EXPECT_EQ(lent, pool->instances[0]);
    EXPECT_EQ(lent->Owner(), a);
    auto trail = std::dynamic_pointer_cast<PoolableTrail>(lent.shared());
    ASSERT_TRUE(trail && trail->trail);
    EXPECT_FLOAT_EQ(trail->trail->widths.front(), 2.5f) << "the width comes from the borrower";

    EXPECT_EQ(pool->GetInstance(b), pool->NullInstance) << "a pool of one: the second borrower gets the stand-in";
    EXPECT_TRUE(pool->NullInstance->Free()) << "the stand-in is not changed";

    pool->DisposeInstance(*lent, b);
    EXPECT_EQ(lent->Owner(), a) << "given back by one that does not hold it: ignored";

    // The stand-in, asked to follow, borrows the real trail once it is free.
    auto* stand = dynamic_cast<PoolableTrail*>(pool->NullInstance.get());
    ASSERT_TRUE(stand);
    EXPECT_EQ(stand->UpdatePosition({1, 2, 0}, b), stand);
    engine::Object::Destroy(a);
    Frames(1);
    EXPECT_TRUE(lent->Free()) << "a destroyed borrower counts as none";
    EXPECT_EQ(stand->UpdatePosition({1, 2, 0}, b), trail.get());
    EXPECT_EQ(trail->Owner(), b);
}

TEST_F(CookingPools, ATrailNotMovedForAFrameGoesBack) {
    auto pool = MakePool(2);
    auto food = engine::GameObject::Create("Food");
    auto lent = std::dynamic_pointer_cast<PoolableTrail>(pool->GetInstance(food).shared());
    ASSERT_TRUE(lent);
    for (int frame = 0; frame < 5; ++frame) {
        lent->UpdatePosition({static_cast<float>(frame), 0.0f, 0.0f});
        Frames(1);
        ASSERT_EQ(lent->Owner(), food) << "moved every frame, it stays lent";
    }
    EXPECT_EQ(lent->transform()->position(), engine::Vector3(4.0f, 0.0f, 0.0f));
    Frames(1);
    EXPECT_TRUE(lent->Free()) << "a frame without a move gives it back";
    EXPECT_EQ(lent->transform()->position(), engine::Vector3(4.0f, 0.0f, 0.0f)) << "it stays where it was put";
    EXPECT_EQ(pool->LentCount(), 0);
    lent->UpdatePosition({std::nanf(""), 0.0f, 0.0f});
    EXPECT_EQ(lent->transform()->position(), engine::Vector3(4.0f, 0.0f, 0.0f)) << "no NaN reaches the transform";
}

TEST_F(CookingPools, ATemplateThatCannotBeLentMakesNoCopies) {
    auto object = engine::GameObject::Create("Pool");
    object->SetActive(false);
    auto pool = object->AddComponent<Pool>();
    pool->Prefab = engine::GameObject::Create("NotPoolable");
    pool->AmountOfObjects = 3;
    object->SetActive(true);
    Frames(1);
    EXPECT_TRUE(pool->instances.empty());
    EXPECT_EQ(pool->GetInstance(object), nullptr) << "no stand-in either: nothing";
}

} // namespace
} // namespace Brasko
