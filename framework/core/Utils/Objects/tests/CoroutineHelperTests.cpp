// CoroutineHelper: one piece of work per key, groups that end with their longest member,
// waiting and stopping by key, and keys left behind by a host the engine stopped.
#include "framework/core/Utils/Objects/CoroutineHelper.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using VumoUtils::CoroutineHelper;

namespace {

// Steps the engine frame by frame to pin down when a key appears in the helper and when it goes.
// Count is the work whose start and end are counted, and Await shows when a handle lets its waiter
// go on. The fixture makes a new host and helper for each test. Several checks sit a few frames
// after the work ends, because the helper's wrappers need frames of their own to notice it.
class Host : public Component {};

class CoroutineHelperTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
        helper = std::make_unique<CoroutineHelper>(host.get());
    }
    Ref<Host> host;
    std::unique_ptr<CoroutineHelper> helper;
};

// Ends on the given number of frames after its first step; with 0 it runs to its end inside the
// first step. The counters are references, so they must outlive the routine.
Routine Count(int frames, int& started, int& ended) {
    ++started;
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    ++ended;
}

Routine Await(Coroutine handle, bool& resumed) {
    co_await handle;
    resumed = true;
}

TEST_F(CoroutineHelperTest, ASecondStartUnderARunningKeyIsDroppedAndWaitsForTheFirst) {
    int startedA = 0, endedA = 0, startedB = 0, endedB = 0;
    Coroutine first = helper->StartCoroutine("fade", Count(3, startedA, endedA));
    // Its counter stays at 0, yet the handle it returns is a real one, which waits for the first
    // routine.
    Coroutine second = helper->StartCoroutine("fade", Count(1, startedB, endedB));
    EXPECT_EQ(startedA, 1);
    EXPECT_EQ(startedB, 0) << "the second routine is neither run nor queued";
    bool firstResumed = false, secondResumed = false;
    host->StartCoroutine(Await(first, firstResumed));
    host->StartCoroutine(Await(second, secondResumed));
    Frames(3);
    EXPECT_EQ(endedA, 1);
    EXPECT_TRUE(helper->IsRunningCoroutine("fade")) << "the wrapper removes the key a frame later";
    // The end passes along a chain: the work ends at frame 3, the wrapper then erases the key, and
    // the waiters resume after that.
    Frames(2);
    EXPECT_FALSE(helper->IsRunningCoroutine("fade"));
    Frames(1);
    EXPECT_TRUE(firstResumed);
    EXPECT_TRUE(secondResumed);
}

TEST_F(CoroutineHelperTest, ARoutineThatEndsInItsFirstStepKeepsItsKeyUntilTheNextFrame) {
    int started = 0, ended = 0;
    helper->StartCoroutine("quick", Count(0, started, ended));
    // The work is already over when StartCoroutine returns, but the wrapper awaiting it resumes
    // only in the next frame, so the key outlives it.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(helper->IsRunningCoroutine("quick"));
    Frames(1);
    EXPECT_FALSE(helper->IsRunningCoroutine("quick"));
    EXPECT_TRUE(helper->WaitForCoroutine("quick").IsNull());
}

TEST_F(CoroutineHelperTest, AGroupKeepsItsKeyUntilItsLongestMemberEnds) {
    int started = 0, ended = 0;
    std::vector<Routine> group;
    group.push_back(Count(1, started, ended));
    group.push_back(Count(4, started, ended));
    group.push_back(Count(2, started, ended));
    helper->StartCoroutine("group", std::move(group));
    EXPECT_EQ(started, 3) << "all members start in the same frame";
    Frames(4);
    EXPECT_EQ(ended, 3);
    EXPECT_TRUE(helper->IsRunningCoroutine("group"));
    // Three more frames leave time for the chain to unwind: the member's wrapper lowers the
    // countdown, the group routine sees 0, and the outer wrapper erases the key.
    Frames(3);
    EXPECT_FALSE(helper->IsRunningCoroutine("group"));
}

TEST_F(CoroutineHelperTest, StoppingAGroupStopsEveryMemberAndReleasesWaiters) {
    int started = 0, ended = 0;
    std::vector<Routine> group;
    for (int frames : {5, 6, 7}) group.push_back(Count(frames, started, ended));
    Coroutine handle = helper->StartCoroutine("group", std::move(group));
    bool resumed = false;
    host->StartCoroutine(Await(handle, resumed));
    // One frame lets all members get under way, so the stop hits them in the middle of their work.
    Frames(1);
    helper->StopCoroutine("group");
    EXPECT_FALSE(helper->IsRunningCoroutine("group"));
    Frames(10);
    EXPECT_EQ(ended, 0) << "no member ran to its end";
    // The waiter is not recorded under the key, so it survives the stop and ends once it sees the
    // key gone.
    EXPECT_TRUE(resumed);
}

// With no members the countdown starts at 0, so the group routine ends at once and only the outer
// wrapper still holds the key.
TEST_F(CoroutineHelperTest, AnEmptyGroupRegistersItsKeyUntilTheWrapperResumes) {
    helper->StartCoroutine("none", std::vector<Routine>{});
    EXPECT_TRUE(helper->IsRunningCoroutine("none"));
    Frames(2);
    EXPECT_FALSE(helper->IsRunningCoroutine("none"));
}

TEST_F(CoroutineHelperTest, StopAllExceptLeavesOnlyThatKeyRunning) {
    int started = 0, ended = 0;
    for (const char* key : {"a", "b", "c"}) helper->StartCoroutine(key, Count(3, started, ended));
    helper->StopAllCoroutinesExcept("b");
    EXPECT_FALSE(helper->IsRunningCoroutine("a"));
    EXPECT_TRUE(helper->IsRunningCoroutine("b"));
    EXPECT_FALSE(helper->IsRunningCoroutine("c"));
    // An unknown key is ignored, so b goes on and is the one routine that reaches its end.
    helper->StopCoroutine("not running");
    Frames(3);
    EXPECT_EQ(ended, 1);
}

TEST_F(CoroutineHelperTest, KeysOfAHostDeactivatedWithWorkRunningStayUntilStopped) {
    int started = 0, ended = 0;
    helper->StartCoroutine("work", Count(2, started, ended));
    // The host's routines stop without the helper being told. The wrapper that would erase the key
    // never resumes, so the key stays until StopAllCoroutines removes it.
    host->gameObject()->SetActive(false);
    Frames(5);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(helper->IsRunningCoroutine("work"));
    helper->StopAllCoroutines();
    EXPECT_FALSE(helper->IsRunningCoroutine("work"));
}

// Stops its key while still inside its first step, when Run has not yet recorded a handle for it.
Routine StopOwnKey(CoroutineHelper& helper, int& after) {
    helper.StopCoroutine("self");
    co_await NextFrame();
    ++after;
}

TEST_F(CoroutineHelperTest, ARoutineThatStopsItsOwnKeyInItsFirstStepLeavesNoHandle) {
    int after = 0;
    Coroutine handle = helper->StartCoroutine("self", StopOwnKey(*helper, after));
    // Run finds the key gone after the first step and records nothing, so WaitForCoroutine has
    // nothing to wait for and returns a null handle.
    EXPECT_TRUE(handle.IsNull());
    EXPECT_FALSE(helper->IsRunningCoroutine("self"));
    Frames(3);
    EXPECT_FALSE(helper->IsRunningCoroutine("self")) << "the key does not come back";
}

} // namespace
