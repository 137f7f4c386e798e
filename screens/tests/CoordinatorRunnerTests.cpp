// The coordinator runner: one task running and at most one waiting, the view stack, the fixed
// order of the open and close hooks, the after-task action, busy views, the back key, and a view
// whose template cannot be loaded (taken off the stack, so later opens still work).
#include "screens/core/Coordinator.h"
#include "screens/core/CoordinatorRunner.h"
#include "screens/core/CoroutineRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/RootViewController.h"
#include "screens/views/ActivityIndicator.h"
#include "screens/views/ErrorViews.h"

#include "ScreensTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace VumoStore;

namespace {

// Collects the lines that the fakes and the runner's events write, in call order, so that a test
// can compare a whole sequence at once. The fakes below take the places of the view, the loader,
// the root and the flow; requests go in through the runner, and nothing is compared until enough
// frames have been pumped for the queued work to finish. The template tests at the end leave this
// log aside and check real views instead. The pointer is null unless the recording fixture is set
// up, and Log then does nothing.
std::vector<std::string>* g_Log = nullptr;
// A view may be destroyed after TearDown has cleared the pointer, and its OnDestroy still calls
// this; the null check drops such lines.
void Log(const std::string& line) {
    if (g_Log) g_Log->push_back(line);
}

// A view made in code whose appear and disappear take a frame and say so.
class RecordingView : public View {
public:
    // The line is built here, when the runner calls, and handed to Step as finished text, so the
    // routine never needs the view again after its wait.
    engine::Routine Appear(bool animated) override { return Step(gameObject()->name() + " Appear"); }
    engine::Routine Disappear(bool animated) override { return Step(gameObject()->name() + " Disappear"); }
    // The name is read before the base call, while the object is surely still there. This override
    // replaces the base one, so it has to pass the call on.
    void OnDestroy() override {
        Log(gameObject()->name() + " destroyed");
        View::OnDestroy();
    }

private:
    // Takes the string by value because a coroutine copies its parameters into its own frame. With
    // a reference, the text would dangle as soon as the caller's temporary was gone. The wait
    // makes the view's transitions end a frame after they start, so the runner has something real
    // to await.
    static engine::Routine Step(std::string line) {
        Log(line);
        co_await engine::NextFrame();
    }
};

// A loader that makes its RecordingView in code and logs every hook the runner calls.
class RecordingLoader : public IViewLoader {
public:
    // With fails set, the load runs to its end but leaves ViewBase null, which is how the runner
    // meets a template that yields no view.
    explicit RecordingLoader(std::string name, bool fails = false) : m_Name(std::move(name)), m_Fails(fails) {}
    engine::Ref<VumoCore::Resources::ResourceReference> Prefab() const override { return nullptr; }
    void SetPrefab(engine::Ref<VumoCore::Resources::ResourceReference>) override {}
    engine::Ref<engine::Transform> Transform() const override { return nullptr; }
    engine::Ref<View> ViewBase() const override { return m_View; }
    bool ViewInvalidated() const override { return false; }
    // A constant answer, as is ViewInvalidated: the busy state that the tests look at is the
    // IsBusy field of the view, not the loader's.
    bool IsBusy() const override { return false; }
    void SetIsBusy(bool) override {}
    void InvalidateView() override {}
    engine::Routine LoadView() override { return Load(this); }
    engine::Routine UnloadView() override { return {}; }
    void OnViewDidLoad() override { Log(m_Name + " loader DidLoad"); }
    void OnViewWillAppear(bool) override { Log(m_Name + " loader WillAppear"); }
    void OnViewDidAppear(bool) override { Log(m_Name + " loader DidAppear"); }
    void OnViewWillDisappear(bool) override { Log(m_Name + " loader WillDisappear"); }
    void OnViewDidDisappear(bool) override { Log(m_Name + " loader DidDisappear"); }
    // Logs and leaves the object alone. The "destroyed" line comes from the view's own OnDestroy,
    // so the two lines together show both that the loader was told and that the object really
    // went.
    void Destroy() override { Log(m_Name + " loader Destroy"); }
    std::string ViewTypeName() const override { return "RecordingView"; }
    engine::Ref<RecordingView> view() const { return m_View; }

private:
    // Works through the loader pointer after a frame has passed, so the loader must still exist
    // when the routine resumes.
    static engine::Routine Load(RecordingLoader* self) {
        Log(self->m_Name + " LoadView");
        co_await engine::NextFrame();
        // Leaves before m_View is set but after the load was logged and a frame was spent, so the
        // failure looks like a load that ended normally without a result.
        if (self->m_Fails) co_return;
        auto go = engine::GameObject::Create(self->m_Name);
        self->m_View = go->AddComponent<RecordingView>();
        // The view starts out inactive, so the later check that it is active proves that the
        // opening switched it on.
        go->SetActive(false);
    }
    std::string m_Name;
    bool m_Fails;
    engine::Ref<RecordingView> m_View;
};

// Has neither a root object nor a canvas, so with this root the runner has to work on the log
// lines and hooks alone.
class RecordingRoot : public IRootViewController {
public:
    engine::Event<bool>& OnApplicationPauseAction() override { return m_Pause; }
    // The back key test calls the runner's handler directly and does not raise this event.
    engine::Event<>& OnBackButtonPressedAction() override { return m_Back; }
    engine::Ref<engine::GameObject> RootObject() const override { return nullptr; }
    engine::Ref<engine::Transform> CanvasRoot() const override { return nullptr; }
    // Ends without waiting a frame. The suffix records the flag, so an animated opening reads
    // "root Appear animated" while a close asked for with false reads plain "root Disappear".
    engine::Routine Appear(bool animated, bool showBackground) override {
        Log(std::string("root Appear") + (animated ? " animated" : ""));
        co_return;
    }
    engine::Routine Disappear(bool animated) override {
        Log(std::string("root Disappear") + (animated ? " animated" : ""));
        co_return;
    }

private:
    engine::Event<bool> m_Pause;
    engine::Event<> m_Back;
};

// A flow whose body runs the given steps.
class ScriptedFlow : public Coordinator {
public:
    // May be left empty. It runs inside RunImpl, so whatever it asks of the runner arrives while
    // the flow is still the running task, and only the one waiting place is free.
    std::function<void(ScriptedFlow&)> Body;
    using Coordinator::CoordinatorRunner;

protected:
    engine::Routine RunImpl() override {
        Log("flow body");
        if (Body) Body(*this);
        co_return;
    }
};

// Ties the runner's events to the same log as the fakes, so that all the lines interleave as they
// are called. For a view named a, "a loader WillAppear" is the loader's hook, "a WillAppear" is
// the runner's event and "a Appear" is the view's own routine; the expected lists depend on
// telling these apart.
class CoordinatorRunnerTest : public screens_test::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // Set before the runner exists, since its handlers write through this pointer.
        g_Log = &log;
        root = engine::MakeRef<RecordingRoot>();
        runner = CoordinatorRunner::Create(root);
        runner->OnStartedRunning().Add([] { Log("started"); });
        runner->OnStoppedRunning().Add([] { Log("stopped"); });
        runner->OnViewWillAppearAction().Add(
            [](const engine::Ref<View>& v) { Log(v->gameObject()->name() + " WillAppear"); });
        runner->OnViewDidAppearAction().Add(
            [](const engine::Ref<View>& v) { Log(v->gameObject()->name() + " DidAppear"); });
        runner->OnViewWillDisappearAction().Add(
            [](const engine::Ref<View>& v) { Log(v->gameObject()->name() + " WillDisappear"); });
        runner->OnViewDidDisappearAction().Add(
            [](const engine::Ref<View>& v) { Log(v->gameObject()->name() + " DidDisappear"); });
    }
    void TearDown() override {
        // Cleared first, so that views destroyed during or after the base teardown do not add
        // lines to a vector that goes away with the fixture.
        g_Log = nullptr;
        ScreensFixture::TearDown();
    }
    // A fixed number of frames rather than a condition. The longest scripted task waits two
    // frames, so twenty leave ample room; a much longer task would need a higher count.
    void Settle(int frames = 20) { Frames(frames); }
    // Opens with animation and returns once things have settled, so that callers can use the
    // loader's view at once. The lines of the opening stay in the log, and a test interested in a
    // later step clears them first.
    std::shared_ptr<RecordingLoader> Open(const std::string& name, bool keepPrevious = false) {
        auto loader = std::make_shared<RecordingLoader>(name);
        runner->OpenView(loader, true, keepPrevious);
        Settle();
        return loader;
    }
    // The name is read again after the waits, so it is taken by value into the coroutine's frame.
    // With frames at 0 the loop is skipped and both lines come in one step.
    static engine::Routine Task(std::string name, int frames) {
        Log(name + " begins");
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
        Log(name + " ends");
    }

    std::vector<std::string> log;
    engine::Ref<RecordingRoot> root;
    std::shared_ptr<CoordinatorRunner> runner;
};

// The first task takes the running place and the second the waiting one, so the third finds both
// taken: it gets one error and never begins. Two tasks run, yet "started" and "stopped" come once
// each, because the runner does not go idle between them.
TEST_F(CoordinatorRunnerTest, OneTaskRunsOneWaitsAndAThirdIsRefused) {
    runner->RunNext(Task("first", 2));
    runner->RunNext(Task("second", 1));
    runner->RunNext(Task("third", 1));
    EXPECT_EQ(CountLogs(engine::LogType::Error,
                        "[CoordinatorRunner] Cannot run coordinator/coroutine. A task is already pending."),
              1);
    // Checked before any frame has passed. RunNext has already raised the started event and made
    // the runner busy, while the task bodies wait for the frames that Settle pumps.
    EXPECT_TRUE(runner->IsBusy());
    EXPECT_EQ(log, (std::vector<std::string>{"started"})) << "no task step inside RunNext";
    Settle();
    EXPECT_EQ(log, (std::vector<std::string>{"started", "first begins", "first ends", "second begins", "second ends",
                                             "stopped"}));
    EXPECT_FALSE(runner->IsBusyOrOpen());
}

// The order is load, root, the "will" hooks, the view's own routine and then the "did" hooks. At
// each of these points the loader hears before the runner's listeners do, so a change in the
// runner that swaps the pair breaks this list.
TEST_F(CoordinatorRunnerTest, OpeningAViewCallsItsHooksInTheFixedOrder) {
    auto a = Open("a");
    EXPECT_EQ(log, (std::vector<std::string>{"started", "a LoadView", "a loader DidLoad", "root Appear animated",
                                             "a loader WillAppear", "a WillAppear", "a Appear", "a loader DidAppear",
                                             "a DidAppear"}))
        << "no stop: a view is open";
    ASSERT_TRUE(a->view());
    EXPECT_TRUE(a->view()->gameObject()->activeSelf());
    EXPECT_FALSE(a->view()->IsBusy) << "not busy once the runner stopped";
    EXPECT_TRUE(runner->IsOpen());
    EXPECT_FALSE(runner->IsBusy());
}

// The root disappears after the view has, and before the "did" hooks. The block comes after the
// loader's Destroy but before the stopped event, so it still runs while the runner counts as
// started.
TEST_F(CoordinatorRunnerTest, ClosingTheLastViewRunsTheBlockAfterItAndThenStops) {
    auto a = Open("a");
    log.clear();
    runner->CloseIfNotBusy([] { Log("block"); }, false);
    Settle();
    EXPECT_EQ(log, (std::vector<std::string>{"a loader WillDisappear", "a WillDisappear", "a Disappear",
                                             "root Disappear", "a loader DidDisappear", "a DidDisappear",
                                             "a loader Destroy", "block", "stopped", "a destroyed"}))
        << "the object goes at the end of the frame, as every destroyed object does";
    EXPECT_FALSE(runner->IsBusyOrOpen());
}

// A block belongs to the draining of the queue, not to the close it came with. Here "first" is
// running and "second" waiting, so the close is refused, yet its block runs after "second ends".
// Code in such a block cannot take it for granted that a view was closed.
TEST_F(CoordinatorRunnerTest, ARefusedCloseStillLeavesItsBlockForWhenTheQueueDrains) {
    auto a = Open("a");
    log.clear();
    runner->RunNext(Task("first", 2));
    runner->RunNext(Task("second", 1));
    runner->CloseIfNotBusy([] { Log("block"); }, false); // a third request: refused, its block kept
    EXPECT_EQ(CountLogs(engine::LogType::Error, "A task is already pending."), 1);
    Settle();
    EXPECT_EQ(log, (std::vector<std::string>{"first begins", "first ends", "second begins", "second ends", "block"}))
        << "the close itself never ran, and a view stays open, so nothing reports a stop";
    EXPECT_TRUE(runner->IsOpen());
    EXPECT_FALSE(a->view()->IsBusy) << "busy while the tasks ran, free again after";
}

// The second open keeps the first view, so the stack holds a and b. The close removes b and its
// object and leaves one loader; a becomes the front view again and is free to use.
TEST_F(CoordinatorRunnerTest, OneCloseTakesOnlyTheFrontView) {
    auto a = Open("a");
    auto b = Open("b", true);
    EXPECT_TRUE(a->view()->gameObject()->activeSelf()) << "kept under the new view";
    log.clear();
    runner->CloseIfNotBusy();
    Settle();
    EXPECT_EQ(std::count(log.begin(), log.end(), "root Disappear"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "stopped"), 0) << "a view is still open";
    EXPECT_EQ(std::count(log.begin(), log.end(), "b destroyed"), 1);
    EXPECT_EQ(runner->ViewLoaders().size(), 1u);
    EXPECT_FALSE(a->view()->IsBusy);
}

// The front view is closed completely before the new one starts to load, and the stack still holds
// one loader at the end. The root stays up through the exchange.
TEST_F(CoordinatorRunnerTest, OpeningWithoutKeepingReplacesTheFrontViewOnly) {
    auto a = Open("a");
    log.clear();
    auto b = Open("b", false);
    // Gives the place of the first matching line, or the log's size if there is none. A missing "a
    // loader Destroy" therefore cannot come out smaller than the place of the load, and the
    // comparison fails.
    auto at = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
    EXPECT_LT(at("a loader Destroy"), at("b LoadView"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "root Disappear"), 0) << "a was not the last view";
    EXPECT_EQ(runner->ViewLoaders().size(), 1u);
    EXPECT_EQ(runner->ViewLoaders().back(), b);
}

// The flow holds the running place during its body, so the first open takes the waiting place and
// the second is refused, although neither has begun to load.
TEST_F(CoordinatorRunnerTest, AFlowQueuesOneFollowUpAndASecondIsRefused) {
    auto flow = std::make_shared<ScriptedFlow>();
    auto first = std::make_shared<RecordingLoader>("first");
    auto second = std::make_shared<RecordingLoader>("second");
    flow->Body = [&](ScriptedFlow& f) {
        runner->OpenView(first, true, false);
        runner->OpenView(second, true, false);
    };
    runner->RunNext(flow);
    Settle();
    EXPECT_EQ(CountLogs(engine::LogType::Error, "A task is already pending."), 1);
    // Entry 0 is "started", so the body is entry 1 and the queued open follows directly as entry
    // 2, with no stop in between.
    EXPECT_EQ(log[1], "flow body");
    EXPECT_EQ(log[2], "first LoadView");
    EXPECT_EQ(std::count(log.begin(), log.end(), "second LoadView"), 0);
}

// A running task can await another routine in place. The nested one takes no place in the queue,
// and the runner reports one start and one stop for the outer task alone.
TEST_F(CoordinatorRunnerTest, ANestedRoutineTouchesNeitherTheQueueNorTheStack) {
    // Both flags start at the opposite of what is expected, so the test also fails if the routine
    // never gets as far as setting them.
    bool busyInside = false, pendingInside = true;
    // A coroutine lambda keeps its captures in the lambda object, not in the coroutine's frame. It
    // must therefore stay a named local that outlives Settle; calling a temporary would leave the
    // routine with dangling captures.
    auto outer = [&]() -> engine::Routine {
        co_await runner->RunAsCoroutine(Task("nested", 2));
        busyInside = runner->IsBusy();
        pendingInside = runner->HasNextTask();
    };
    runner->RunNext(outer());
    Settle();
    EXPECT_EQ(log, (std::vector<std::string>{"started", "nested begins", "nested ends", "stopped"}));
    EXPECT_TRUE(busyInside);
    EXPECT_FALSE(pendingInside);
    EXPECT_FALSE(runner->IsOpen());
}

TEST_F(CoordinatorRunnerTest, TheBackKeyReachesOnlyAFrontViewThatIsNotBusy) {
    runner->OnEscapeButtonPressed(); // nothing open: nothing happens
    auto a = Open("a");
    int backs = 0;
    a->view()->BackAction = [&] { ++backs; };
    runner->OnEscapeButtonPressed();
    EXPECT_EQ(backs, 1);
    // Set by hand while the runner itself is idle, so it is the view's own flag that stops the
    // second press, and the count stays at 1.
    a->view()->IsBusy = true;
    runner->OnEscapeButtonPressed();
    EXPECT_EQ(backs, 1);
}

// The load ends without a view. The runner logs the error with the loader's type name, calls
// Destroy once and still reports the stop, so the open that follows starts from an empty stack.
TEST_F(CoordinatorRunnerTest, AViewThatDoesNotLoadLeavesTheStackAndLaterOpensWork) {
    runner->OpenView(std::make_shared<RecordingLoader>("broken", true), true, false);
    Settle();
    EXPECT_EQ(CountLogs(engine::LogType::Error, "View is null for ViewLoader<RecordingView>"), 1);
    EXPECT_FALSE(runner->IsBusyOrOpen()) << "nothing is open, so nothing refuses the next flow";
    EXPECT_EQ(std::count(log.begin(), log.end(), "broken loader Destroy"), 1);
    EXPECT_EQ(log.back(), "stopped");
    auto a = Open("a");
    EXPECT_TRUE(a->view());
    EXPECT_TRUE(runner->IsOpen());
}

// The same with the real root and real templates: a view loaded by GUID opens under the canvas
// root with the backdrop, and a loader whose template is not a view does not stay behind.
class CoordinatorRunnerTemplateTest : public screens_test::ScreensFixture {};

// The failing and the working open share one runner and one root, so anything the failure left
// behind would show in the second half.
TEST_F(CoordinatorRunnerTemplateTest, RealTemplatesOpenAndABrokenOneIsForgotten) {
    auto rootView = RootViewController::CreateInstance();
    ASSERT_TRUE(rootView);
    auto runner = CoordinatorRunner::Create(rootView);
    StoreFactory factory(rootView->CanvasRoot());
    // The GUID is read from a loader that is never opened. It belongs to the template of another
    // view type, so the loader below loads a template that lacks the view it asks for.
    auto plainGuid = factory.CreateViewLoader<ActivityIndicatorView>()->Prefab()->Guid();

    runner->OpenView(factory.CreateViewLoader<ActivityIndicatorConnectingView>(plainGuid), true, false);
    // Loading real templates takes no fixed number of frames, so this waits for a condition, with
    // five seconds as the limit. The runner is busy from the moment of the request, so the wait
    // cannot end before the open has begun.
    ASSERT_TRUE(FramesUntil([&] { return !runner->IsBusy(); }, 5.0));
    EXPECT_EQ(CountLogs(engine::LogType::Error, "View is null for ViewLoader<ActivityIndicatorConnectingView>"), 1);
    EXPECT_FALSE(runner->IsOpen());
    // A backdrop left on after the failure would dim the screen with nothing in front of it.
    EXPECT_FALSE(rootView->Background()->gameObject()->activeSelf());

    auto loader = factory.CreateViewLoader<ActivityIndicatorConnectingView>();
    runner->OpenView(loader, true, false);
    ASSERT_TRUE(FramesUntil([&] { return !runner->IsBusy(); }, 5.0));
    ASSERT_TRUE(loader->View());
    EXPECT_TRUE(loader->View()->gameObject()->activeInHierarchy());
    EXPECT_EQ(loader->View()->transform()->parent(), rootView->CanvasRoot());
    EXPECT_TRUE(rootView->Background()->gameObject()->activeSelf());
    EXPECT_EQ(loader->View()->TitleText()->text(), "Connecting");

    runner->CloseIfNotBusy();
    ASSERT_TRUE(FramesUntil([&] { return !runner->IsBusyOrOpen(); }, 5.0));
    // A destroyed object goes at the end of the frame, so one more frame passes before the view is
    // tested.
    Frames(1);
    EXPECT_FALSE(loader->View()) << "destroyed with its close";
    EXPECT_FALSE(rootView->Background()->gameObject()->activeSelf());
}

// A card opened over another: the dim lies between them and only the front card offers a way out
// (its close button); once it has closed, the card below is the front one with its own again.
TEST_F(CoordinatorRunnerTemplateTest, AStackedCardDimsTheOneBelowAndOnlyTheFrontCardHasACloseButton) {
    auto rootView = RootViewController::CreateInstance();
    ASSERT_TRUE(rootView);
    auto runner = CoordinatorRunner::Create(rootView);
    StoreFactory factory(rootView->CanvasRoot());
    auto below = factory.CreateViewLoader<ErrorGenericView>();
    auto front = factory.CreateViewLoader<ErrorNoInternetView>();
    // Needs a loaded view, as it uses the view without a check; the tests assert that first. The
    // button counts as shown only if it and all its parents are active.
    const auto closeShown = [](const auto& l) {
        return l->View()->CloseButton() && l->View()->CloseButton()->gameObject()->activeInHierarchy();
    };
    runner->OpenView(below, true, false);
    ASSERT_TRUE(FramesUntil([&] { return !runner->IsBusy(); }, 5.0));
    ASSERT_TRUE(below->View());
    ASSERT_TRUE(closeShown(below)) << "alone, the card closes";
    auto backdrop = rootView->Background()->transform();
    // Siblings with a higher index are drawn later and so lie on top. The numbers can be compared
    // only among children of one parent, which is why the backdrop's parent is checked before the
    // order.
    const auto index = [](const engine::Ref<engine::Transform>& t) { return t->GetSiblingIndex(); };

    // The last argument keeps the lower card open; with false it would be closed before the front
    // one loads.
    runner->OpenView(front, true, true);
    ASSERT_TRUE(FramesUntil([&] { return !runner->IsBusy(); }, 5.0));
    ASSERT_TRUE(front->View());
    EXPECT_TRUE(below->View()->gameObject()->activeInHierarchy()) << "still there underneath";
    EXPECT_TRUE(below->View()->IsCovered());
    EXPECT_FALSE(closeShown(below)) << "one close button: the front card's";
    ASSERT_TRUE(front->View()->CloseButton());
    EXPECT_TRUE(front->View()->CloseButton()->gameObject()->activeInHierarchy());
    EXPECT_EQ(backdrop->parent(), rootView->CanvasRoot());
    EXPECT_LT(index(below->View()->transform()), index(backdrop)) << "the dim over the card below";
    EXPECT_LT(index(backdrop), index(front->View()->transform())) << "and under the front card";
    EXPECT_TRUE(rootView->Background()->gameObject()->activeInHierarchy());

    runner->CloseIfNotBusy();
    // Waits only for the runner to be idle, since one card stays open. The last wait of the test
    // also needs the stack to be empty.
    ASSERT_TRUE(FramesUntil([&] { return !runner->IsBusy(); }, 5.0));
    EXPECT_FALSE(below->View()->IsCovered());
    EXPECT_TRUE(closeShown(below)) << "the front card again, with its way out";
    // The backdrop has moved back behind the remaining card; left where it was, it would lie over
    // the card that is now in front.
    EXPECT_LT(index(backdrop), index(below->View()->transform()));
    runner->CloseIfNotBusy();
    ASSERT_TRUE(FramesUntil([&] { return !runner->IsBusyOrOpen(); }, 5.0));
}

} // namespace
