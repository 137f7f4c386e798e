// Entering and leaving the hosted games on the built package: the road of one request through the
// loading scene into a game's placeholder and back through the transit scene, the order of the
// events, the spinner's progress, the game's engine settings pushed and the shell's put back (read
// from the engine), the asset scope and scenes unloaded, and the guards of the requests.
#include "HostingTestSupport.h"

#include "hosting/project/ProjectNavigator.h"
#include "hosting/services/SkinnyAppSceneController.h"

#include "framework/core/Exceptions.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;
using PipkinApp::Content::ContentInfo;
using PipkinApp::Project::ProjectNavigator;
using State = PipkinApp::Project::ProjectNavigatorState;

namespace {

// Drives a real round trip on the started shell: one test enters a game, checks what that changed,
// returns by the placeholder's home button and checks that the changes are undone; the other asks
// for moves the current state forbids. Record feeds the navigator's events into one shared list,
// which the round trip clears between its two legs so that each leg is compared whole, order
// included. Navigation runs over many frames, so a request is followed by stepping frames until
// the navigator reports the wanted state.
class ProjectNavigatorTest : public hosting_test::ShellFixture {
protected:
    // Logs every navigator event as "<event> <game>".
    void Record() {
        auto n = Navigator();
        // The handlers stay subscribed after Record returns, so the inner lambda copies the name
        // and captures the fixture, not this function's locals.
        auto add = [&](ProjectNavigator::ContentEvent& e, std::string name) {
            // A null game is logged as "-", so an event that lost its game shows up in the
            // comparison instead of crashing the handler.
            e.Add([this, name](Ref<ContentInfo> c) { events.push_back(name + " " + (c ? c->SubmoduleName() : "-")); });
        };
        add(n->WillNavigateToContent, "WillNavigateToContent");
        add(n->DidNavigateToContent, "DidNavigateToContent");
        add(n->WillExitFromContent, "WillExitFromContent");
        add(n->DidExitFromContent, "DidExitFromContent");
        add(n->WillNavigateToProject, "WillNavigateToProject");
        add(n->DidNavigateToProject, "DidNavigateToProject");
        // The error events have a wider signature and cannot go through add. The log keeps the
        // kind and drops the last string.
        n->WillNavigateToError.Add([this](Ref<ContentInfo> c, const std::string& kind, const std::string&) {
            events.push_back("WillNavigateToError " + c->SubmoduleName() + " " + kind);
        });
        n->DidNavigateToError.Add([this](Ref<ContentInfo> c, const std::string& kind, const std::string&) {
            events.push_back("DidNavigateToError " + c->SubmoduleName() + " " + kind);
        });
    }
    std::vector<std::string> events;
};

TEST_F(ProjectNavigatorTest, AGameIsEnteredThroughTheLoadingSceneAndLeftThroughTheTransitScene) {
    StartShell();
    // Recording starts once the shell is up, so events raised during the start stay out of the
    // list.
    Record();
    // The name the home menu would give the game.
    PipkinApp::Scenes::SkinnyAppSceneController::GameNameFunc() = [](const std::string& game) {
        return game == "Brasko" ? "Cooking Kitchen" : "";
    };
    // Copies by value, taken before the game changes the live settings. References would follow
    // the change, and the comparison after the return would prove nothing.
    const PhysicsSettings shell3D = Physics::settings();
    const engine::Physics2DSettings shell2D = Physics2D::settings();
    const float shellStep = Time::fixedDeltaTime();
    auto brasko = Game("Brasko");
    ASSERT_TRUE(brasko);

    // The spinner shows the load's progress as a whole percentage.
    std::vector<int> shown;
    Navigator()->NavigateToContent(brasko, false);
    EXPECT_TRUE(Navigator()->IsBusy());
    // No frame has run since the first request, so it is still under way and the second one is
    // turned down instead of replacing it.
    EXPECT_FALSE(Navigator()->TryNavigateToContent(Game("Wispen"), false)) << "busy";
    // The spinner exists for only part of the trip, so it is looked up afresh on every check. A
    // value is stored only when it differs from the last one: readings of 0, 0, 33, 33 would be
    // kept as 0, 33.
    ASSERT_TRUE(FramesUntil([&] {
        if (auto spinner = Navigator()->GetComponentInChildren<PipkinApp::Project::LoadingSpinner>(true))
            if (spinner->UpdateProgressImpl && (shown.empty() || shown.back() != spinner->UpdateProgressImpl()))
                shown.push_back(spinner->UpdateProgressImpl());
        return Navigator()->State() == State::Content && Navigator()->IsReady();
    }));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "the progress never goes back";
    // Two thirds of 100 is 66 as a whole number. The bound is not 100 because the spinner can go
    // between two readings, before a final value is seen.
    EXPECT_GE(shown.back(), 66) << "the main scene is the last third";
    EXPECT_FALSE(Navigator()->GetComponentInChildren<PipkinApp::Project::LoadingSpinner>(true))
        << "gone with the game's in-transition";

    // Comparing the whole list also rules out error events and any event raised twice.
    EXPECT_EQ(events, (std::vector<std::string>{"WillNavigateToContent Brasko", "DidNavigateToContent Brasko"}));
    EXPECT_EQ(Navigator()->GetContentInfo(), brasko);
    auto scene = CurrentScene();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->name(), "SkinnySceneController Brasko");
    auto label = scene->transform()->Find("Canvas/Text");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetComponent<Text>()->text(), "Cooking Kitchen") << "the game's name, not its code name";
    // The game's settings, read back from the engine.
    EXPECT_EQ(Physics2D::settings().gravity, Vector2(0, -19.62f));
    EXPECT_EQ(Physics2D::settings().velocityIterations, 10);
    // A step of 1/60 second; the tolerance allows for the rounded literal.
    EXPECT_NEAR(Time::fixedDeltaTime(), 0.0166667f, 1e-6f);
    // Layer names belong to the game's settings too: "Food" resolves to 8 here and must give -1
    // again after the return.
    EXPECT_EQ(engine::LayerMask::NameToLayer("Food"), 8);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(VumoScopedAssetMaps::ScopedAssetMap::LoadedSceneMapsByScopeName().size(), 1u);
    // The plain request throws on a refusal, while the Try form on the next check reports it as
    // false.
    EXPECT_THROW(Navigator()->NavigateToContent(brasko, true), VumoCore::InvalidOperationException)
        << "never into the current game";
    EXPECT_FALSE(Navigator()->TryNavigateToContent(Game("Wispen"), false)) << "the menu never leaves a game";

    events.clear();
    ASSERT_TRUE(Click("Button")) << "the placeholder's home button";
    ASSERT_TRUE(WaitFor(State::Project));
    // The request to go back is announced before the game's exit begins, and the exit is complete
    // before the arrival is reported. The project events still name the game that was left.
    EXPECT_EQ(events, (std::vector<std::string>{"WillNavigateToProject Brasko", "WillExitFromContent Brasko",
                                                "DidExitFromContent Brasko", "DidNavigateToProject Brasko"}));
    EXPECT_FALSE(Navigator()->GetContentInfo());
    EXPECT_EQ(CurrentScene()->name(), "Home");
    // Whole structures are compared, so a single setting left over from the game fails the check.
    EXPECT_EQ(Physics::settings(), shell3D);
    EXPECT_EQ(Physics2D::settings(), shell2D);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), shellStep);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Food"), -1);
    EXPECT_TRUE(VumoScopedAssetMaps::ScopedAssetMap::LoadedSceneMapsByScopeName().empty());
    // A scene of any game still loaded would have this folder in its path.
    for (const auto& path : LoadedScenePaths())
        EXPECT_EQ(path.find("Assets/Games/"), std::string::npos) << path << " is still loaded";
}

TEST_F(ProjectNavigatorTest, RequestsInTheWrongStateAreRefusedWithTheirText) {
    // Taken before StartShell on purpose, to see the navigator in its state before Init.
    auto fresh = ProjectNavigator::Instance();
    EXPECT_TRUE(fresh->IsBusy()) << "busy before Init";
    StartShell();
    EXPECT_FALSE(Navigator()->CanNavigateToProject());
    // Caught by hand because the message itself is checked. FAIL ends the test if the call returns
    // normally.
    try {
        Navigator()->NavigateToProject();
        FAIL() << "no exception";
    } catch (const VumoCore::InvalidOperationException& e) {
        // The text ends in a space after "Content Info:" because no game is current, so the last
        // field is empty.
        EXPECT_STREQ(e.what(), "Cannot navigate to project. Is Ready? True | Current State: Project | Content Info: ");
    }
    EXPECT_FALSE(Navigator()->TryNavigateToProject());
    // The state that forbids going to the project is the one that allows entering a game.
    EXPECT_TRUE(Navigator()->CanNavigateToContent(Game("Wispen"), false));
}

} // namespace
