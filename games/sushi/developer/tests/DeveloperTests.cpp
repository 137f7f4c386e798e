// The developer floor's rules: the open gesture (five fingers for 0.1 s, once per hold, never once
// disabled), the immediate-mode widgets' frame rule and lifetime, the frame-rate colours, the log
// viewer (what opens it, how many it keeps, the stack text's lines, lines from another thread) and
// the chroma picture's exact restore.
#include "games/sushi/developer/DeveloperOverlay.h"
#include "games/sushi/developer/LogViewer.h"
#include "games/sushi/developer/Marketing.h"

#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace Maroki {
namespace {

// The code under test keeps much of its state in statics, which outlive a single test. It is
// therefore cleared both before and after each one, so the tests do not depend on their order.
class DeveloperTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        engine::testing::EngineFixture::SetUp();
        DebugManager::ResetStatics();
        ImGUI::Destroy();
        Marketing::Reset();
        // Marketing::Reset leaves the hooks alone, so they are cleared separately.
        Marketing::hooks() = {};
    }
    void TearDown() override {
        DebugManager::ResetStatics();
        ImGUI::Destroy();
        // Tests install lambdas here that capture their own locals by reference. Left in place,
        // one would refer to variables that no longer exist; the hooks below are emptied for the
        // same reason.
        ImGUI::isHudActive = nullptr;
        Marketing::Reset();
        Marketing::hooks() = {};
        engine::testing::EngineFixture::TearDown();
    }
};

TEST_F(DeveloperTest, TheHudOpensAfterFiveFingersForATenthOfASecondOncePerHold) {
    struct Step {
        int fingers;
        bool keys;
        float dt;
        bool shown;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // Each step gives the fingers down, the key state, the time passed and whether the HUD should
    // show afterwards. In the second case 0.05 + 0.06 passes the 0.1 s limit. In the third, 0.06 s
    // is counted twice but never added up, because the sixth finger comes between.
    const std::vector<Case> cases = {
        {"0.05 s is not enough", {{5, false, 0.05f, false}, {0, false, 0.05f, false}}},
        {"0.1 s opens", {{5, false, 0.05f, false}, {5, false, 0.06f, true}}},
        {"a sixth finger resets the timer",
         {{5, false, 0.06f, false}, {6, false, 0.06f, false}, {5, false, 0.06f, false}}},
        {"a long hold toggles once", {{5, false, 0.1f, true}, {5, false, 0.5f, true}, {5, false, 2.0f, true}}},
        {"released and held again closes", {{5, false, 0.1f, true}, {0, false, 0.1f, true}, {5, false, 0.1f, false}}},
        {"Q and A together",
         {{0, true, 0.0f, true}, {0, true, 0.2f, true}, {0, false, 0.1f, true}, {0, true, 0.0f, false}}},
    };
    for (const auto& c : cases) {
        // Visibility is static while the hold is followed through a manager, so each case needs
        // both a reset and a fresh component to start from a closed HUD.
        DebugManager::ResetStatics();
        auto m = engine::GameObject::Create("Debug")->AddComponent<DebugManager>();
        for (const auto& s : c.steps) {
            m->StepGesture(s.fingers, s.keys, s.dt);
            EXPECT_EQ(DebugManager::isHudActive(), s.shown) << c.what;
        }
        engine::Object::DestroyImmediate(m->gameObject());
    }
    // Disabled: neither the fingers nor the keys open it again.
    auto m = engine::GameObject::Create("Debug")->AddComponent<DebugManager>();
    // The last case above ends with the HUD closed, so this hold opens it. The check after the
    // disable then shows that disabling also closes an open HUD.
    m->StepGesture(5, false, 0.2f);
    m->DisableToolActivationCommand();
    EXPECT_FALSE(DebugManager::isHudActive());
    // The first pass lifts the fingers, so the five-finger hold in the second counts as a new one.
    // The third tries the keys. All three last 0.2 s, well over the limit.
    for (int i = 0; i < 3; ++i) {
        m->StepGesture(i % 2 ? 5 : 0, i == 2, 0.2f);
        EXPECT_FALSE(DebugManager::isHudActive());
    }
}

TEST_F(DeveloperTest, AClickIsAnsweredInTheNextFramesUpdateOrThisFramesLateStep) {
    bool hud = true;
    ImGUI::isHudActive = [&] { return hud; };
    // Sets the frame clock by hand, with exactly one of the two phases active, so each question
    // can be placed in a chosen phase of a chosen frame.
    auto frame = [](int n, bool update) {
        DebugFrame::frameCount = n;
        DebugFrame::update = update;
        DebugFrame::lateUpdate = !update;
    };
    frame(10, true);
    EXPECT_FALSE(ImGUI::Button("Go"));
    ImGUI::UserPress("Go"); // clicked while frameCount is 10
    struct Case {
        int frameCount;
        bool update, answer;
    };
    // A press in frame 10 is answered in that frame's late step and in the update of frame 11. The
    // two yes answers in a row show that asking does not use the press up. The last case goes back
    // to the update of frame 10, which must still say no.
    for (const Case c : {Case{10, false, true}, Case{11, true, true}, Case{11, false, false}, Case{12, true, false},
                         Case{10, true, false}}) {
        frame(c.frameCount, c.update);
        EXPECT_EQ(ImGUI::Button("Go"), c.answer) << c.frameCount << (c.update ? " update" : " late");
    }
    // Hidden: false, and nothing made.
    hud = false;
    EXPECT_FALSE(ImGUI::Button("Hidden"));
    // A hidden toggle hands back the caller's value, so the setting behind it is not changed by
    // closing the HUD.
    EXPECT_EQ(ImGUI::Toggle("HiddenToggle", true), true);
    EXPECT_FALSE(ImGUI::Has("Hidden") || ImGUI::Has("HiddenToggle"));
}

TEST_F(DeveloperTest, AUsersToggleOutlivesTheCallersValueForOneFrameAndUnaskedWidgetsGo) {
    ImGUI::isHudActive = [] { return true; };
    auto update = [](int n) {
        DebugFrame::frameCount = n;
        DebugFrame::update = true;
    };
    update(1);
    EXPECT_FALSE(ImGUI::Toggle("Shadows", false));
    // The user's value and the caller's now differ on purpose: the caller goes on passing false,
    // so a true answer in frame 2 can come only from this change.
    ImGUI::UserToggle("Shadows", true);
    update(2);
    EXPECT_TRUE(ImGUI::Toggle("Shadows", false)) << "the user's value in the frame after the change";
    update(3);
    EXPECT_FALSE(ImGUI::Toggle("Shadows", false)) << "the caller's value from then on";
    // A slider without a caller's value answers its own; a dropdown keeps the caller's choice.
    EXPECT_FLOAT_EQ(ImGUI::Slider("Speed", 0.25f, 0.0f, 1.0f, std::numeric_limits<float>::infinity()), 0.25f);
    // The last argument is the caller's chosen index, and the answer is that same index, not the
    // option's text.
    EXPECT_EQ(ImGUI::Dropdown("Pick", {"a", "b", "c"}, 2), 2);
    ImGUI::Text("Note", "hello");
    // This ends frame 3, in which all four widgets were asked for, so the sweep must remove none
    // of them.
    ImGUI::EndOfFrameUpdate();
    EXPECT_TRUE(ImGUI::Has("Shadows") && ImGUI::Has("Speed") && ImGUI::Has("Note"));
    // Frame 4 asks only for the slider: the others go at its end; asked again, a new one is made.
    update(4);
    ImGUI::Slider("Speed", 0.25f, 0.0f, 1.0f, std::numeric_limits<float>::infinity());
    ImGUI::EndOfFrameUpdate();
    EXPECT_TRUE(ImGUI::Has("Speed"));
    EXPECT_FALSE(ImGUI::Has("Shadows") || ImGUI::Has("Pick") || ImGUI::Has("Note"));
    update(5);
    // The earlier toggle last answered false. A true answer here shows that the new widget starts
    // from the caller's value and not from anything left of the old one.
    EXPECT_TRUE(ImGUI::Toggle("Shadows", true));
    EXPECT_TRUE(ImGUI::Has("Shadows"));
}

TEST_F(DeveloperTest, TheFrameRateIsGreenAtThirtyRedBetweenAndYellowAtTen) {
    struct Case {
        float fps;
        engine::Color colour;
    };
    const engine::Color green{0, 1, 0, 1}, red{1, 0, 0, 1}, yellow{1, 0.92156863f, 0.015686275f, 1};
    // The values sit on both sides of each limit: 30 is still green and 29.9 is red, 10.1 is red
    // and 10 is already yellow.
    for (const Case c : {Case{30.0f, green}, Case{60.0f, green}, Case{29.9f, red}, Case{10.1f, red},
                         Case{10.0f, yellow}, Case{0.0f, yellow}}) {
        const engine::Color got = FPSCounter::ColorFor(c.fps);
        EXPECT_EQ(got.r, c.colour.r) << c.fps;
        EXPECT_EQ(got.g, c.colour.g) << c.fps;
        EXPECT_EQ(got.b, c.colour.b) << c.fps;
    }
    auto counter = engine::GameObject::Create("FPS")->AddComponent<FPSCounter>();
    // 0.0625 is a sixteenth, which a float holds exactly, so eight frames sum to 0.5 s without
    // rounding: 8 / 0.5 = 16 frames per second, and 62.5 ms for each.
    for (int i = 0; i < 8; ++i) counter->AddFrame(1.0f, 0.0625f);
    counter->AddFrame(1.0f, 0.0f); // a frame of no time is left out, not divided by
    counter->Report();
    EXPECT_EQ(counter->sFPS, "16.0");
    EXPECT_EQ(counter->sMS, "62.5");
    // 16 lies between 10 and 30, so the reported colour is red.
    EXPECT_EQ(counter->color.r, 1.0f);
    EXPECT_EQ(counter->color.g, 0.0f);
    // Reporting also starts a new count, so the next report covers just the frames that come after
    // it.
    EXPECT_EQ(counter->frames, 0);
    EXPECT_EQ(DebugManager::FoodCounterLines({3, 1, 2})[0], " Food Instances #3");
    // Three counts are passed but the fourth line is read: a count that was not given is shown as
    // zero instead of being read past the end.
    EXPECT_EQ(DebugManager::FoodCounterLines({3, 1, 2})[3], " Plating foods    #0");
}

TEST_F(DeveloperTest, TheLogOpensOnErrorsKeepsTheNewestFiveHundredAndTakesLinesFromAnyThread) {
    auto viewer = engine::GameObject::Create("Logger")->AddComponent<LogViewer>();
    viewer->HandleLog("careful", "", engine::LogType::Warning);
    viewer->Step();
    EXPECT_FALSE(viewer->contentGroupActive) << "a warning does not open the list";
    for (engine::LogType type : {engine::LogType::Error, engine::LogType::Assert, engine::LogType::Exception}) {
        // Closed again before each severity; otherwise the first error would leave the list open
        // and the other two would pass without opening anything.
        viewer->contentGroupActive = viewer->toggleOpen = false;
        viewer->HandleLog("bad", "", type);
        viewer->Step();
        EXPECT_TRUE(viewer->contentGroupActive);
        EXPECT_TRUE(viewer->Entries().back().error);
    }
    // Ten between two frames: ten entries in that frame, in order, the last selected.
    const size_t before = viewer->Entries().size();
    for (int i = 0; i < 10; ++i) viewer->HandleLog("line " + std::to_string(i), "", engine::LogType::Log);
    viewer->Step();
    ASSERT_EQ(viewer->Entries().size(), before + 10);
    EXPECT_EQ(viewer->Entries()[before].text, "line 0");
    // Compares addresses, so it also shows that the selection was taken after the vector finished
    // growing.
    EXPECT_EQ(viewer->Selected(), &viewer->Entries().back());
    EXPECT_EQ(viewer->Entries().back().outlineAlpha, 0.5f);
    EXPECT_EQ(viewer->Entries()[before].outlineAlpha, 0.0f);
    // Four threads writing 200 lines each: every line arrives, and only the newest 500 stay.
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([&viewer, t] {
            // The viewer is captured by reference and must outlive the threads, which the joins
            // below ensure. The thread number is captured by value because the loop changes it.
            for (int i = 0; i < 200; ++i) viewer->HandleLog("t" + std::to_string(t), "", engine::LogType::Log);
        });
    for (auto& w : writers) w.join();
    // No Step has run since the writers started, so all 4 * 200 lines must still be waiting; a
    // lost append would show up here as a smaller count.
    EXPECT_EQ(viewer->PendingCount(), 800u);
    viewer->Step();
    // The 800 waiting lines alone exceed the limit, so the entries from earlier in this test are
    // gone as well.
    EXPECT_EQ(viewer->Entries().size(), LogViewer::kMaxEntries);
    // A stack text of two lines ending with a line feed: two bulleted lines, no third.
    EXPECT_EQ(LogEntry::PrepareStackTrace("a\nb\n"), std::string(LogEntry::stuff) + "a\n" + LogEntry::stuff + "b");
    // A Windows line end is two characters, and both have to go.
    EXPECT_EQ(LogEntry::PrepareStackTrace("a\r\n"), std::string(LogEntry::stuff) + "a");
    // The crash hook: text for a report, never a failure.
    LogHandler::activeSceneName = [] { return std::string("Restaurant"); };
    // Finding the text at position 0 is a prefix check. The elapsed time that follows varies from
    // run to run, so it is not compared.
    EXPECT_EQ(LogHandler::GetAdditionalAppData().rfind("Current scene: Restaurant\nTime spent in app: ", 0), 0u);
    LogHandler::activeSceneName = []() -> std::string { throw std::runtime_error("gone"); };
    EXPECT_NE(LogHandler::GetAdditionalAppData().find("Error while compiling additional data: gone"),
              std::string::npos);
    // The hook is static, and this fixture's own SetUp and TearDown do not clear it.
    LogHandler::activeSceneName = nullptr;
}

TEST_F(DeveloperTest, ChromaRestoresTheCamerasMaskAndAntiAliasingExactly) {
    auto camera = engine::GameObject::Create("Main")->AddComponent<engine::Camera>();
    // Bit 31 is clear, so this mask can't be mistaken for the chroma one. Its uneven pattern would
    // expose a restore that simply turned all layers on.
    const int mask = 0x00FF0F0F;
    camera->SetCullingMask(mask);
    camera->SetAllowMSAA(true);
    // A level other than zero, since a zero would not be stored and could not be told apart from
    // the level chroma mode sets.
    engine::QualitySettings::SetAntiAliasing(4);
    auto customer = engine::GameObject::Create("Customer");
    auto food = engine::GameObject::Create("Food");
    Marketing::hooks().mainCamera = [camera] { return camera; };
    Marketing::hooks().hasGameRoot = [] { return true; };
    Marketing::hooks().characters = [customer] { return std::vector<engine::Ref<engine::GameObject>>{customer}; };
    // The plating foods are left unset, so the Food steps also cover a hook that gives nothing.
    Marketing::hooks().sceneFoods = [food] { return std::vector<engine::Ref<engine::GameObject>>{food}; };
    using C = Marketing::Chroma;
    struct Case {
        std::vector<C> path;
    };
    // The middle path matters most: its second step starts with chroma settings already on the
    // camera, and the original mask and level must survive it. The camera is shared by all three
    // paths, so each restore is also the next one's starting point.
    for (const Case& c :
         {Case{{C::Character, C::None}}, Case{{C::Character, C::Food, C::None}}, Case{{C::Food, C::None}}}) {
        for (C step : c.path) {
            Marketing::SetRenderChroma(step);
            if (step == C::None) continue;
            EXPECT_EQ(camera->cullingMask(), 1 << 31);
            EXPECT_EQ(engine::QualitySettings::antiAliasing(), 0);
            EXPECT_FALSE(camera->allowMSAA());
            EXPECT_EQ(camera->backgroundColor().g, 1.0f);
            // In Food mode the customer must be back on layer 0, which shows that one mode's
            // objects are put back before the other's are moved.
            EXPECT_EQ(customer->layer(), step == C::Character ? 31 : 0);
            // For the food the test checks just whether it is on the chroma layer, not which
            // ordinary layer it returns to.
            EXPECT_EQ(food->layer() == 31, step == C::Food);
        }
        EXPECT_EQ(camera->cullingMask(), mask);
        EXPECT_EQ(engine::QualitySettings::antiAliasing(), 4);
        EXPECT_TRUE(camera->allowMSAA());
        EXPECT_EQ(camera->backgroundColor().r, 0.0f);
        EXPECT_EQ(camera->backgroundColor().a, 1.0f);
    }
}

TEST_F(DeveloperTest, QuickRepeatedReactionRequestsFireOnlyTheLast) {
    std::vector<int> plates;
    int foodReactions = 0, chews = 0, hides = 0;
    auto& h = Marketing::hooks();
    h.hasCharacterManager = [] { return true; };
    h.triggerAnimation = [&](int, int) { ++foodReactions; };
    h.triggerPlateAnimation = [&](int p) { plates.push_back(p); };
    h.chewCompleted = [&] { ++chews; };
    h.hideHud = [&] { ++hides; };
    Marketing::PressFoodAnim();
    Marketing::Step(0.05f);
    // Replaces the first request with 0.05 s left on it. Had both survived, the next 0.1 s would
    // have counted two reactions.
    Marketing::PressFoodAnim();
    Marketing::Step(0.1f);
    EXPECT_EQ(foodReactions, 1);
    // The replaced request must not have hidden the HUD either, since hiding is part of the
    // delayed action.
    EXPECT_EQ(hides, 1);
    Marketing::Step(0.5f);
    Marketing::PressFoodAnim(); // a new reaction within the second cancels the pending chew
    // The old chew has 0.5 s left and drops to 0.4 in this step. Then the delayed press fires,
    // cancels it and starts a new chew at 1 s.
    Marketing::Step(0.1f);
    EXPECT_EQ(foodReactions, 2);
    Marketing::Step(0.6f);
    // The cancelled chew would have fired within these 0.6 s; the new one still has about 0.4 s to
    // go.
    EXPECT_EQ(chews, 0);
    Marketing::Step(0.4f);
    EXPECT_EQ(chews, 1);
    Marketing::ChoosePlateReaction(1);
    Marketing::Step(0.3f);
    // The first choice has 0.2 s left when it is replaced. The delay starts again at 0.5 s, so the
    // final step fires once, with 3.
    Marketing::ChoosePlateReaction(3);
    Marketing::Step(0.5f);
    EXPECT_EQ(plates, std::vector<int>{3});
}

} // namespace
} // namespace Maroki
