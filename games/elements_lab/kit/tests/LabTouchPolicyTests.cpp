// The lab's touch policy over real input: handlers added at 0, 40, 20 run 40, 20, 0 and equal
// priorities in the order added; a new touch taken by the 40 handler reads Used to the 30 one; the
// lifted finger is not in its last frame's list while its holder reads Release; 100 records and no
// more; a finger the platform loses is released; Processed means seen this frame; the mouse's first
// frame counts 1 where a finger's counts 0; the dispatcher of record stays until the game's
// clean-up; and the lab's collider button: fresh presses only, or any finger with rollover, release
// or cancel by where the finger lifts, claiming only as a prioritised handler.
#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/base/TouchPriority.h"
#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/STColliderButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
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
using engine::testing::FingerMove;
using engine::testing::FingerUp;

// Gives each test a fresh input state, an orthographic camera and a started dispatcher. Tests feed
// SDL events in, step a frame and then read what their handlers noted.
class LabTouchPolicy : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Input is reset before it is installed, so no finger or button left by another test is
        // still down in this one.
        engine::Input::ResetForTesting();
        engine::Input::Install();
        auto camGo = engine::GameObject::Create("Camera");
        camera = camGo->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // Half height 5 fixes the scale of the button test's pixels: 640 pixels over 10 units is
        // 64 to a unit.
        camera->SetOrthographicSize(5);
        auto go = engine::GameObject::Create("Touch");
        // The object is switched on only after AddTouchDispatcher is done, so it is first active
        // with its dispatcher and camera in place.
        go->SetActive(false);
        st = AddTouchDispatcher(*go, camera);
        go->SetActive(true);
        // Waits for the dispatcher to start before a test sends touches. The limit of four frames
        // keeps a dispatcher that never starts from hanging the run.
        for (int i = 0; i < 4 && !st->IsStarted(); ++i) Frames(1);
    }
    void TearDown() override {
        engine::Input::ResetForTesting();
        EngineFixture::TearDown();
    }
    // The events go in before the frame is stepped, so everything in one call is seen in the same
    // frame. With no events it is a frame in which held fingers stay as they are.
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        for (const auto& e : events) engine::Input::ProcessEvent(e);
        Frames(1);
    }
    // A handler at a priority that notes its calls, the lists it is given and, with `take`, claims
    // every unclaimed press.
    struct Handler {
        std::string name;
        // Handlers in a test share one list, so its order is the order in which they ran.
        std::vector<std::string>* calls;
        bool take = false;
        // Keeps the list of the latest call and is not cleared between frames: if the handler
        // isn't called, the old list stays. The entries point to the dispatcher's records, so
        // their fields go on changing after the call.
        STTouchList last = {};
        void OnTouch(const STTouchList& touches) {
            calls->push_back(name);
            last = touches;
            for (const auto& t : touches) {
                if (!take || t->State != STTouchState::Press) continue;
                // Noted before Used is set, so the text tells how the handler found the touch, not
                // how it left it.
                calls->push_back(name + (t->Used ? " sees used" : " takes"));
                t->Used = true;
            }
        }
        // The delegate is bound to this handler's address, so the handler must stay where it is
        // while registered. One built later from the same handler equals the first, which is what
        // lets removal find it.
        DedozaZazad::OnTouchDelegate Delegate() { return DedozaZazad::OnTouchDelegate(this, &Handler::OnTouch); }
    };

    engine::Ref<engine::Camera> camera;
    engine::Ref<DedozaZazad> st;
};

TEST_F(LabTouchPolicy, LargerPrioritiesRunFirstAndTheFirstToTakeATouchLeavesItUsed) {
    // Handlers are named by the order they are added, so "h1", "h2", "h0" for 0, 40, 20 means 40
    // ran first, then 20, then 0. The last row fixes the order of the lab's own constants, with
    // Blob ahead of Toys and GUI at the end.
    const struct {
        const char* name;
        std::vector<int> priorities;
        std::vector<std::string> order;
    } cases[] = {
        {"0, 40, 20", {0, 40, 20}, {"h1", "h2", "h0"}},
        {"two at 30 in the order added", {30, 30, 10}, {"h0", "h1", "h2"}},
        {"the lab's own",
         {TouchPriority::GUI, TouchPriority::Tools, TouchPriority::PulldownChart, TouchPriority::Toys,
          TouchPriority::Blob},
         {"h4", "h3", "h2", "h1", "h0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> calls;
        std::vector<Handler> handlers;
        handlers.reserve(c.priorities.size());
        for (size_t i = 0; i < c.priorities.size(); ++i) handlers.push_back({"h" + std::to_string(i), &calls});
        // Delegates are made only once the vector is full, because growing it would move the
        // handlers they are bound to.
        for (size_t i = 0; i < c.priorities.size(); ++i)
            st->AddPriorityTouchDelegate(handlers[i].Delegate(), c.priorities[i]);
        Frame({FingerDown(1, 100, 100)});
        EXPECT_EQ(calls, c.order);
        Frame({FingerUp(1, 100, 100)});
        // Removing them also keeps this case's handlers from being called in the next one, after
        // the vector is gone.
        for (auto& h : handlers) EXPECT_TRUE(st->RemovePriorityTouchDelegate(h.Delegate()));
    }
    std::vector<std::string> calls;
    Handler blob{"blob", &calls, true}, toy{"toy", &calls, true};
    // The toy is added first although it should run second, so only the priority can give the
    // expected order.
    st->AddPriorityTouchDelegate(toy.Delegate(), TouchPriority::Toys);
    st->AddPriorityTouchDelegate(blob.Delegate(), TouchPriority::Blob);
    Frame({FingerDown(2, 100, 100)});
    // A used touch is still delivered to the handlers further down. Used is only a mark, and each
    // handler has to look at it.
    EXPECT_EQ(calls, (std::vector<std::string>{"blob", "blob takes", "toy", "toy sees used"}));
}

TEST_F(LabTouchPolicy, TheLiftedFingerIsNotInItsLastListButItsHolderReadsRelease) {
    std::vector<std::string> calls;
    Handler h{"h", &calls};
    st->AddPriorityTouchDelegate(h.Delegate(), TouchPriority::Blob);
    Frame({FingerDown(1, 100, 100)});
    ASSERT_EQ(h.last.size(), 1u);
    // A handle to the record, not a snapshot: the checks below read its new state after each frame
    // without taking it from a list again.
    const auto kept = h.last[0];
    EXPECT_EQ(kept->State, STTouchState::Press);
    EXPECT_EQ(kept->FramesDown, 0) << "a finger's first frame";
    EXPECT_TRUE(LabTouch(kept)->Processed);
    Frame();
    EXPECT_EQ(kept->State, STTouchState::Hold) << "a finger held still is delivered every frame";
    EXPECT_EQ(kept->FramesDown, 1);
    calls.clear();
    // The handler is still called once, with an empty list, so one that looks only at the list
    // must notice the finger is gone, while one that kept the record can read Release. A frame
    // later there are no calls.
    Frame({FingerUp(1, 100, 100)});
    EXPECT_EQ(calls, std::vector<std::string>{"h"}) << "the frame it lifts reaches the handlers";
    EXPECT_TRUE(h.last.empty());
    EXPECT_EQ(kept->State, STTouchState::Release);
    EXPECT_FALSE(LabTouch(kept)->Processed) << "not seen in this frame's list";
    calls.clear();
    Frame();
    EXPECT_TRUE(calls.empty());
}

TEST_F(LabTouchPolicy, AHundredRecordsAndNoMoreAndALostFingerIsReleased) {
    std::vector<std::string> calls;
    Handler h{"h", &calls};
    st->AddPriorityTouchDelegate(h.Delegate(), TouchPriority::Blob);
    // 101 fingers with ids 10 to 110 go down in one frame, one more than there are records.
    for (int i = 0; i < 101; ++i) engine::Input::ProcessEvent(FingerDown(10 + i, 5.0f + i, 50));
    Frames(1);
    EXPECT_EQ(h.last.size(), 100u) << "the 101st finger gets no record";
    for (int i = 0; i < 101; ++i) engine::Input::ProcessEvent(FingerMove(10 + i, 6.0f + i, 60));
    Frames(1);
    EXPECT_EQ(h.last.size(), 100u) << "and stays ignored for its whole life";
    // All the fingers are lifted so that their records are free again for the single finger below.
    for (int i = 0; i < 101; ++i) engine::Input::ProcessEvent(FingerUp(10 + i, 6.0f + i, 60));
    Frames(1);

    Frame({FingerDown(3, 100, 100)});
    ASSERT_EQ(h.last.size(), 1u);
    const auto kept = h.last[0];
    // The platform forgets the finger without an end.
    engine::Input::ResetForTesting();
    // Input is installed again so the next frame runs as usual, only without the finger; the
    // dispatcher has to notice the absence, as no lift event was sent.
    engine::Input::Install();
    calls.clear();
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"h"});
    EXPECT_EQ(kept->State, STTouchState::Release) << "released in the frame it vanished";
}

TEST_F(LabTouchPolicy, TheMouseFirstFrameCountsOneAndTheDispatcherStaysUntilTheCleanUp) {
    std::vector<std::string> calls;
    Handler h{"h", &calls};
    st->AddPriorityTouchDelegate(h.Delegate(), TouchPriority::Blob);
    Frame({engine::testing::MouseDown(200, 200)});
    ASSERT_EQ(h.last.size(), 1u);
    EXPECT_EQ(h.last[0]->State, STTouchState::Press);
    // Code that compares FramesDown with a fixed number sees the mouse one frame ahead of a
    // finger, which starts at 0.
    EXPECT_EQ(h.last[0]->FramesDown, 1);
    Frame({engine::testing::MouseMove(210, 200)});
    EXPECT_EQ(h.last[0]->FramesDown, 2);
    Frame({engine::testing::MouseUp(210, 200)});

    ASSERT_EQ(DedozaZazad::Instance(), st);
    // Here the instance outlives being switched off, unlike a SingleBehaviour type, whose instance
    // is cleared by a disable.
    st->gameObject()->SetActive(false);
    EXPECT_EQ(DedozaZazad::Instance(), st) << "switching it off keeps it";
    st->gameObject()->SetActive(true);
    ResetStatics();
    EXPECT_FALSE(DedozaZazad::Instance()) << "the game's clean-up forgets it";
}

// SDL pixels (origin top left) of the default 1136 x 640 screen: an orthographic camera of half
// height 5 at the origin shows x from -8.875 to 8.875. A 2-unit button at x 0, z 10 spans pixels
// 504..632 across and 256..384 down.
constexpr float kButtonX = 568, kButtonY = 320, kAwayX = 200;

TEST_F(LabTouchPolicy, TheColliderButtonTakesFreshPressesOrRollsOverAndReleasesWhereTheFingerLifts) {
    // One step is one frame: its events are fed in together and seen lists just the button events
    // expected in that frame, an empty list meaning none may fire.
    struct Step {
        std::vector<SDL_Event> events;
        std::vector<std::string> seen;
    };
    // kAwayX is (200 - 568) / 64 = -5.75 units from the button's centre, well outside its half
    // width of 1. In the rollout row the finger has no move before it lifts, so the lift's own
    // position decides. rolledOver is the value Rollover should have at the press.
    const struct {
        const char* name;
        bool rollover, rollout, priority;
        std::vector<Step> steps;
        bool rolledOver = false;
    } cases[] = {
        {"a press and a release over it",
         false,
         false,
         false,
         {{{FingerDown(1, kButtonX, kButtonY)}, {"press"}}, {{FingerUp(1, kButtonX, kButtonY)}, {"release"}}}},
        {"lifted away: cancel",
         false,
         false,
         false,
         {{{FingerDown(1, kButtonX, kButtonY)}, {"press"}},
          {{FingerMove(1, kAwayX, kButtonY)}, {}},
          {{FingerUp(1, kAwayX, kButtonY)}, {"cancel"}}}},
        {"lifted away with rollout: release",
         false,
         true,
         false,
         {{{FingerDown(1, kButtonX, kButtonY)}, {"press"}}, {{FingerUp(1, kAwayX, kButtonY)}, {"release"}}}},
        {"slid on without rollover: nothing",
         false,
         false,
         false,
         {{{FingerDown(1, kAwayX, kButtonY)}, {}},
          {{FingerMove(1, kButtonX, kButtonY)}, {}},
          {{FingerUp(1, kButtonX, kButtonY)}, {}}}},
        {"slid on with rollover: taken",
         true,
         false,
         true,
         {{{FingerDown(1, kAwayX, kButtonY)}, {}},
          {{FingerMove(1, kButtonX, kButtonY)}, {"press"}},
          {{FingerUp(1, kButtonX, kButtonY)}, {"release"}}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto go = engine::GameObject::Create("Button");
        go->transform()->SetPosition({0, 0, 10});
        go->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
        auto button = go->AddComponent<STColliderButton>();
        button->AllowRollover = c.rollover;
        button->AllowRollout = c.rollout;
        // The settings are all made before the button gets its first frame further down.
        button->UsePrioity = c.priority;
        button->Prioity = TouchPriority::Tools;
        std::vector<std::string> seen;
        button->OnSTColliderButtonPress += [&](STColliderButton&) { seen.push_back("press"); };
        button->OnSTColliderButtonRelease += [&](STColliderButton&) { seen.push_back("release"); };
        button->OnSTColliderButtonCancel += [&](STColliderButton&) { seen.push_back("cancel"); };
        // A handler behind every other: does the pressing touch reach it claimed?
        bool claimedBehind = false;
        // Held in a variable because the same delegate is needed again to remove it at the end of
        // the case.
        DedozaZazad::OnTouchDelegate behind([&](const STTouchList& touches) {
            for (const auto& t : touches)
                if (t->Used) claimedBehind = true;
        });
        // Larger priorities run first, so this handler has to sit below the button's Tools to see
        // a claim made in the same frame.
        st->AddPriorityTouchDelegate(behind, TouchPriority::Highest);
        Frames(1);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            seen.clear();
            for (const auto& e : c.steps[i].events) engine::Input::ProcessEvent(e);
            Frames(1);
            EXPECT_EQ(seen, c.steps[i].seen) << "step " << i;
            // Rollover is only compared in the step that presses, as the steps without a press say
            // nothing about how the button was taken.
            if (!c.steps[i].seen.empty() && c.steps[i].seen[0] == "press") {
                EXPECT_EQ(button->Rollover, c.rolledOver);
            }
        }
        // The flag is gathered over all the steps of the case, so one claimed touch in any frame
        // is enough to set it.
        EXPECT_EQ(claimedBehind, c.priority) << "only a prioritised button claims its touch";
        // Holds after a release, a cancel and a touch that was never taken alike: no case may
        // leave the button down.
        EXPECT_FALSE(button->IsDown());
        st->RemovePriorityTouchDelegate(behind);
        // The next case puts its button in the same place, so this one is destroyed and a frame
        // run first.
        engine::Object::Destroy(go);
        Frames(1);
    }
}

} // namespace
} // namespace Zintra
