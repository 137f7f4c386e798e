// The reuse pools on plain recyclable objects: lazy reclaiming (at most three per acquisition),
// retains that last one frame, the ring pool, and the blueprint hub's lookup by id.
#include "games/kit/behaviour/BlueprintHub.h"
#include "games/kit/behaviour/ReusePool.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace GamesKit {
namespace {

// Checks when pooled objects are taken back and which one is handed out next, using a token that
// records its creation number and how often it was prepared for reuse. The pool tests retain and
// unretain tokens by hand, then look at the pool's counts and at object identity after the next
// acquisition. The ring pool and the blueprint lookup are covered at the end with small fixtures
// of their own. The token counter is shared by the tests, so the fixture sets it back before each
// pool test.
int g_TokensMade = 0;

// A pooled object that knows the order it was made in and how often it was put back.
struct Token : Reusable {
    // Taken from the shared counter on construction, so after the fixture's reset the first token
    // made has id 0.
    int id = g_TokensMade++;
    int prepared = 0;
    void PrepareForRecycle() override { ++prepared; }
};

class ReusePoolTest : public engine::testing::EngineFixture {
protected:
    // The base set-up runs first; the counter then restarts so that expected ids and totals do not
    // depend on which tests ran before.
    void SetUp() override {
        EngineFixture::SetUp();
        g_TokensMade = 0;
    }
};

TEST_F(ReusePoolTest, APoolGrowsPastItsStartAndReportsItsSizes) {
    // Two objects are made up front, ids 0 and 1. The first acquisition pops id 1, the second id
    // 0, and the third finds the stack empty and makes id 2.
    ReusePool<Token> pool(2, 10);
    EXPECT_EQ(pool.ToString(), "max: 10 currentSize 2 unused: 2 used: 0");
    std::vector<std::shared_ptr<Token>> held;
    for (int i = 0; i < 3; ++i) held.push_back(pool.GetRetainedReusable());
    EXPECT_EQ(g_TokensMade, 3) << "the third acquisition makes a third object";
    EXPECT_EQ(pool.ToString(), "max: 10 currentSize 3 unused: 0 used: 3");
    for (auto& t : held) EXPECT_EQ(t->GetRetainCount(), 1);
    EXPECT_EQ(held[0]->id, 1) << "the stack hands out the last made first";
}

TEST_F(ReusePoolTest, AnUnretainedObjectWaitsForTheNextAcquisitionWhichMayHandItOutAgain) {
    ReusePool<Token> pool(1, 10);
    auto a = pool.GetRetainedReusable();
    // The count drops to 0, but the pool learns of it only when it is next asked, so the object
    // still counts as used and has not been prepared.
    a->Unretain();
    EXPECT_EQ(pool.UsedCount(), 1) << "count 0 is not taken back at once";
    EXPECT_EQ(a->prepared, 0);
    auto again = pool.GetRetainedReusable();
    EXPECT_EQ(again, a) << "reclaimed on top of the stack, handed out at once";
    EXPECT_EQ(a->prepared, 1);
    EXPECT_EQ(pool.PoolSize(), 1);
    // AttemptRecycle from outside takes it back the same way.
    again->Unretain();
    // The argument is the most objects this call may reclaim; one is waiting, so one goes back.
    pool.AttemptRecycle(3);
    EXPECT_EQ(pool.UsedCount(), 0);
    EXPECT_EQ(pool.UnusedCount(), 1);
}

TEST_F(ReusePoolTest, FiveAtCountZeroAreReclaimedThreeThenTwo) {
    // Starting from an empty pool makes each acquisition create an object, so the order in `used`
    // is also the order in which the pool handed them out.
    ReusePool<Token> pool(0, 10);
    std::vector<std::shared_ptr<Token>> used;
    for (int i = 0; i < 5; ++i) used.push_back(pool.GetRetainedReusable());
    // One that stays retained is never reclaimed, and does not count among the three.
    auto kept = pool.GetRetainedReusable();
    for (auto& t : used) t->Unretain();
    struct Step {
        const char* name;
        std::vector<int> preparedAfter; // per object of `used`
        int handedOut;                  // index into `used`
        int usedCount;                  // handed out and not reclaimed, the new one included
    };
    // Six objects are out at first. Reclaiming three leaves 3, and handing one out again makes 4.
    // The second step reclaims two, which leaves 2, and its own acquisition makes 3. The object
    // from the first step is retained again, so it is not among those reclaimed.
    const Step steps[] = {
        {"the first acquisition reclaims the first three and hands out the third", {1, 1, 1, 0, 0}, 2, 4},
        {"the second reclaims the last two and hands out the fifth", {1, 1, 1, 1, 1}, 4, 3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        auto got = pool.GetRetainedReusable();
        std::vector<int> prepared;
        for (auto& t : used) prepared.push_back(t->prepared);
        EXPECT_EQ(prepared, s.preparedAfter);
        EXPECT_EQ(got, used[static_cast<size_t>(s.handedOut)]);
        EXPECT_EQ(pool.UsedCount(), s.usedCount);
    }
    EXPECT_EQ(kept->prepared, 0);
    EXPECT_EQ(pool.PoolSize(), 6) << "nothing new was made";
}

TEST_F(ReusePoolTest, ATemporaryRetainLastsUntilTheFirstAcquisitionOfALaterFrame) {
    ReusePool<Token> pool(2, 10);
    Frames(7);
    auto t = pool.GetTemporaryReusable();
    EXPECT_EQ(t->GetRetainCount(), 1);
    // The returned pointer is dropped, but the retain is a separate count, so this second object
    // stays in use. That leaves `t` as the only object that can be reused later.
    pool.GetRetainedReusable(); // the same frame: still retained
    EXPECT_EQ(t->GetRetainCount(), 1);
    Frames(3);
    EXPECT_EQ(t->GetRetainCount(), 1) << "nothing releases it while the pool is not asked";
    auto next = pool.GetRetainedReusable();
    EXPECT_EQ(next, t) << "released, reclaimed and handed out by the same acquisition";
    EXPECT_EQ(t->prepared, 1);
    EXPECT_EQ(t->GetRetainCount(), 1) << "now the new holder's one retain";
}

TEST_F(ReusePoolTest, AForcedRecycleTakesARetainedObjectBackOnlyOnce) {
    // The callable replaces the default construction; adding 100 to the id shows which way an
    // object was made.
    ReusePool<Token> pool(0, 10, [] {
        auto t = std::make_shared<Token>();
        t->id += 100;
        return t;
    });
    auto a = pool.GetRetainedReusable();
    EXPECT_EQ(a->id, 100) << "made by the callable";
    pool.ForceRecycle(a);
    // Were it put back twice, the stack would hold the same object two times, and `b` and `c`
    // below would be one token.
    pool.ForceRecycle(a); // already back: left alone
    EXPECT_EQ(a->prepared, 1);
    EXPECT_EQ(pool.UnusedCount(), 1);
    auto b = pool.GetRetainedReusable();
    auto c = pool.GetRetainedReusable();
    EXPECT_EQ(b, a);
    EXPECT_NE(c, a) << "one object is never handed out twice";
}

TEST(CircularReusePool, HandsOutItsRingInTurn) {
    int made = 0;
    // This test runs without the fixture, so the shared counter is not reset; ids come from a
    // local counter instead.
    CircularReusePool<Token> ring(3, [&] {
        auto t = std::make_shared<Token>();
        t->id = made++;
        return t;
    });
    std::vector<int> ids;
    // With three objects the position wraps after id 2, so five calls give 0, 1, 2, 0, 1.
    for (int i = 0; i < 5; ++i) ids.push_back(ring.Get()->id);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(ring.Get()->GetRetainCount(), 0) << "nothing retained";
    // A ring of size 0 has nothing to hand out and must answer null rather than index into an
    // empty list.
    CircularReusePool<Token> empty(0);
    EXPECT_EQ(empty.Get(), nullptr);
}

struct Entry : engine::ScriptableObject, IAutomaticBlueprint {
    int id = 0;
    std::string label;
    int GetID() const override { return id; }
};
struct Hub : BlueprintHub<Entry> {};

TEST(BlueprintHub, FindsTheFirstListedBlueprintOfAnIdSkippingEmptyEntries) {
    Hub hub;
    auto make = [](int id, const char* label) {
        auto e = engine::MakeRef<Entry>();
        e->id = id;
        e->label = label;
        return e;
    };
    // The empty entry comes first, so each search has to step over it, and id 7 appears twice so
    // that list order decides the match.
    hub.GetBlueprints() = {nullptr, make(7, "first seven"), make(3, "three"), make(7, "second seven")};
    struct Case {
        int id;
        const char* label; // null: none
    };
    // Id 0 is looked for because an empty entry must not pass for a blueprint whose id was left at
    // its default.
    const Case cases[] = {{7, "first seven"}, {3, "three"}, {0, nullptr}, {9, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto found = hub.IDToBlueprint(c.id);
        if (!c.label) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(found->label, c.label);
    }
    EXPECT_EQ(hub.GetBlueprints().size(), 4u) << "the list itself, empty entry included";
}

} // namespace
} // namespace GamesKit
