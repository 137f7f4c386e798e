// The lab's touch dispatcher over real input: handlers asked largest priority value first, the
// OnTouch listeners after them with the same list, nothing in frames without touches, the lab's
// records with their Processed flag; and the lab camera's single instance and its follow.
#include "games/elements_lab/base/TouchPriority.h"
#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/LabCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace Zintra {
namespace {

using engine::testing::FingerDown;
using engine::testing::FingerUp;

// Feeds made-up SDL finger events through the engine's real input and checks what the touch
// dispatcher passes on, then checks the lab camera by itself. MakeDispatcher builds a started
// dispatcher, Frame delivers events and runs the one frame in which they are dispatched, and
// NotingHandler writes its name into a shared list so that the call order can be compared. Input
// state is static, so it is reset on both sides of a test and no finger stays down for the next
// one.
class LabTouch : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::ResetForTesting();
        engine::Input::Install();
    }
    void TearDown() override {
        engine::Input::ResetForTesting();
        EngineFixture::TearDown();
    }
    // The object stays inactive while the dispatcher is added, so the component is complete before
    // it is switched on. The start may take some frames, so up to four are run; a dispatcher still
    // not started after them is returned as it is.
    engine::Ref<DedozaZazad> MakeDispatcher() {
        auto go = engine::GameObject::Create("Touch");
        go->SetActive(false);
        auto st = AddTouchDispatcher(*go, nullptr);
        go->SetActive(true);
        for (int i = 0; i < 4 && !st->IsStarted(); ++i) Frames(1);
        return st;
    }
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        for (const auto& e : events) engine::Input::ProcessEvent(e);
        Frames(1);
    }
};

struct NotingHandler {
    std::string name;
    std::vector<std::string>* calls;
    bool process = false;
    void OnTouch(const STTouchList& touches) {
        // Noted before the records are looked at, so that a call with an empty list (the release
        // frame) counts too.
        calls->push_back(name);
        for (const auto& t : touches) {
            // The namespace is spelled out because the plain name would find the fixture class of
            // this file instead of the lab's record lookup.
            auto lab = Zintra::LabTouch(t);
            // A failed ASSERT leaves only this handler; the test body goes on.
            ASSERT_TRUE(lab) << "every record is the lab's";
            if (process) lab->Processed = true;
        }
    }
    // Bound to this object's address, so the handler must stay in place while it is registered.
    // Two delegates made here from one handler compare equal, which is how the test removes one
    // with a fresh copy.
    DedozaZazad::OnTouchDelegate Delegate() { return DedozaZazad::OnTouchDelegate(this, &NotingHandler::OnTouch); }
};

TEST_F(LabTouch, HandlersGoLargestValueFirstThenOnTouchAndNothingWithoutTouches) {
    auto st = MakeDispatcher();
    ASSERT_EQ(DedozaZazad::Instance(), st);
    std::vector<std::string> calls;
    NotingHandler blob{"blob", &calls}, gui{"gui", &calls, true}, lowest{"lowest", &calls}, highest{"highest", &calls},
        toys{"toys", &calls};
    // Added in an order that differs from the expected one, so a dispatcher that merely kept the
    // order of registration would fail.
    st->AddPriorityTouchDelegate(blob.Delegate(), TouchPriority::Blob);
    st->AddPriorityTouchDelegate(lowest.Delegate(), TouchPriority::Lowest);
    st->AddPriorityTouchDelegate(gui.Delegate(), TouchPriority::GUI);
    st->AddPriorityTouchDelegate(highest.Delegate(), TouchPriority::Highest);
    st->AddPriorityTouchDelegate(toys.Delegate(), TouchPriority::Toys);
    st->OnTouch.Add([&](const STTouchList& touches) { calls.push_back("event " + std::to_string(touches.size())); });

    Frame({FingerDown(1, 100, 100)});
    // "highest" still comes after "gui", which has marked the touch: Processed is a note for later
    // handlers and does not stop the round.
    EXPECT_EQ(calls, (std::vector<std::string>{"lowest", "blob", "toys", "gui", "highest", "event 1"}));
    ASSERT_FALSE(st->ActiveTouches().empty());
    auto record = Zintra::LabTouch(st->ActiveTouches()[0]);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->Processed);
    record = nullptr; // let the pool hand it out again

    calls.clear();
    EXPECT_TRUE(st->RemovePriorityTouchDelegate(toys.Delegate()));
    EXPECT_FALSE(st->RemovePriorityTouchDelegate(toys.Delegate()));
    Frame({FingerUp(1, 100, 100)});
    EXPECT_EQ(calls, (std::vector<std::string>{"lowest", "blob", "gui", "highest", "event 0"}))
        << "the release frame, the lifted finger not in its list";
    calls.clear();
    Frame();
    Frame();
    EXPECT_TRUE(calls.empty()) << "frames without touches call nothing";

    // A new press is marked processed (seen this frame) before any handler of the lab sees it.
    gui.process = false;
    // Starts false, so the check below also needs the new handler to have been called with a
    // touch.
    bool seenProcessed = false;
    st->AddPriorityTouchDelegate(DedozaZazad::OnTouchDelegate([&](const STTouchList& touches) {
                                     for (const auto& t : touches) seenProcessed = Zintra::LabTouch(t)->Processed;
                                 }),
                                 TouchPriority::Lowest);
    Frame({FingerDown(2, 50, 50)});
    EXPECT_TRUE(seenProcessed);
}

TEST_F(LabTouch, TheLabCameraIsTheLastEnabledOneAndFollowsItsTargetInXAndY) {
    auto a = engine::GameObject::Create("CamA")->AddComponent<LabCamera>();
    auto b = engine::GameObject::Create("CamB")->AddComponent<LabCamera>();
    EXPECT_EQ(LabCamera::Instance(), b);
    a->gameObject()->SetActive(false);
    EXPECT_FALSE(LabCamera::Instance()) << "any disable of the type clears the slot";
    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);
    ASSERT_EQ(LabCamera::Instance(), b);

    auto target = engine::GameObject::Create("Target");
    target->transform()->SetPosition({4.0f, -2.0f, 9.0f});
    b->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    int raised = 0;
    b->OnLabCamNewTarget.Add([&](const engine::Ref<engine::Transform>&) { ++raised; });
    b->SetTarget(nullptr);
    EXPECT_EQ(raised, 0);
    b->SetTarget(target->transform());
    EXPECT_EQ(raised, 1);
    // 300 steps of 1/60 s make five seconds of following, called directly so that the result does
    // not hang on the frame clock.
    for (int i = 0; i < 300; ++i) b->Follow(1.0f / 60.0f);
    const engine::Vector3 at = b->transform()->position();
    EXPECT_NEAR(at.x, 4.0f, 1e-3f);
    EXPECT_NEAR(at.y, -2.0f, 1e-3f);
    // Compared exactly: the target's depth of 9 must not pull at z at all.
    EXPECT_EQ(at.z, -10.0f) << "its own depth";

    engine::Object::Destroy(target);
    Frames(1);
    // Moved away from the old target's place at (4, -2), so any remaining pull would show as a
    // step.
    b->transform()->SetPosition({1.0f, 1.0f, -10.0f});
    b->Follow(1.0f / 60.0f);
    EXPECT_EQ(b->transform()->position(), engine::Vector3(1.0f, 1.0f, -10.0f)) << "a gone target: it stays put";
}

} // namespace
} // namespace Zintra
