// The game's pools as its touch system keeps them: one pool per state type in a table of
// IReusePool, each made with two objects and growing past them; and a hub of the game's blueprints.
#include "games/plant_lab/base/BlueprintHub.h"
#include "games/plant_lab/base/ReusePool.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <typeindex>

namespace Gruvio {
namespace {

// Pools of two empty reusable types sit side by side in one table keyed by type, and a small hub
// finds blueprints by number. A pool comes into being at the first request for its type, and the
// counts checked afterwards follow from how many objects were out at once.
struct PanLike : Reusable {
    void PrepareForRecycle() override {}
};
struct HoldLike : Reusable {
    void PrepareForRecycle() override {}
};

using GamePoolTest = engine::testing::EngineFixture;

TEST_F(GamePoolTest, PoolsOfSeveralTypesShareOneTableAndGrowPastTheirStartStock) {
    std::map<std::type_index, std::unique_ptr<IReusePool>> statePool;
    // The null pointer argument only lets T be deduced; it is never read.
    auto acquire = [&]<class T>(T*) {
        auto& pool = statePool[typeid(T)];
        if (!pool) pool = std::make_unique<ReusePool<T>>(2, 10);
        // This downcast holds because the entry under typeid(T) is only ever filled with a
        // ReusePool<T>.
        return static_cast<ReusePool<T>&>(*pool).GetRetainedReusable();
    };
    auto a = acquire(static_cast<PanLike*>(nullptr));
    auto b = acquire(static_cast<PanLike*>(nullptr));
    auto c = acquire(static_cast<PanLike*>(nullptr));
    acquire(static_cast<HoldLike*>(nullptr));
    auto& pans = static_cast<ReusePool<PanLike>&>(*statePool[typeid(PanLike)]);
    EXPECT_EQ(pans.ToString(), "max: 10 currentSize 3 unused: 0 used: 3") << "two from the stock, the third made";
    for (auto* s : {a.get(), b.get(), c.get()}) s->Unretain();
    Frames(1);
    acquire(static_cast<PanLike*>(nullptr));
    EXPECT_EQ(pans.PoolSize(), 3) << "the pool keeps all three and hands one back out";
    // One HoldLike was taken, within the starting stock of two, so this pool never grew.
    EXPECT_EQ(static_cast<ReusePool<HoldLike>&>(*statePool[typeid(HoldLike)]).PoolSize(), 2);
}

struct Plantish : Blueprint, IAutomaticBlueprint {
    int type = 0;
    int GetID() const override { return type; }
};
struct Plants : BlueprintHub<Plantish> {};

TEST(GameBlueprintHub, FindsAGameBlueprintByItsId) {
    Plants hub;
    auto lily = engine::MakeRef<Plantish>();
    lily->type = 32;
    // The null entry comes first, so the lookup has to get past it to reach 32.
    hub.GetBlueprints() = {nullptr, lily};
    EXPECT_EQ(hub.IDToBlueprint(32).get(), lily.get());
    EXPECT_FALSE(hub.IDToBlueprint(9));
}

} // namespace
} // namespace Gruvio
