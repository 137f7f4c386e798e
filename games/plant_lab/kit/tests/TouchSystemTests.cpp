// The touch system over the lab's real touch library and scripted fingers: who is offered a new
// press and in which order, the deferred registration, and the pan state that follows a finger,
// is stepped while retained and is recycled (its record let go) once unretained.
#include "games/plant_lab/kit/PanState.h"
#include "games/plant_lab/kit/TouchLibrary.h"
#include "games/plant_lab/kit/TouchSystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

using engine::testing::FingerDown;
using engine::testing::FingerMove;
using engine::testing::FingerUp;

// A plain receiver that notes who was asked and may follow its touch with a pan state.
struct Receiver : ITouchReceiver {
    // The log is borrowed from the fixture and shared by its receivers, which makes the order of
    // questions across them visible.
    Receiver(std::string n, int p, std::vector<std::string>* a) : name(std::move(n)), priority(p), asked(a) {}
    bool ShouldReceiveTouch(const STTouchRef&) override {
        // Noted before the answer is given, so a receiver that declines shows up in the log as
        // well.
        asked->push_back(name);
        return accepts;
    }
    void ReceiveTouch(const STTouchRef& t) override {
        received.push_back(t);
        if (pan) {
            // The state arrives already retained once, and that count belongs to this receiver:
            // until it calls Unretain, the system keeps the state in its steps, even after the
            // finger is lifted.
            state = TouchSystem::Instance()->AcquireRetainedTouchState<PanState>();
            // A null transform makes the state work in plain screen points with z 0.
            state->Setup(t, nullptr);
        }
    }
    int GetTouchPriority() const override { return priority; }

    std::string name;
    // Can be changed by a test at any time, but the system places a receiver by the value it has
    // when it goes in.
    int priority;
    std::vector<std::string>* asked;
    bool accepts = true;
    bool pan = false;
    std::vector<STTouchRef> received;
    // Dropping this pointer does not release the state; the retain count is separate from shared
    // ownership.
    std::shared_ptr<PanState> state;
};

class LabTouchSystem : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Clears fingers and handlers of an earlier test before the input is installed again.
        engine::Input::ResetForTesting();
        engine::Input::Install();
        auto frame = engine::GameObject::Create("Frame");
        // Kept inactive until the touch library and the touch system are both on it, so neither
        // wakes without the other.
        frame->SetActive(false);
        AddTouchLibrary(*frame, nullptr);
        system = frame->AddComponent<TouchSystem>();
        frame->SetActive(true);
        // The system is not expected to be connected to the library right after activation, so a
        // few frames run first. If the assertion below fails, gtest skips the test body.
        Frames(3);
        ASSERT_TRUE(system->IsConnected());
    }
    void TearDown() override {
        engine::Input::ResetForTesting();
        EngineFixture::TearDown();
    }
    // This just queues the receiver: it enters the list at the next delivery of touches, so a test
    // has to run a Frame with a touch before it can be asked.
    std::shared_ptr<Receiver> Add(const std::string& name, int priority) {
        auto r = std::make_shared<Receiver>(name, priority, &asked);
        TouchSystem::AddTouchReceiver(r);
        return r;
    }
    void Frame(const std::vector<SDL_Event>& events = {}) {
        // Events go in before the frame runs, so that same frame delivers them. Without events the
        // frame still steps the touch states.
        for (const auto& e : events) engine::Input::ProcessEvent(e);
        Frames(1);
    }

    engine::Ref<TouchSystem> system;
    std::vector<std::string> asked;
};

using Names = std::vector<std::string>;

TEST_F(LabTouchSystem, ANewPressGoesToTheHighestPriorityReceiverThatTakesIt) {
    auto game = Add("game", int(TouchPriority::Game));
    auto gui = Add("gui", int(TouchPriority::Gui));
    auto camera = Add("camera", int(TouchPriority::Camera));
    auto late = Add("late game", int(TouchPriority::Game));
    struct Step {
        const char* name;
        std::vector<SDL_Event> events;
        bool guiAccepts;
        Names asked;
    };
    // Finger 1 goes to the gui and is offered to nobody again while it is held. For finger 2 the
    // gui declines and game takes it; late game has the same priority but was added later, so it
    // is not reached. Lifting a finger asks nobody.
    const Step steps[] = {
        {"7 beats 4: the others are not asked", {FingerDown(1, 100, 100)}, true, {"gui"}},
        {"a claimed finger held: nobody is asked", {FingerMove(1, 120, 100)}, true, {}},
        {"the gui declines: the first of equal priorities", {FingerDown(2, 300, 100)}, false, {"gui", "game"}},
        {"both lifted: nobody", {FingerUp(1, 120, 100), FingerUp(2, 300, 100)}, true, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        asked.clear();
        // Set before the frame, since the question is asked while the frame runs.
        gui->accepts = s.guiAccepts;
        Frame(s.events);
        EXPECT_EQ(asked, s.asked);
    }
    // The gui was asked twice but declined the second time, so it holds one touch; being asked
    // does not count as receiving.
    ASSERT_EQ(gui->received.size(), 1u);
    ASSERT_EQ(game->received.size(), 1u);
    EXPECT_TRUE(gui->received[0]->Used);
    EXPECT_TRUE(late->received.empty());
    EXPECT_TRUE(camera->received.empty());

    // Nobody takes it: the press stays unused.
    gui->accepts = game->accepts = late->accepts = camera->accepts = false;
    asked.clear();
    Frame({FingerDown(3, 500, 100)});
    // With everyone declining, the whole order shows: priority from high to low, and equal
    // priorities in the order they were added, although game was added before gui.
    EXPECT_EQ(asked, (Names{"gui", "game", "late game", "camera"}));
    // Fingers 1 and 2 were lifted, so the front of the active touches is finger 3.
    EXPECT_FALSE(GamesKit::Zuduze::DedozaZazad::Instance()->ActiveTouches().front()->Used);
}

TEST_F(LabTouchSystem, RegistrationWaitsForTheNextDeliveryAndTheLastRequestWins) {
    // Declared outside the table because the first phase creates them and the later ones change
    // the same two.
    std::shared_ptr<Receiver> a, b;
    struct Phase {
        const char* name;
        std::function<void()> change;
        Names asked;
    };
    // Priority is read when a receiver goes in. At 1 and 2 the order is b, a; raising a to 3 in
    // place leaves it so; removing and adding a again puts it in at 3, ahead of b at 2. Of two
    // requests for one receiver before a delivery the later counts: gone stays out, a stays in.
    const Phase phases[] = {
        {"queued then unqueued before the delivery: never in",
         [&] {
             auto gone = Add("gone", 5);
             TouchSystem::RemoveTouchReceiver(gone);
             a = Add("a", 1);
             b = Add("b", 2);
         },
         {"b", "a"}},
        {"a priority raised in place moves nothing", [&] { a->priority = 3; }, {"b", "a"}},
        {"removed and added again: in at its priority now",
         [&] {
             TouchSystem::RemoveTouchReceiver(a);
             TouchSystem::AddTouchReceiver(a);
         },
         {"a", "b"}},
        {"added twice: warned about and kept once", [&] { TouchSystem::AddTouchReceiver(b); }, {"a", "b"}},
    };
    int finger = 1;
    for (const Phase& p : phases) {
        SCOPED_TRACE(p.name);
        p.change();
        // Both decline, so that the question travels the whole list and the log shows its full
        // order.
        if (a) a->accepts = false;
        if (b) b->accepts = false;
        asked.clear();
        // Emptied in each phase, so the warning counted after the loop comes from the last one,
        // where b is added while it is already in.
        logs.clear();
        // The press causes the delivery that lets the queued changes in, and is then offered to
        // the updated list. A new finger number per phase keeps the presses apart.
        Frame({FingerDown(finger, 100, 100)});
        Frame({FingerUp(finger, 100, 100)});
        ++finger;
        EXPECT_EQ(asked, p.asked);
    }
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Attempting to add touch receiver "), 1);
    EXPECT_EQ(system->_touchReceivers.size(), 2u);
}

TEST_F(LabTouchSystem, APanStateFollowsTheFingerUntilUnretainedAndIsThenRecycled) {
    // Fixed so that the tap threshold does not depend on the screen the test runs on. A move of 10
    // px is 5 units here and stays within the tap.
    engine::Screen::SetDpi(320.0f);
    auto owner = Add("owner", 4);
    owner->pan = true;
    Frame({FingerDown(1, 100, 100)});
    ASSERT_TRUE(owner->state);
    auto state = owner->state;
    const STTouchRef record = owner->received.at(0);
    EXPECT_EQ(state->Touch, record);
    EXPECT_TRUE(state->IsPressed());
    EXPECT_EQ(state->StartTransformedPosition, engine::Vector3(record->Position, 0.0f)) << "screen points, z 0";

    struct Step {
        float x; // SDL's x of the finger
        bool outside;
    };
    // 80 px at 320 dpi is 40 units: outside the tap; back at the start it stays so.
    for (const Step s : {Step{110, false}, Step{180, true}, Step{100, true}}) {
        Frame({FingerMove(1, s.x, 100)});
        EXPECT_TRUE(state->IsHeld());
        EXPECT_EQ(state->CurrentTransformedPosition.x, record->Position.x);
        EXPECT_EQ(state->hasMovedOutsideTapThreshold, s.outside) << s.x;
        // Guards the division in the next check; a record without elapsed time has speed zero, as
        // the last test here shows.
        ASSERT_GT(record->DeltaTime, 0.0f);
        EXPECT_NEAR(state->GetSpeed().x, state->GetTranslation().x / record->DeltaTime, 1e-3f);
    }
    Frame({FingerUp(1, 100, 100)});
    EXPECT_TRUE(state->IsEnded());
    EXPECT_FALSE(state->IsActive());
    // The finger is gone, but the owner still retains the state, so it stays in the list.
    EXPECT_EQ(system->_touchStates.size(), 1u);

    // Unretained: dropped from the steps at the next frame, recycled at the next acquisition
    // (the record let go, the flag cleared) and handed out again.
    state->Unretain();
    // The owner lets go of its pointer, while the local one keeps the object alive for the checks
    // that follow.
    owner->state = nullptr;
    Frame();
    EXPECT_TRUE(system->_touchStates.empty());
    EXPECT_EQ(state->Touch, record) << "not recycled before a later acquisition";
    auto again = system->AcquireRetainedTouchState<PanState>();
    // The same object comes back, with its retain count started again at 1 for the new owner.
    EXPECT_EQ(again, state);
    EXPECT_FALSE(again->Touch);
    EXPECT_FALSE(again->hasMovedOutsideTapThreshold);
    EXPECT_EQ(again->GetRetainCount(), 1);
    EXPECT_EQ(again->GetSpeed(), engine::Vector3(0.0f)) << "no touch, no speed";
}

TEST_F(LabTouchSystem, ThreeStatesInOneFrameTakeThePoolsTwoAndMakeAThird) {
    std::vector<std::shared_ptr<PanState>> states;
    // All three are retained at the same time, so none can be handed out twice and the pool has to
    // hold three.
    for (int i = 0; i < 3; ++i) states.push_back(system->AcquireRetainedTouchState<PanState>());
    // Pools are kept by state type behind a common base, so the cast is right for the entry found
    // under PanState. The lookup throws if there is none, which is why the acquisitions come
    // first.
    auto& pool = static_cast<ReusePool<PanState>&>(*system->statePool.at(typeid(PanState)));
    EXPECT_EQ(pool.PoolSize(), 3);
    EXPECT_EQ(system->_touchStates.size(), 3u);
    for (auto& s : states) s->Unretain();
    Frame();
    EXPECT_TRUE(system->_touchStates.empty());
    // Takes one of the three released states; had it made a new one, the size would be 4.
    system->AcquireRetainedTouchState<PanState>();
    EXPECT_EQ(pool.PoolSize(), 3) << "the pool keeps all three";
    // A speed with no time between reports is zero, not a division by it.
    PanState still;
    auto t = std::make_shared<STTouch>();
    // With a transform given, the positions are what it returns and not the record's screen point.
    // This state is used without the pool, so Setup alone has to be enough to make it usable.
    still.Setup(t, [](const STTouch&) { return engine::Vector3(1, 2, 3); });
    EXPECT_EQ(still.StartTransformedPosition, engine::Vector3(1, 2, 3));
    EXPECT_EQ(still.GetSpeed(), engine::Vector3(0.0f));
}

} // namespace
} // namespace Gruvio
