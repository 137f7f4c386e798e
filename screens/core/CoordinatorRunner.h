// CoordinatorRunner: runs the flows of screens one task at a time, keeps at most one task
// waiting, and keeps the stack of open views. It is the only place where views are loaded,
// shown, hidden and destroyed, so every shell screen sees its hooks in the same order:
//
//   open:  LoadView, OnViewDidLoad, root Appear (the first view only), view activated and busy,
//          loader OnViewWillAppear (with the repaint), OnViewWillAppearAction, view Appear,
//          loader OnViewDidAppear, OnViewDidAppearAction
//   close: loader OnViewWillDisappear, OnViewWillDisappearAction, view Disappear, root
//          Disappear (the last view only), loader OnViewDidDisappear, OnViewDidDisappearAction,
//          view deactivated and destroyed, loader Destroy
//
// A third task while one runs and one waits is refused with an error. A view stays busy (its
// buttons and the back key ignored) from when it is shown until the runner stops. One request
// closes only the front view. A view whose template cannot be loaded is taken off the stack and
// forgotten again (with an error), so the stack only ever holds views that are there and later
// opens still work. All routines run on the shared CoroutineRunner, so they survive scene changes.
#pragma once

#include "screens/Export.h"

#include "screens/core/ICoordinatorRunner.h"

#include <vector>

namespace VumoStore {

class IRootViewController;

class SCREENS_API CoordinatorRunner : public ICoordinatorRunner,
                                      public std::enable_shared_from_this<CoordinatorRunner> {
public:
    // Starts the task loop on the shared CoroutineRunner; the root may be null.
    static std::shared_ptr<CoordinatorRunner> Create(engine::Ref<IRootViewController> rootViewController);
    ~CoordinatorRunner() override;

    engine::Event<>& OnStartedRunning() override { return m_OnStartedRunning; }
    engine::Event<>& OnStoppedRunning() override { return m_OnStoppedRunning; }
    ViewEvent& OnViewDidAppearAction() override { return m_OnViewDidAppearAction; }
    ViewEvent& OnViewWillAppearAction() override { return m_OnViewWillAppearAction; }
    ViewEvent& OnViewDidDisappearAction() override { return m_OnViewDidDisappearAction; }
    ViewEvent& OnViewWillDisappearAction() override { return m_OnViewWillDisappearAction; }

    bool IsBusyOrOpen() const override { return IsBusy() || IsOpen(); }
    bool IsBusy() const override { return m_IsBusy; }
    bool IsOpen() const override { return !m_ViewLoaders.empty(); }
    void RunNext(engine::Routine task) override;
    void RunNext(std::shared_ptr<Coordinator> coordinator) override;
    engine::Routine RunAsCoroutine(engine::Routine task) override;
    engine::Routine RunAsCoroutine(std::shared_ptr<Coordinator> coordinator) override;
    void OpenView(std::shared_ptr<IViewLoader> loader, bool animated, bool keepPrevious) override;
    engine::Routine OpenViewAsCoroutine(std::shared_ptr<IViewLoader> loader, bool animated, bool keepPrevious) override;
    void CloseIfNotBusy() override;
    void CloseIfNotBusy(bool animateLastView) override;
    void CloseIfNotBusy(engine::Action block, bool animateLastView) override;
    void OnEscapeButtonPressed() override;

    // The open views' loaders, front-most last.
    const std::vector<std::shared_ptr<IViewLoader>>& ViewLoaders() const { return m_ViewLoaders; }
    bool HasNextTask() const { return m_HasNextTask; }

    // Drops the open views' loaders and the queued steps (a reset between tests).
    void ReleaseForReset();

private:
    explicit CoordinatorRunner(engine::Ref<IRootViewController> rootViewController);

    static engine::Routine TaskLoop(std::weak_ptr<CoordinatorRunner> weak);
    static engine::Routine RunFlow(std::shared_ptr<Coordinator> coordinator);
    static engine::Routine Close(std::shared_ptr<CoordinatorRunner> self, bool animateLastView);
    static engine::Routine OpenViewStep(std::shared_ptr<CoordinatorRunner> self, std::shared_ptr<IViewLoader> loader,
                                        bool animated, bool keepPrevious, bool animateLastView);
    static engine::Routine CloseViewStep(std::shared_ptr<CoordinatorRunner> self, std::shared_ptr<IViewLoader> loader,
                                         bool closeAll, bool animated, bool animateLastView);
    static engine::Routine LoadAndOpenStep(std::shared_ptr<CoordinatorRunner> self, std::shared_ptr<IViewLoader> loader,
                                           bool animated);
    void StartRunning();
    void StopRunning();
    void SetTopViewBusy(bool busy);

    std::vector<std::shared_ptr<IViewLoader>> m_ViewLoaders;
    bool m_IsBusy = false;
    bool m_StartedRunning = false;
    engine::Ref<IRootViewController> m_RootViewController;
    engine::Event<> m_OnStartedRunning;
    engine::Event<> m_OnStoppedRunning;
    ViewEvent m_OnViewDidAppearAction;
    ViewEvent m_OnViewWillAppearAction;
    ViewEvent m_OnViewDidDisappearAction;
    ViewEvent m_OnViewWillDisappearAction;
    engine::Routine m_NextTask;
    engine::Routine m_CurrentTask;
    bool m_HasCurrentTask = false;
    bool m_HasNextTask = false;
    engine::Action m_InvokeActionAfterCurrentTask;
    engine::Coroutine m_Loop;
};

} // namespace VumoStore
