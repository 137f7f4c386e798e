// VumoStoreBindings: the two hooks through which the parents area plugs into the screen layer
// without the layer depending on it. The parents area installs the creator of its flow at load
// time, and its flow says while it runs.
#pragma once

#include "screens/Export.h"

#include "engine/core/Delegate.h"

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace VumoStore {

class Coordinator;
class IStoreFactory;

class SCREENS_API VumoStoreBindings {
public:
    using CreateParentsAreaCoordinator = std::function<std::shared_ptr<Coordinator>(
        IStoreFactory& factory, const std::string& context, engine::Action closeAction,
        engine::Action closeAndContinueAction, engine::Action signOutAction,
        engine::ActionT<const std::any&> navigateToContentAction, const std::string& deepLinkIdentifiers)>;

    // True while the parents-area flow runs; written by that flow.
    static bool& IsParentsAreaRunning();
    // None until the parents area installs it.
    static CreateParentsAreaCoordinator& CreateParentsAreaCoordinatorFunc();
};

} // namespace VumoStore
