/*
 * Steps queued tasks from a single loop and changes the stack of open views inside routines.
 * RunNext fills a current and a waiting slot, and TaskLoop empties them; opening and closing are
 * themselves such tasks, and both go through OpenViewStep. The AsCoroutine variants bypass the
 * slots, so a flow that is already the current task can await them. The step routines are static
 * and take the runner as a shared pointer, which keeps it alive while they are suspended.
 */
#include "screens/core/CoordinatorRunner.h"

#include "screens/core/Coordinator.h"
#include "screens/core/CoroutineRunner.h"
#include "screens/core/IViewLoader.h"
#include "screens/core/RootViewController.h"
#include "screens/core/StoreContext.h"
#include "screens/core/View.h"

#include "engine/io/ProcessState.h"

#include <algorithm>

namespace VumoStore {

namespace {
// Starts the routine on the shared runner and waits for its end (at least one frame).
engine::Routine StartAndWait(engine::Routine routine) {
    auto runner = CoroutineRunner::Instance();
    // Without the shared runner the routine is dropped unrun and the waiting caller simply goes
    // on.
    if (!runner) co_return;
    auto handle = runner->StartCoroutine(std::move(routine));
    co_await handle;
}

// Every runner made, so that a reset can let go of what they still hold: an open view's loader
// and a queued step keep their flow, and a flow keeps its runner.
std::vector<std::weak_ptr<CoordinatorRunner>>& LiveRunners() {
    static auto* runners = new std::vector<std::weak_ptr<CoordinatorRunner>>();
    return *runners;
}

const bool kProcessStateReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Objects, "screens: coordinator runners", [] {
        // The list is emptied before anything is released, so code that a release sets off can
        // register a new runner without disturbing this loop.
        auto runners = std::move(LiveRunners());
        LiveRunners().clear();
        for (auto& weak : runners)
            if (auto runner = weak.lock()) runner->ReleaseForReset();
    });
} // namespace

// Everything is moved into locals and the members are cleared first. The old loaders, tasks and
// action are destroyed only on return, so a destructor that calls back into the runner finds no
// half-cleared stack or slots.
void CoordinatorRunner::ReleaseForReset() {
    auto loaders = std::move(m_ViewLoaders);
    m_ViewLoaders.clear();
    auto next = std::move(m_NextTask);
    auto current = std::move(m_CurrentTask);
    auto after = std::move(m_InvokeActionAfterCurrentTask);
    m_NextTask = {};
    m_CurrentTask = {};
    m_InvokeActionAfterCurrentTask = {};
    m_HasNextTask = false;
    m_HasCurrentTask = false;
}

std::shared_ptr<CoordinatorRunner> CoordinatorRunner::Create(engine::Ref<IRootViewController> rootViewController) {
    std::shared_ptr<CoordinatorRunner> runner(new CoordinatorRunner(std::move(rootViewController)));
    std::erase_if(LiveRunners(), [](const auto& weak) { return weak.expired(); });
    LiveRunners().push_back(runner);
    // The loop starts only after a shared pointer owns the runner, since it needs a weak one.
    // Without a host no loop starts, and queued tasks stay in their slots.
    if (auto host = CoroutineRunner::Instance()) runner->m_Loop = host->StartCoroutine(TaskLoop(runner));
    return runner;
}

CoordinatorRunner::CoordinatorRunner(engine::Ref<IRootViewController> rootViewController)
    : m_RootViewController(std::move(rootViewController)) {}

// The task loop holds the runner weakly and ends by itself once the runner is gone.
CoordinatorRunner::~CoordinatorRunner() = default;

engine::Routine CoordinatorRunner::TaskLoop(std::weak_ptr<CoordinatorRunner> weak) {
    for (;;) {
        // 1. Idle: wait for a task.
        for (;;) {
            auto self = weak.lock();
            if (!self) co_return;
            if (self->m_HasCurrentTask) break;
            // Let go before the wait: a strong pointer held across idle frames would keep the
            // runner alive forever.
            self.reset();
            co_await engine::NextFrame();
        }
        // 2. Run the current task, then the waiting one; when the queue drains the after-task
        // action runs, and work it queues continues here without a stop and a new start.
        for (;;) {
            auto self = weak.lock();
            if (!self) co_return;
            if (!self->m_HasCurrentTask) break;
            // m_HasCurrentTask stays true while the task runs, so a RunNext made from inside it
            // lands in the waiting slot. Here self is held across the wait, so the runner outlives
            // its task.
            engine::Routine task = std::move(self->m_CurrentTask);
            co_await std::move(task);
            self->m_CurrentTask = std::move(self->m_NextTask);
            self->m_HasCurrentTask = self->m_HasNextTask;
            self->m_HasNextTask = false;
            if (!self->m_HasCurrentTask) {
                // The action is copied and the member cleared before the call, so the action can
                // set a follow-up without losing it. Busy is already false by then, and a task the
                // action queues sets it again.
                engine::Action action = self->m_InvokeActionAfterCurrentTask;
                self->m_IsBusy = false;
                if (action) {
                    self->m_InvokeActionAfterCurrentTask = nullptr;
                    action();
                }
            }
        }
        // 3. Stop, and wait a frame before looking again.
        if (auto self = weak.lock()) self->StopRunning();
        co_await engine::NextFrame();
    }
}

// With nothing running, three calls in a row with A, B and C make A current, B waiting, and drop C
// unrun with an error.
void CoordinatorRunner::RunNext(engine::Routine task) {
    if (m_HasNextTask) {
        StoreContext::LogError("[CoordinatorRunner] Cannot run coordinator/coroutine. A task is already pending.");
        return;
    }
    if (!m_HasCurrentTask) {
        m_CurrentTask = std::move(task);
        m_HasCurrentTask = true;
        // Busy holds from this call on, even though the loop picks the task up later. The slot is
        // filled before StartRunning raises its event, so a handler that queues more gets the
        // waiting slot.
        m_IsBusy = true;
        StartRunning();
    } else {
        m_NextTask = std::move(task);
        m_HasNextTask = true;
    }
}

engine::Routine CoordinatorRunner::RunFlow(std::shared_ptr<Coordinator> coordinator) {
    // The flow lives as long as its body runs.
    if (coordinator) co_await std::move(coordinator->Coroutine());
}

void CoordinatorRunner::RunNext(std::shared_ptr<Coordinator> coordinator) { RunNext(RunFlow(std::move(coordinator))); }

engine::Routine CoordinatorRunner::RunAsCoroutine(engine::Routine task) { return StartAndWait(std::move(task)); }

engine::Routine CoordinatorRunner::RunAsCoroutine(std::shared_ptr<Coordinator> coordinator) {
    return StartAndWait(RunFlow(std::move(coordinator)));
}

void CoordinatorRunner::OpenView(std::shared_ptr<IViewLoader> loader, bool animated, bool keepPrevious) {
    // This queues the open, so a view requested from inside a running flow appears only after that
    // flow ends. A flow that needs it sooner awaits OpenViewAsCoroutine.
    RunNext(OpenViewAsCoroutine(std::move(loader), animated, keepPrevious));
}

engine::Routine CoordinatorRunner::OpenViewAsCoroutine(std::shared_ptr<IViewLoader> loader, bool animated,
                                                       bool keepPrevious) {
    // shared_from_this needs the shared ownership that Create sets up.
    return StartAndWait(OpenViewStep(shared_from_this(), std::move(loader), animated, keepPrevious, false));
}

engine::Routine CoordinatorRunner::Close(std::shared_ptr<CoordinatorRunner> self, bool animateLastView) {
    // A null loader means close the front view. If others remain below, it leaves animated; the
    // last one follows animateLastView.
    co_await OpenViewStep(self, nullptr, true, false, animateLastView);
}

// Despite the name, a running task does not stop the request: the close waits behind it, and is
// refused only when the waiting slot is taken.
void CoordinatorRunner::CloseIfNotBusy() { RunNext(Close(shared_from_this(), false)); }

void CoordinatorRunner::CloseIfNotBusy(bool animateLastView) { RunNext(Close(shared_from_this(), animateLastView)); }

void CoordinatorRunner::CloseIfNotBusy(engine::Action block, bool animateLastView) {
    // The block belongs to the draining of the queue, not to this close, and replaces any earlier
    // one. With flow A running, it runs after both A and the close.
    m_InvokeActionAfterCurrentTask = std::move(block);
    RunNext(Close(shared_from_this(), animateLastView));
}

void CoordinatorRunner::OnEscapeButtonPressed() {
    if (m_ViewLoaders.empty()) return;
    if (auto view = m_ViewLoaders.back()->ViewBase()) view->OnEscapeButtonPressed();
}

void CoordinatorRunner::SetTopViewBusy(bool busy) {
    if (m_ViewLoaders.empty()) return;
    if (auto view = m_ViewLoaders.back()->ViewBase()) view->IsBusy = busy;
}

void CoordinatorRunner::StartRunning() {
    if (m_StartedRunning) return;
    m_StartedRunning = true;
    SetTopViewBusy(true);
    // Raised only when no view is open, and StopRunning mirrors this. Opening the first view
    // raises the start but no stop, as a view is then open; closing the last raises only the stop.
    // The pair thus brackets the whole time views are up.
    if (!IsOpen()) m_OnStartedRunning.Invoke();
}

void CoordinatorRunner::StopRunning() {
    if (!m_StartedRunning) return;
    m_StartedRunning = false;
    // This frees whichever view is in front now, which may differ from the one marked at the
    // start. A view left underneath stays busy until it is the front one at the end of a run.
    SetTopViewBusy(false);
    if (!IsOpen()) m_OnStoppedRunning.Invoke();
}

engine::Routine CoordinatorRunner::OpenViewStep(std::shared_ptr<CoordinatorRunner> self,
                                                std::shared_ptr<IViewLoader> loader, bool animated, bool keepPrevious,
                                                bool animateLastView) {
    // A null loader closes the front view, a loader without keepPrevious replaces it, and one with
    // keepPrevious goes on top. With [A, B] and a replacing C, B is closed and the stack ends as
    // [A, C].
    if (!self->m_ViewLoaders.empty() && (!loader || !keepPrevious)) {
        auto popped = self->m_ViewLoaders.back();
        self->m_ViewLoaders.pop_back();
        // False for a replacement even when the stack is empty for the moment, so the root stays
        // up between the two views.
        bool closeAll = self->m_ViewLoaders.empty() && !loader;
        co_await CloseViewStep(self, popped, closeAll, animated, animateLastView);
        // The view below is the front one again: its own way out comes back, the dim goes under it.
        if (!loader && !self->m_ViewLoaders.empty())
            if (auto front = self->m_ViewLoaders.back()->ViewBase()) {
                front->SetCovered(false);
                if (self->m_RootViewController) self->m_RootViewController->PlaceBackdropUnder(front);
            }
    }
    if (!loader) co_return;
    // Pushed before loading, so IsOpen is already true while the view loads.
    self->m_ViewLoaders.push_back(loader);
    co_await LoadAndOpenStep(self, loader, animated);
}

engine::Routine CoordinatorRunner::CloseViewStep(std::shared_ptr<CoordinatorRunner> self,
                                                 std::shared_ptr<IViewLoader> loader, bool closeAll, bool animated,
                                                 bool animateLastView) {
    if (!loader) co_return;
    // Held here because the did-disappear hooks and the destruction below still need the view
    // after it is hidden.
    engine::Ref<View> view = loader->ViewBase();
    loader->OnViewWillDisappear(animated);
    if (view) self->m_OnViewWillDisappearAction.Invoke(view);
    if (closeAll) {
        if (view) co_await view->Disappear(animateLastView);
        if (self->m_RootViewController) co_await self->m_RootViewController->Disappear(false);
    } else if (view) {
        co_await view->Disappear(animated);
    }
    loader->OnViewDidDisappear(animated);
    if (view) self->m_OnViewDidDisappearAction.Invoke(view);
    if (view) {
        view->gameObject()->SetActive(false);
        engine::Object::Destroy(view->gameObject());
    }
    loader->Destroy();
}

engine::Routine CoordinatorRunner::LoadAndOpenStep(std::shared_ptr<CoordinatorRunner> self,
                                                   std::shared_ptr<IViewLoader> loader, bool animated) {
    if (!loader) co_return;
    engine::Routine load = loader->LoadView();
    if (load.IsValid()) co_await std::move(load);
    else co_await engine::NextFrame();
    loader->OnViewDidLoad();
    engine::Ref<View> view = loader->ViewBase();
    if (!view) {
        StoreContext::LogError("View is null for ViewLoader<" + loader->ViewTypeName() + ">");
        // A loader without a view leaves the stack at once: the stack holds only views that are
        // there, so IsOpen tells the truth and later opens are not refused for a ghost.
        auto& stack = self->m_ViewLoaders;
        // Removed by identity and not from the back, because frames have passed during the load
        // and the stack may have changed.
        stack.erase(std::remove(stack.begin(), stack.end(), loader), stack.end());
        loader->Destroy();
        // When the failed view was to replace the only open one, the root was left up for it and
        // has to be hidden here.
        if (stack.empty() && self->m_RootViewController) co_await self->m_RootViewController->Disappear(false);
        co_return;
    }
    // A view opened over another covers it, and the dim lies between them.
    if (self->m_ViewLoaders.size() >= 2)
        if (auto below = self->m_ViewLoaders[self->m_ViewLoaders.size() - 2]->ViewBase()) below->SetCovered(true);
    if (self->m_RootViewController) {
        co_await self->m_RootViewController->Appear(animated, view->IsFullscreen());
        self->m_RootViewController->PlaceBackdropUnder(view);
    }
    view->gameObject()->SetActive(true);
    // StopRunning lifts this from the front view once the queue has drained, so input stays off
    // during the appearance and any tasks that follow.
    view->IsBusy = true;
    loader->OnViewWillAppear(animated);
    self->m_OnViewWillAppearAction.Invoke(view);
    co_await view->Appear(animated);
    loader->OnViewDidAppear(animated);
    self->m_OnViewDidAppearAction.Invoke(view);
}

} // namespace VumoStore
