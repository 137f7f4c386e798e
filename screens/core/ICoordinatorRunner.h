// ICoordinatorRunner: the service that runs one flow task at a time (keeping at most one
// waiting) and keeps the stack of open views. CoordinatorRunner.h states its orderings.
#pragma once

#include "screens/Export.h"

#include "screens/core/IEscapeButtonListener.h"

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>

namespace VumoStore {

class Coordinator;
class IViewLoader;
class View;

class SCREENS_API ICoordinatorRunner : public IEscapeButtonListener {
public:
    using ViewEvent = engine::Event<const engine::Ref<View>&>;

    // Raised when work starts, respectively stops, while no view is open.
    virtual engine::Event<>& OnStartedRunning() = 0;
    virtual engine::Event<>& OnStoppedRunning() = 0;
    virtual ViewEvent& OnViewDidAppearAction() = 0;
    virtual ViewEvent& OnViewWillAppearAction() = 0;
    virtual ViewEvent& OnViewDidDisappearAction() = 0;
    virtual ViewEvent& OnViewWillDisappearAction() = 0;

    virtual bool IsBusyOrOpen() const = 0;
    virtual bool IsBusy() const = 0;
    virtual bool IsOpen() const = 0;
    virtual void RunNext(engine::Routine task) = 0;
    virtual void RunNext(std::shared_ptr<Coordinator> coordinator) = 0;
    virtual engine::Routine RunAsCoroutine(engine::Routine task) = 0;
    virtual engine::Routine RunAsCoroutine(std::shared_ptr<Coordinator> coordinator) = 0;
    virtual void OpenView(std::shared_ptr<IViewLoader> loader, bool animated, bool keepPrevious) = 0;
    virtual engine::Routine OpenViewAsCoroutine(std::shared_ptr<IViewLoader> loader, bool animated,
                                                bool keepPrevious) = 0;
    virtual void CloseIfNotBusy() = 0;
    virtual void CloseIfNotBusy(bool animateLastView) = 0;
    virtual void CloseIfNotBusy(engine::Action block, bool animateLastView) = 0;
};

} // namespace VumoStore
