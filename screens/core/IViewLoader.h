// IViewLoader: one opening of one view: its template reference, where it is placed, the view
// once loaded, and the hooks the coordinator runner calls around showing and hiding it.
#pragma once

#include "screens/Export.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {
class Transform;
}
namespace VumoCore::Resources {
class ResourceReference;
}

namespace VumoStore {

class View;

class SCREENS_API IViewLoader {
public:
    virtual ~IViewLoader() = default;
    virtual engine::Ref<VumoCore::Resources::ResourceReference> Prefab() const = 0;
    virtual void SetPrefab(engine::Ref<VumoCore::Resources::ResourceReference> prefab) = 0;
    virtual engine::Ref<engine::Transform> Transform() const = 0;
    virtual engine::Ref<View> ViewBase() const = 0;
    virtual bool ViewInvalidated() const = 0;
    virtual bool IsBusy() const = 0;
    virtual void SetIsBusy(bool busy) = 0;
    virtual void InvalidateView() = 0;
    // The load; an invalid routine when the view exists already (the runner then waits a frame).
    virtual engine::Routine LoadView() = 0;
    virtual engine::Routine UnloadView() = 0;
    virtual void OnViewDidLoad() = 0;
    virtual void OnViewWillAppear(bool animated) = 0;
    virtual void OnViewDidAppear(bool animated) = 0;
    virtual void OnViewWillDisappear(bool animated) = 0;
    virtual void OnViewDidDisappear(bool animated) = 0;
    virtual void Destroy() = 0;
    // The view type's short name, for log lines.
    virtual std::string ViewTypeName() const = 0;
};

} // namespace VumoStore
