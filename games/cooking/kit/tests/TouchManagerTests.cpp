// The kitchen's touch manager over the real input: the priority order and claiming, the finger
// pool of 100, the desktop's two mouse buttons (a still mouse dispatches nothing), what a finger
// carries, and a handler switching the manager off in the middle of a frame.
#include "games/cooking/kit/TouchManager.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Brasko {
namespace {

using engine::testing::FingerDown;
using engine::testing::FingerMove;
using engine::testing::FingerUp;
using engine::testing::MouseDown;
using engine::testing::MouseMove;
using engine::testing::MouseUp;
using TouchProxyKind = GamesKit::Zuduze::DedozaZazad::ProxyKind;

class CookingTouch : public engine::testing::EngineFixture {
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
    engine::Ref<DedozaZazad> MakeManager(TouchProxyKind kind, bool forceTouch = false) {
        auto go = engine::GameObject::Create("TouchManager");
        go->SetActive(false);
        auto st = AddTouchManager(*go, nullptr);
        st->proxyKind = kind;
        st->ForceTouchMode = forceTouch;
        go->SetActive(true);
        for (int i = 0; i < 4 && !st->IsStarted(); ++i) Frames(1);
        return st;
    }
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        for (const auto& e : events) engine::Input::ProcessEvent(e);
        Frames(1);
    }
};

// Notes its calls in a shared journal; claims the first free press when asked to.
struct Handler {
    Handler(std::string n, std::vector<std::string>* j, bool claim = false)
        : name(std::move(n)), journal(j), claims(claim) {}
    std::string name;
    std::vector<std::string>* journal = nullptr;
    bool claims = false;
    STTouchRef seen;
    size_t listed = 0;
    std::function<void()> then;
    void OnTouch(const STTouchList& touches) {
        journal->push_back(name);
        listed = touches.size();
        seen = GamesKit::Zuduze::DedozaZazad::FilterTouch(touches, STTouchState::Press, false);
        if (seen && claims) seen->Used = true;
        if (then) then();
    }
    DedozaZazad::OnTouchDelegate Delegate() { return DedozaZazad::OnTouchDelegate(this, &Handler::OnTouch); }
};

TEST_F(CookingTouch, HandlersRunFromGuiDownToLastAndAPressClaimedAtGuiIsUnseenBelow) {
    const struct {
        const char* name;
        int priority, value;
    } table[] = {{"GUI", TouchPriority::GUI, 10},
                 {"TOOL", TouchPriority::TOOL, 7},
                 {"TRAY_ITEMS", TouchPriority::TRAY_ITEMS, 6},
                 {"TRAY", TouchPriority::TRAY, 5},
                 {"SHELVES_FOOD", TouchPriority::SHELVES_FOOD, 4},
                 {"SHELVES", TouchPriority::SHELVES, 3},
                 {"GLASS", TouchPriority::GLASS, 2},
                 {"FOOD", TouchPriority::FOOD, 1},
                 {"LAST", TouchPriority::LAST, 0}};
    auto st = MakeManager(TouchProxyKind::Touch);
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<Handler>> handlers;
    // Registered lowest first, so the order seen is the manager's sorting.
    for (int i = int(std::size(table)) - 1; i >= 0; --i) {
        EXPECT_EQ(table[i].priority, table[i].value) << table[i].name;
        handlers.push_back(std::make_unique<Handler>(table[i].name, &journal, i == 0));
        st->AddTouchDelegate(handlers.back()->Delegate(), table[i].priority);
    }
    Frame({FingerDown(3, 200, 200)});
    std::vector<std::string> expected;
    for (const auto& row : table) expected.push_back(row.name);
    EXPECT_EQ(journal, expected);
    // The GUI handler (the last registered) claimed it; FOOD, asking for free presses, saw nothing.
    ASSERT_TRUE(handlers.back()->seen);
    EXPECT_TRUE(handlers.back()->seen->Used);
    for (size_t i = 0; i + 1 < handlers.size(); ++i) EXPECT_FALSE(handlers[i]->seen) << handlers[i]->name;
}

TEST_F(CookingTouch, TheMouseIsTwoRecordsAndAStillMouseDispatchesNothing) {
    auto st = MakeManager(TouchProxyKind::Mouse);
    std::vector<std::string> journal;
    Handler h{"h", &journal};
    st->AddTouchDelegate(h.Delegate(), TouchPriority::FOOD);
    auto* mouse = dynamic_cast<GamesKit::Zuduze::STMouseProxy*>(st->Proxy());
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(mouse->Fingers(), 2);
    EXPECT_FALSE(mouse->Touch(2));
    const struct {
        const char* name;
        std::vector<SDL_Event> events;
        bool dispatched;
        STTouchState state;
    } steps[] = {
        {"up and still", {}, false, STTouchState::Release},
        {"pressed", {MouseDown(100, 100)}, true, STTouchState::Press},
        {"held: Hold once", {}, true, STTouchState::Hold},
        {"held still", {}, false, STTouchState::Hold},
        {"held still again", {}, false, STTouchState::Hold},
        {"moved", {MouseMove(120, 100)}, true, STTouchState::Hold},
        {"released", {MouseUp(120, 100)}, true, STTouchState::Release},
        {"up again", {}, false, STTouchState::Release},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        journal.clear();
        for (const auto& e : s.events) engine::Input::ProcessEvent(e);
        Frame();
        EXPECT_EQ(journal.size(), s.dispatched ? 1u : 0u);
        EXPECT_EQ(mouse->Touch(0)->State, s.state);
        // What the finger carried goes with its touch: a new press starts with nothing.
        if (s.state == STTouchState::Press) {
            EXPECT_FALSE(mouse->Touch(0)->UserData);
        }
        if (s.state == STTouchState::Hold) {
            mouse->Touch(0)->UserData = std::make_shared<int>(5);
            mouse->Touch(0)->Used = true;
        }
    }
    Frame({MouseDown(50, 50)});
    EXPECT_EQ(mouse->Touch(0)->State, STTouchState::Press);
    EXPECT_FALSE(mouse->Touch(0)->UserData);
    EXPECT_FALSE(mouse->Touch(0)->Used) << "the press is claimed anew";
}

TEST_F(CookingTouch, OneHundredFingerRecordsAndAReleasedRecordServesOnlyFromTheNextFrame) {
    // ForceTouchMode chooses the finger pool whatever the platform says.
    auto st = MakeManager(TouchProxyKind::ByPlatform, true);
    auto* proxy = dynamic_cast<GamesKit::Zuduze::STTouchProxy*>(st->Proxy());
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->FreeRecords(), 100u);
    std::vector<std::string> journal;
    Handler h{"h", &journal};
    st->AddTouchDelegate(h.Delegate(), TouchPriority::LAST);

    for (int i = 0; i < 101; ++i) engine::Input::ProcessEvent(FingerDown(i + 1, 10.0f + float(i), 10));
    Frame();
    EXPECT_EQ(h.listed, 100u) << "the 101st finger is ignored";
    EXPECT_EQ(proxy->FreeRecords(), 0u);
    EXPECT_EQ(proxy->MadeRecords(), 100u);

    // A finger goes up and another comes down in one frame: the pool was empty, so the new one is
    // ignored; the released record is back for the next frame's press.
    STTouchRef first = proxy->TouchList().front();
    Frame({FingerUp(1, 10, 10), FingerDown(500, 30, 30)});
    EXPECT_EQ(first->State, STTouchState::Release);
    EXPECT_EQ(proxy->FreeRecords(), 1u);
    first->UserData = std::make_shared<int>(1);
    Frame({FingerDown(501, 40, 40)});
    EXPECT_EQ(first->State, STTouchState::Press);
    EXPECT_FALSE(first->UserData);
    EXPECT_EQ(first->StartPosition, first->Position);
}

TEST_F(CookingTouch, AHandlerSwitchingTheManagerOffEndsTheFramesDispatch) {
    auto st = MakeManager(TouchProxyKind::Touch);
    std::vector<std::string> journal;
    Handler gui{"gui", &journal, true}, food{"food", &journal}, last{"last", &journal};
    st->AddTouchDelegate(gui.Delegate(), TouchPriority::GUI);
    st->AddTouchDelegate(food.Delegate(), TouchPriority::FOOD);
    st->AddTouchDelegate(last.Delegate(), TouchPriority::LAST);
    Frame({FingerDown(1, 100, 100)});
    STTouchRef held = gui.seen;
    ASSERT_TRUE(held);

    // food releases everything from inside the release (nested: nothing more), and switches off.
    int nested = 0;
    food.then = [&] {
        if (journal.size() == 2) st->Deactivate();
        else {
            ++nested;
            st->ReleaseAll();
        }
    };
    journal.clear();
    Frame({FingerMove(1, 110, 100)});
    // gui and food with the frame's list, then every handler once with none; last never gets the
    // frame's list.
    EXPECT_EQ(journal, (std::vector<std::string>{"gui", "food", "gui", "food", "last"}));
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(last.listed, 0u);
    EXPECT_EQ(held->State, STTouchState::Release);
    EXPECT_FALSE(st->IsRunning());
    food.then = nullptr;

    // A delayed switch-off stops dispatch at once and releases after the frame.
    st->Reactivate();
    Frame({FingerUp(1, 110, 100)});
    Frame({FingerDown(2, 100, 100)});
    held = gui.seen;
    ASSERT_TRUE(held);
    journal.clear();
    st->DelayedDeactivate();
    EXPECT_EQ(held->State, STTouchState::Press);
    Frame({FingerMove(2, 120, 100)});
    EXPECT_EQ(journal, (std::vector<std::string>{"gui", "food", "last"})) << "only the release's call";
    EXPECT_EQ(held->State, STTouchState::Release);
}

} // namespace
} // namespace Brasko
