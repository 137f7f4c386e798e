// The object pool: blocks never overlap, whatever their size or the thread that asks; blocks
// made one after another lie one after another; emptied slabs go back; pooled objects, their
// counts and routine frames are released whole.
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Routine.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/Sanitizers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

using namespace engine;

namespace {

struct Block {
    unsigned char* p;
    size_t bytes;
    unsigned char mark;
};

// Fills each block with its own mark, then checks every block still holds only its mark: two
// blocks sharing memory, or a block shorter than asked, leave another's mark behind.
bool AllIntact(const std::vector<Block>& blocks) {
    for (const Block& b : blocks) std::memset(b.p, b.mark, b.bytes);
    for (const Block& b : blocks)
        for (size_t i = 0; i < b.bytes; ++i)
            if (b.p[i] != b.mark) return false;
    return true;
}

} // namespace

TEST(ObjectPool, BlocksOfEverySizeKeepTheirBytesWhileOthersComeAndGo) {
    const ObjectPoolStats before = GetObjectPoolStats();
    // Small, odd, at a size class's edge, the largest pooled size and past it (from the heap).
    for (size_t bytes : {size_t{1}, size_t{16}, size_t{17}, size_t{200}, size_t{2048}, size_t{2049}, size_t{5000}}) {
        SCOPED_TRACE(bytes);
        std::vector<Block> blocks;
        for (int i = 0; i < 1500; ++i)
            blocks.push_back({static_cast<unsigned char*>(detail::PoolAllocate(bytes)), bytes,
                              static_cast<unsigned char>(i % 251 + 1)});
        for (const Block& b : blocks) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b.p) % 16, 0u);
        ASSERT_TRUE(AllIntact(blocks));
        // Every other block back, then as many again: the freed ones are reused, none twice.
        std::vector<Block> kept;
        for (size_t i = 0; i < blocks.size(); ++i) {
            if (i % 2) detail::PoolFree(blocks[i].p, bytes);
            else kept.push_back(blocks[i]);
        }
        for (int i = 0; i < 750; ++i)
            kept.push_back({static_cast<unsigned char*>(detail::PoolAllocate(bytes)), bytes,
                            static_cast<unsigned char>(i % 13 + 1)});
        ASSERT_TRUE(AllIntact(kept));
        for (const Block& b : kept) detail::PoolFree(b.p, bytes);
    }
    const ObjectPoolStats after = GetObjectPoolStats();
    EXPECT_EQ(after.liveBlocks, before.liveBlocks);
    // Each size class keeps at most one empty slab for the next object.
    EXPECT_LE(after.slabs, before.slabs + 5);
}

TEST(ObjectPool, ThreadsAskingAndGivingBackAtOnceNeverShareABlock) {
    constexpr int kThreads = 6, kRounds = 200;
    std::vector<int> failures(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &failures] {
            std::vector<Block> mine;
            for (int round = 0; round < kRounds; ++round) {
                for (int k = 0; k < 20; ++k) {
                    const size_t bytes = 24 + static_cast<size_t>((t * 7 + k) % 5) * 40;
                    mine.push_back({static_cast<unsigned char*>(detail::PoolAllocate(bytes)), bytes,
                                    static_cast<unsigned char>(t * 40 + k + 1)});
                }
                if (!AllIntact(mine)) ++failures[static_cast<size_t>(t)];
                // Give back the older half.
                const size_t half = mine.size() / 2;
                for (size_t i = 0; i < half; ++i) detail::PoolFree(mine[i].p, mine[i].bytes);
                mine.erase(mine.begin(), mine.begin() + static_cast<std::ptrdiff_t>(half));
            }
            for (const Block& b : mine) detail::PoolFree(b.p, b.bytes);
        });
    }
    for (auto& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(failures[static_cast<size_t>(t)], 0) << "thread " << t;
}

TEST(ObjectPool, BlocksMadeOneAfterAnotherLieOneAfterAnother) {
    if (PIPKIN_TEST_UNDER_ASAN) GTEST_SKIP() << "the sanitizer's own heap serves every block";
    // A size no engine type has, so the class starts empty: a fresh slab is carved in order.
    constexpr size_t kBytes = 1968;
    std::vector<unsigned char*> blocks;
    for (int i = 0; i < 40; ++i) blocks.push_back(static_cast<unsigned char*>(detail::PoolAllocate(kBytes)));
    int inOrder = 0;
    for (size_t i = 1; i < blocks.size(); ++i) inOrder += blocks[i] == blocks[i - 1] + kBytes;
    // A slab holds about sixty of these; at most one slab boundary falls among forty.
    EXPECT_GE(inOrder, 38);
    for (auto* b : blocks) detail::PoolFree(b, kBytes);
}

class PooledCounter : public Component {
public:
    static int alive;
    PooledCounter() { ++alive; }
    PooledCounter(const PooledCounter& o) : Component(o) { ++alive; }
    ~PooledCounter() override { --alive; }
    void Update() override { ++updates; }
    int updates = 0;
};
int PooledCounter::alive = 0;

Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await NextFrame();
    }
}

using PooledObjects = engine::testing::EngineFixture;

TEST_F(PooledObjects, ObjectsComponentsAndRoutinesAreReleasedWhole) {
    const size_t liveBefore = GetObjectPoolStats().liveBlocks;
    int frames = 0;
    {
        std::vector<Ref<GameObject>> objects;
        for (int i = 0; i < 300; ++i) {
            auto go = GameObject::Create("Pooled");
            go->AddComponent<PooledCounter>()->StartCoroutine(CountFrames(frames));
            objects.push_back(go);
        }
        // Copies are pooled too.
        objects.push_back(Object::Instantiate(objects.front()));
        EXPECT_EQ(PooledCounter::alive, 301);
        Frames(3);
        EXPECT_GE(frames, 300 * 3);
        EXPECT_EQ(objects.back()->GetComponent<PooledCounter>()->updates, 3);
        for (auto& go : objects) Object::Destroy(go);
        // Destroyed at the end of this frame; their routines' states leave in the next sweep.
        Frames(2);
    }
    EXPECT_EQ(PooledCounter::alive, 0);
    if (!PIPKIN_TEST_UNDER_ASAN) {
        EXPECT_EQ(GetObjectPoolStats().liveBlocks, liveBefore);
    }
}
