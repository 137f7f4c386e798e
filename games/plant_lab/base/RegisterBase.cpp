// Registration of the plant lab's base floor.
#include "games/plant_lab/base/RegisterBase.h"

#include "games/plant_lab/base/UpdateManager.h"
#include "games/plant_lab/base/UpdatePriorityHub.h"

#include "engine/core/ExecutionOrder.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Gruvio {

void RegisterBase() {
    // The frame: the update manager runs before its scene's other components.
    engine::TypeRegistry::Register<UpdateManager>();
    engine::TypeRegistry::Register<UpdatePriorityHub>();
    engine::ExecutionOrder::Set<UpdateManager>(UpdateManager::kExecutionOrder);
}

} // namespace Gruvio
