// Scene navigation over real additive scene loads: the hook and event order of a navigation, the
// empty elements, refusals, preloading and the load queue, readiness, unloading, and navigations
// that cannot complete (an empty target, a scene that never registers its controller).
#include "framework/presentation/Navigation/DelayableSceneController.h"
#include "framework/presentation/Navigation/LoadingIndicator.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Navigation/SceneTransition.h"

#include "TestScenes.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace VumoNavigation;
using pipkin_test::TestScene;
using VumoCore::Scenes::SceneReference;

namespace {

// The hooks below run deep inside the engine and have no way to reach the fixture, so they write
// to the running test's log through this pointer. While it is null, lines are dropped.
std::vector<std::string>* g_Log = nullptr;
void Log(const std::string& line) {
    if (g_Log) g_Log->push_back(line);
}
std::string NameOf(const Ref<SceneController>& c) { return c ? c->gameObject()->name() : "null"; }

// Reads the navigator through ExistingInstance, since a logging helper should not be what brings
// one into being. With no navigator the answer is Busy.
std::string StateText() {
    auto n = SceneNavigator::ExistingInstance();
    return n && n->IsReady() ? "Ready" : "Busy";
}

// Writes a line for each hook and then passes the call on to the base class, so the controller
// still behaves as a real one. Logging comes first, which keeps the lines in the order of the
// calls even if the base class sets off further hooks.
class RecordingController : public DelayableSceneController {
public:
    void OnSceneWillTransitionOut(const Ref<SceneController>& c, const Ref<SceneTransition>& t) override {
        Log(Name() + " will-out " + NameOf(c));
        DelayableSceneController::OnSceneWillTransitionOut(c, t);
    }
    void OnSceneDidTransitionOut(const Ref<SceneController>& c, const Ref<SceneTransition>& t) override {
        Log(Name() + " did-out " + NameOf(c));
        DelayableSceneController::OnSceneDidTransitionOut(c, t);
    }
    void OnSceneWillTransitionIn(const Ref<SceneController>& c, const Ref<SceneTransition>& t) override {
        // A null transition means that the scene became current without a navigation, as the first
        // scene does. The suffix lets a test tell the two apart.
        Log(Name() + " will-in " + NameOf(c) + (t ? "" : " (no transition)"));
        DelayableSceneController::OnSceneWillTransitionIn(c, t);
    }
    void OnSceneDidTransitionIn(const Ref<SceneController>& c, const Ref<SceneTransition>& t) override {
        // The state is part of the line because the navigator promises to be Ready before this
        // hook runs.
        Log(Name() + " did-in " + NameOf(c) + " " + StateText());
        DelayableSceneController::OnSceneDidTransitionIn(c, t);
    }
    // The name is read from the game object, so the hook must come while that object is still
    // alive.
    void OnWillBeDestroyed() override { Log(Name() + " will-be-destroyed"); }

private:
    std::string Name() const { return gameObject()->name(); }
};

// A transition that draws nothing and lasts a chosen number of frames. Its did-in hook is the one
// that goes on to the base class; the other three just log.
class RecordingTransition : public SceneTransition {
public:
    std::string id;
    int frames = 1;
    void OnSceneWillTransitionOut(const Ref<SceneController>& c, const Ref<SceneTransition>& t) override {
        Log(id + " will-out");
    }
    void OnSceneDidTransitionOut(const Ref<SceneController>& c, const Ref<SceneTransition>& t) override {
        Log(id + " did-out");
    }
    void OnSceneWillTransitionIn(const Ref<SceneController>& c, const Ref<SceneTransition>& t) override {
        Log(id + " will-in");
    }
    void OnSceneDidTransitionIn(const Ref<SceneController>& c, const Ref<SceneTransition>& t) override {
        Log(id + " did-in");
        SceneTransition::OnSceneDidTransitionIn(c, t);
    }
    Routine Run() override {
        Log(id + " run");
        // The routine waits one frame per round, so the length of a phase is known exactly. With
        // frames = 0 it would end without waiting.
        for (int i = 0; i < frames; ++i) co_await NextFrame();
    }
};

// The same recording for the loading indicator, under the fixed prefix "ind", since a navigation
// has one indicator at most.
class RecordingIndicator : public LoadingIndicator {
public:
    void OnSceneWillTransitionOut(const Ref<SceneController>&, const Ref<SceneTransition>&) override {
        Log("ind will-out");
    }
    void OnSceneDidTransitionOut(const Ref<SceneController>&, const Ref<SceneTransition>&) override {
        Log("ind did-out");
    }
    void OnSceneWillTransitionIn(const Ref<SceneController>&, const Ref<SceneTransition>&) override {
        Log("ind will-in");
    }
    void OnSceneDidTransitionIn(const Ref<SceneController>& c, const Ref<SceneTransition>& t) override {
        Log("ind did-in");
        LoadingIndicator::OnSceneDidTransitionIn(c, t);
    }
};

const TestScene kA{"A", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"};
const TestScene kB{"B", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"};
const TestScene kC{"C", "cccccccccccccccccccccccccccccccc"};
const TestScene kSilent{"Silent", "dddddddddddddddddddddddddddddddd"};   // builds, registers nothing
const TestScene kMissing{"Missing", "eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee"}; // in the map, never built

class SceneNavigatorTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_Log = &log;
        // The map lists all five scenes, so each has a valid reference. Builders are registered
        // for four of them, which leaves Missing as a scene that can be named but not loaded.
        pipkin_test::InstallSceneMap(home(), {kA, kB, kC, kSilent, kMissing});
        for (const TestScene* s : {&kA, &kB, &kC}) {
            std::string name = s->name;
            // The builder runs later, when the scene is loaded, so it holds its own copy of the
            // name.
            SceneManager::RegisterScene(s->assetPath(), [name](Scene) {
                auto root = GameObject::Create(name);
                root->AddComponent<RecordingController>();
                // The child hangs below the root, which leaves the scene with a single root
                // object. A test that walks the roots relies on this.
                GameObject::Create(name + "-child")->transform()->SetParent(root->transform(), false);
            });
        }
        SceneManager::RegisterScene(kSilent.assetPath(), [](Scene) { GameObject::Create("NoController"); });
    }
    void TearDown() override {
        // The engine is taken down while the log is still connected, because controllers destroyed
        // on the way may write to it. The pointer is cleared before the fixture and its vector go.
        EngineFixture::TearDown();
        g_Log = nullptr;
    }

    // The underscore avoids hiding the Ref template, which this class uses throughout.
    static SceneReference Ref_(const TestScene& s) { return SceneReference(s.guid); }
    // Empties the log as it returns it, so each comparison covers just what happened since the
    // last Take.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    // Starts in scene A, loaded the way the app loads its first scene.
    Ref<SceneNavigator> StartInA() {
        SceneManager::LoadScene(kA.assetPath());
        // The scene is loaded before the navigator is asked for, and A has then registered as the
        // current scene. The Take drops A's opening hooks, so tests start from an empty log.
        auto navigator = SceneNavigator::Instance();
        Frames(1);
        Take();
        return navigator;
    }
    // Steps frames until the navigator is Ready again (at most 60).
    int FramesUntilReady(const Ref<SceneNavigator>& n) {
        // Returns how many frames it took, counted from 1, or -1 if the navigator stayed Busy.
        // Callers check for a value above 0. The limit turns a navigation that hangs into a failed
        // test.
        for (int i = 1; i <= 60; ++i) {
            Frames(1);
            if (n->IsReady()) return i;
        }
        return -1;
    }
    Ref<RecordingTransition> MakeTransition(const std::string& id, int frames = 1) {
        auto t = GameObject::Create(id)->AddComponent<RecordingTransition>();
        t->id = id;
        t->frames = frames;
        return t;
    }
    // The "ev" prefix separates the navigator's events from the hooks of controllers and elements,
    // so one log shows how the two interleave.
    void Subscribe(const Ref<SceneNavigator>& n) {
        n->OnWillNavigateToScene.Add([](Ref<SceneController> c) { Log("ev will-navigate " + NameOf(c)); });
        n->OnDidNavigateToScene.Add([](Ref<SceneController> c) { Log("ev did-navigate " + NameOf(c)); });
        n->OnSceneWillTransitionOut.Add(
            [](Ref<SceneController> c, Ref<SceneTransition>) { Log("ev will-out " + NameOf(c)); });
        n->OnSceneDidTransitionOut.Add(
            [](Ref<SceneController> c, Ref<SceneTransition>) { Log("ev did-out " + NameOf(c)); });
        n->OnSceneWillTransitionIn.Add(
            [](Ref<SceneController> c, Ref<SceneTransition>) { Log("ev will-in " + NameOf(c)); });
        n->OnSceneDidTransitionIn.Add(
            [](Ref<SceneController> c, Ref<SceneTransition>) { Log("ev did-in " + NameOf(c) + " " + StateText()); });
    }

    std::vector<std::string> log;
};

TEST_F(SceneNavigatorTest, TheFirstControllerBecomesCurrentWithInHooksAndNoEvents) {
    SceneManager::LoadScene(kA.assetPath());
    auto navigator = SceneNavigator::Instance();
    ASSERT_TRUE(navigator);
    EXPECT_EQ(navigator->CurrentScene(), Ref_(kA));
    EXPECT_EQ(NameOf(navigator->CurrentSceneController()), "A");
    // No frame has been stepped yet, so both hooks must have run by the time Instance returns.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A will-in A (no transition)", "A did-in A Ready"}));
    EXPECT_EQ(navigator->gameObject()->name(), "SceneNavigator");
    // Living in this scene keeps the navigator alive when another scene is loaded or unloaded.
    EXPECT_EQ(navigator->gameObject()->scene(), SceneManager::DontDestroyOnLoadScene());
    EXPECT_FLOAT_EQ(navigator->SceneLoadProgress(Ref_(kA)), 1.0f);
    // A scene that was never asked for reports 0, not an error.
    EXPECT_FLOAT_EQ(navigator->SceneLoadProgress(Ref_(kC)), 0.0f);
}

TEST_F(SceneNavigatorTest, ANavigationRunsItsHooksAndEventsInOrder) {
    auto n = StartInA();
    Subscribe(n);
    auto a = n->CurrentSceneController();
    auto out = MakeTransition("out", 2);
    auto in = MakeTransition("in", 2);
    auto indicator = GameObject::Create("ind")->AddComponent<RecordingIndicator>();

    // The first flag asks for the scene being left to be unloaded afterwards. With false, as in
    // the next test, that scene stays loaded and is merely hidden.
    n->NavigateToScene(Ref_(kB), out, in, indicator, true, false);
    EXPECT_TRUE(n->IsBusy());
    EXPECT_EQ(n->TargetScene(), Ref_(kB));
    // The navigator appends the role to the object's name, so "out" becomes "outOut" and "in"
    // becomes "inIn".
    EXPECT_EQ(out->gameObject()->name(), "outOut");
    EXPECT_EQ(in->gameObject()->name(), "inIn");
    // As a child of the navigator the in-transition survives the unloading of scene A. It stays
    // inactive until its own phase begins.
    EXPECT_EQ(in->transform()->parent(), n->transform());
    EXPECT_FALSE(in->gameObject()->activeSelf());
    // All of this happens inside the call, before a frame has passed: first the elements, then the
    // controller, then the event, and last the out-transition starts to run.
    EXPECT_EQ(Take(), (std::vector<std::string>{"out will-out", "in will-out", "ind will-out", "A will-out A",
                                                "ev will-out A", "out run"}));

    ASSERT_GT(FramesUntilReady(n), 0);
    // The did hooks mirror the will hooks. Will-out goes from the transitions through the
    // indicator and the controller to the event, and did-out comes back the same way; the in phase
    // repeats the pattern with the in-transition outermost. A is told of its destruction between
    // the phases, so a will-navigate handler is called after that notice.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"ev did-out A", "A did-out A", "ind did-out", "in did-out", "out did-out",
                                        "A will-be-destroyed", "ev will-navigate B", "in will-in", "out will-in",
                                        "ind will-in", "B will-in B", "ev will-in B", "in run",
                                        // Ready again before the did-in hooks, so any of them may navigate on.
                                        "ev did-in B Ready", "B did-in B Ready", "ind did-in", "out did-in",
                                        "in did-in", "ev did-navigate B"}));
    EXPECT_EQ(n->CurrentScene(), Ref_(kB));
    EXPECT_EQ(n->PreviousScene(), Ref_(kA));
    EXPECT_TRUE(n->CurrentSceneController()->gameObject()->activeInHierarchy());
    EXPECT_EQ(SceneManager::GetActiveScene(), n->CurrentSceneController()->gameObject()->scene());
    // Destroyed objects go a little later than the call that destroys them, so one more frame is
    // stepped before the references are checked.
    Frames(1);
    EXPECT_FALSE(a) << "the previous scene's root is destroyed";
    EXPECT_FALSE(out);
    EXPECT_FALSE(in);
    EXPECT_FALSE(indicator);
    EXPECT_FALSE(n->SceneIsLoaded(Ref_(kA)));
}

TEST_F(SceneNavigatorTest, EmptyElementsSwitchScenesAtTheStartOfTheInPhase) {
    auto n = StartInA();
    auto a = n->CurrentSceneController();
    n->NavigateToScene(Ref_(kB), nullptr, nullptr, nullptr, false, false);
    // Null elements are replaced by empty ones, so the navigator runs the same steps with or
    // without them. The three children are exactly those.
    ASSERT_EQ(n->transform()->childCount(), 3);
    EXPECT_TRUE(n->transform()->Find("EmptyTransitionIn"));
    EXPECT_TRUE(n->transform()->Find("EmptyTransitionOut"));
    EXPECT_TRUE(n->transform()->Find("EmptyLoadProgressIndicator"));

    bool aVisibleUntilIn = true;
    // The event fires at the start of the in phase, before the empty in-transition has hidden A.
    // So A is still on view for as long as B is loading.
    n->OnWillNavigateToScene.Add([&](Ref<SceneController>) { aVisibleUntilIn = a->gameObject()->activeSelf(); });
    ASSERT_GT(FramesUntilReady(n), 0);
    EXPECT_TRUE(aVisibleUntilIn);
    EXPECT_FALSE(a->gameObject()->activeSelf()) << "hidden by the empty in-transition";
    Frames(1);
    EXPECT_EQ(n->transform()->childCount(), 0) << "nothing of the navigation is left";

    // Not unloaded: A stays registered, and going back loads nothing.
    EXPECT_TRUE(a);
    EXPECT_TRUE(n->SceneIsLoaded(Ref_(kA)));
    n->NavigateToScene(Ref_(kA), nullptr, nullptr, nullptr, false, false);
    // A never left memory, so it is current again without a load. Its controller is the same
    // object as before, and the count of two scenes shows that no second A was added.
    EXPECT_FALSE(n->SceneIsLoading(Ref_(kA)));
    ASSERT_GT(FramesUntilReady(n), 0);
    EXPECT_EQ(n->CurrentSceneController(), a);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(SceneManager::sceneCount(), 2);
}

TEST_F(SceneNavigatorTest, RefusedNavigationsLeaveTheNavigatorAsItWas) {
    auto n = StartInA();

    auto t1 = MakeTransition("t1");
    // A is already the current scene. NavigateToScene takes over the elements it is given, so on a
    // refusal it has to destroy them, or they would stay in the scene with no owner.
    n->NavigateToScene(Ref_(kA), t1, nullptr, nullptr, true, false);
    Frames(1);
    EXPECT_FALSE(t1) << "refused elements are destroyed";
    EXPECT_EQ(CountLogs(LogType::Warning, "SceneNavigator : NavigateToScene \"Tests/_Scenes_/A\" aborted"), 1);

    auto kept = MakeTransition("kept");
    // The Try form takes ownership only when it returns true, which lets a caller use the same
    // transition for another attempt.
    EXPECT_FALSE(n->TryNavigateToScene(Ref_(kA), kept, nullptr, nullptr, true, false));
    Frames(1);
    EXPECT_TRUE(kept) << "TryNavigateToScene leaves refused elements to the caller";

    // The empty target is refused at once instead of waiting for ever.
    auto t2 = MakeTransition("t2");
    EXPECT_FALSE(n->CanNavigateToScene(SceneReference()));
    n->NavigateToScene(SceneReference(), t2, nullptr, nullptr, true, false);
    EXPECT_TRUE(n->IsReady());
    Frames(1);
    EXPECT_FALSE(t2);

    // While Busy, another target is refused too.
    n->NavigateToScene(Ref_(kB), nullptr, nullptr, nullptr, true, false);
    // The running navigation to B must not notice the refused one: t3 is destroyed, and B still
    // becomes current below.
    auto t3 = MakeTransition("t3");
    n->NavigateToScene(Ref_(kC), t3, nullptr, nullptr, true, false);
    Frames(1);
    EXPECT_FALSE(t3);
    ASSERT_GT(FramesUntilReady(n), 0);
    EXPECT_EQ(n->CurrentScene(), Ref_(kB));
}

TEST_F(SceneNavigatorTest, ASceneThatNeverRegistersEndsTheNavigationWithAnError) {
    // Silent loads but has no controller, and Missing has no builder at all. To the navigator they
    // look alike, since in both cases no controller registers, and both must end in the same
    // error.
    for (const TestScene* target : {&kSilent, &kMissing}) {
        SCOPED_TRACE(target->name);
        // Each pass needs a fresh engine and navigator, as the last one ended in scene B. The
        // scene builders outlast this reset, since StartInA loads A again without registering it.
        // Clearing the logs makes the count of one error hold for the pass.
        Engine::ResetForTesting(true);
        SceneNavigator::ResetForTesting();
        logs.clear();
        // The error is expected, so it is kept off the console. It is still recorded, and
        // CountLogs finds it.
        Debug::SetPrintEnabled(false);
        auto n = StartInA();
        auto a = n->CurrentSceneController();
        auto out = MakeTransition("out");
        auto in = MakeTransition("in");
        n->NavigateToScene(Ref_(*target), out, in, nullptr, true, false);
        ASSERT_GT(FramesUntilReady(n), 0) << "the navigator must not stay Busy";
        Debug::SetPrintEnabled(true);
        EXPECT_EQ(CountLogs(LogType::Error, "SceneNavigator : Scene \"Tests/_Scenes_/" + target->name +
                                                "\" was loaded but did not register with SceneNavigator."),
                  1);
        EXPECT_EQ(n->CurrentScene(), Ref_(kA));
        // The call asked for A to be unloaded, yet A must still be there: with no new controller
        // to show, giving it up would leave the player with nothing on screen.
        EXPECT_TRUE(a->gameObject()->activeSelf());
        Frames(1);
        EXPECT_FALSE(out);
        EXPECT_FALSE(in);
        // The elements of the failed navigation are cleaned up like those of a completed one.
        EXPECT_EQ(n->transform()->childCount(), 0);

        // The navigator works on.
        n->NavigateToScene(Ref_(kB), nullptr, nullptr, nullptr, true, false);
        ASSERT_GT(FramesUntilReady(n), 0);
        EXPECT_EQ(NameOf(n->CurrentSceneController()), "B");
    }
}

TEST_F(SceneNavigatorTest, TheLoadQueueKeepsOneEntryPerSceneAndJumpsOnRequest) {
    auto n = StartInA();
    // A loaded scene is never queued again, so asking for it is harmless.
    n->LoadScene(Ref_(kA));
    EXPECT_FALSE(n->SceneIsQueuedForLoading(Ref_(kA))) << "already loaded";
    n->LoadScene(Ref_(kB));
    n->LoadScene(Ref_(kC));
    n->LoadScene(Ref_(kB));
    EXPECT_TRUE(n->SceneIsQueuedForLoading(Ref_(kB)));
    // The queue held B and then C, the second request for B having added nothing. The jump flag
    // moves C to the front without making a second entry.
    n->LoadScene(Ref_(kC), true); // C now loads first
    Frames(2);
    EXPECT_TRUE(n->SceneIsLoading(Ref_(kC)));
    // A scene leaves the queue when its load starts, so it is never both queued and loading. Its
    // progress is then strictly between 0 and 1.
    EXPECT_FALSE(n->SceneIsQueuedForLoading(Ref_(kC)));
    EXPECT_GT(n->SceneLoadProgress(Ref_(kC)), 0.0f);
    EXPECT_LT(n->SceneLoadProgress(Ref_(kC)), 1.0f);
    n->LoadScene(Ref_(kB), true); // jumping never interrupts the running load
    EXPECT_TRUE(n->SceneIsLoading(Ref_(kC)));
    // Loads run one after the other, so B starts after C has finished. Ten frames is a limit for
    // the test, not an expected duration.
    for (int i = 0; i < 10 && !n->SceneIsLoaded(Ref_(kB)); ++i) Frames(1);
    ASSERT_TRUE(n->SceneIsLoaded(Ref_(kC)));
    ASSERT_TRUE(n->SceneIsLoaded(Ref_(kB)));
    // Loading alone does not change the current scene while there is one.
    EXPECT_EQ(n->CurrentScene(), Ref_(kA));
    auto c = n->CurrentSceneController();
    EXPECT_TRUE(c->gameObject()->activeSelf());
    // Background scenes wait hidden, with no hooks.
    EXPECT_EQ(Take(), std::vector<std::string>{});

    // A preloaded target needs no wait for its load.
    n->NavigateToScene(Ref_(kC), nullptr, nullptr, nullptr, true, false);
    // The count is exact: a single extra frame would mean that the navigator had waited for a load
    // that was already done.
    EXPECT_EQ(FramesUntilReady(n), 2); // one frame of each empty transition
    EXPECT_EQ(NameOf(n->CurrentSceneController()), "C");
    EXPECT_TRUE(n->CurrentSceneController()->gameObject()->activeSelf());
}

TEST_F(SceneNavigatorTest, TheNextSceneIsShownOnlyWhenItsReadinessChecksPass) {
    auto n = StartInA();
    n->LoadScene(Ref_(kB));
    for (int i = 0; i < 5; ++i) Frames(1);
    ASSERT_TRUE(n->SceneIsLoaded(Ref_(kB)));
    // B is loaded but inactive, so its controller has to be fetched through the roots of its scene
    // instead.
    auto b = GameObject::Find("B");
    EXPECT_FALSE(b) << "inactive objects are not found";
    Ref<RecordingController> controller;
    // The scene has one root, so the loop ends with the controller of that root.
    for (auto& go : SceneManager::GetSceneByName("B").GetRootGameObjects())
        controller = go->GetComponent<RecordingController>();
    ASSERT_TRUE(controller);

    bool firstReady = true, secondReady = false;
    int firstCalls = 0, secondCalls = 0;
    // Both checks count their calls and read flags of the test by reference, so the test can open
    // and close them while the navigator waits.
    controller->AddIsReadyCheck([&] {
        ++firstCalls;
        return firstReady;
    });
    controller->AddIsReadyCheck([&] {
        ++secondCalls;
        return secondReady;
    });
    n->NavigateToScene(Ref_(kB), nullptr, nullptr, nullptr, true, false);
    for (int i = 0; i < 5; ++i) Frames(1);
    // B is already loaded and the empty transitions take a frame each, so after five frames the
    // second check is the one thing holding the navigation.
    EXPECT_TRUE(n->IsBusy());
    EXPECT_GT(secondCalls, 0);
    firstReady = false;
    // The checks run in the order they were added and stop at the first that fails. With the first
    // one closed, the second count must stand still for this frame.
    int before = secondCalls;
    Frames(1);
    EXPECT_EQ(secondCalls, before) << "a failing check stops the others";
    firstReady = secondReady = true;
    ASSERT_GT(FramesUntilReady(n), 0);
    // The count is taken after the navigation, so if IsReady still asked the checks, it would rise
    // by one.
    int total = firstCalls;
    EXPECT_TRUE(controller->IsReady());
    EXPECT_EQ(firstCalls, total) << "checks are forgotten once they all passed";
}

TEST_F(SceneNavigatorTest, UnloadingTheCurrentSceneLetsTheNextControllerBecomeCurrent) {
    auto n = StartInA();
    auto a = n->CurrentSceneController();
    // The current scene is cleared and its controller told before the call returns, while the
    // objects themselves go in the frames after it. The returned handle reports when that is done.
    auto done = n->UnloadScene(Ref_(kA));
    EXPECT_TRUE(n->CurrentScene().IsEmpty());
    EXPECT_EQ(Take(), std::vector<std::string>{"A will-be-destroyed"});
    Frames(2);
    EXPECT_TRUE(done.IsDone());
    EXPECT_FALSE(a);
    n->UnloadScene(Ref_(kA), false); // not loaded: no error

    n->LoadScene(Ref_(kB));
    for (int i = 0; i < 5 && !n->SceneIsLoaded(Ref_(kB)); ++i) Frames(1);
    // B was loaded in the background, and such a scene normally waits hidden. With no current
    // scene, however, the first controller to register takes the place, with the same hooks as at
    // the start of the app.
    EXPECT_EQ(n->CurrentScene(), Ref_(kB));
    EXPECT_EQ(Take(), (std::vector<std::string>{"B will-in B (no transition)", "B did-in B Ready"}));
}

TEST_F(SceneNavigatorTest, ASceneThatReplacesTheCurrentOneOutsideTheNavigatorBecomesCurrentAndStaysShown) {
    auto n = StartInA();
    // A game's loader replaces its own scene with the engine's load, not through the navigator.
    SceneManager::LoadScene(kB.assetPath(), LoadSceneMode::Single);
    // Single mode removes A without telling the navigator, which has to see from B's registration
    // that its current scene is gone. If it took B for a background load, B would be hidden and
    // the screen left empty.
    Frames(1);
    EXPECT_EQ(n->CurrentScene(), Ref_(kB));
    EXPECT_EQ(NameOf(n->CurrentSceneController()), "B");
    EXPECT_TRUE(GameObject::Find("B"));
    EXPECT_EQ(Take(), (std::vector<std::string>{"B will-in B (no transition)", "B did-in B Ready"}));
    // B replaced by itself the same way is shown again.
    SceneManager::LoadScene(kB.assetPath(), LoadSceneMode::Single);
    Frames(1);
    // The scene reference is the same as before, but the controller is a new object. Comparing
    // references alone would not show that the old one was replaced.
    EXPECT_EQ(n->CurrentScene(), Ref_(kB));
    EXPECT_TRUE(GameObject::Find("B"));
    Take();
    // A scene loaded in the background while B is current still waits hidden.
    n->LoadScene(Ref_(kC));
    for (int i = 0; i < 5 && !n->SceneIsLoaded(Ref_(kC)); ++i) Frames(1);
    EXPECT_EQ(n->CurrentScene(), Ref_(kB));
    // Find sees active objects only, so a scene that is loaded but not found is a hidden one.
    EXPECT_FALSE(GameObject::Find("C"));
}

TEST_F(SceneNavigatorTest, ADelayableControllerNavigatesOnlyWhileTheNavigatorIsReady) {
    // The using-declaration in a struct makes the inherited function public. It is called below
    // without an object, as a static one.
    struct Navigating : DelayableSceneController {
        using DelayableSceneController::NavigateToScene;
    };
    auto n = StartInA();
    // True says that the navigator was Ready and was given the request, not that it accepted the
    // target. The last call of this test shows the difference: it returns true, and the navigator
    // stays Ready because B is already current.
    EXPECT_TRUE(Navigating::NavigateToScene(Ref_(kB), nullptr, nullptr, nullptr, true));
    EXPECT_TRUE(n->IsBusy());
    auto kept = MakeTransition("kept");
    EXPECT_FALSE(Navigating::NavigateToScene(Ref_(kC), kept, nullptr, nullptr, true));
    Frames(1);
    EXPECT_TRUE(kept) << "refused while Busy, the caller's transition is left alone";
    ASSERT_GT(FramesUntilReady(n), 0);
    // Ready again: true even when the navigator then refuses the current scene.
    EXPECT_TRUE(Navigating::NavigateToScene(Ref_(kB), nullptr, nullptr, nullptr, true));
    EXPECT_TRUE(n->IsReady());
}

TEST_F(SceneNavigatorTest, AfterQuitThereIsNoNavigator) {
    StartInA();
    Engine::Quit();
    // Once the app is quitting, Instance gives null instead of making a new navigator, so code
    // that runs during shutdown has to check the result.
    EXPECT_FALSE(SceneNavigator::Instance());
}

} // namespace
