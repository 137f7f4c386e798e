// Joining and leaving the update manager and the touch system.
#include "games/plant_lab/base/UpdateManagedBehaviour.h"

#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/base/UpdateManager.h"

namespace Gruvio {

std::shared_ptr<IUpdateManaged> UpdateManagedBehaviour::AsManaged() {
    auto self = SelfRef<UpdateManagedBehaviour>().shared();
    return std::shared_ptr<IUpdateManaged>(self, static_cast<IUpdateManaged*>(self.get()));
}

void UpdateManagedBehaviour::Start() {
    auto self = AsManaged();
    // A refused type stops here: it is not offered touches either.
    if (!UpdateManager::Add(self)) return;
    if (auto* receiver = dynamic_cast<ITouchReceiver*>(this))
        TouchReceivers::Add(std::shared_ptr<ITouchReceiver>(self, receiver));
}

void UpdateManagedBehaviour::OnDestroy() {
    auto self = AsManaged();
    UpdateManager::Remove(self);
    if (auto* receiver = dynamic_cast<ITouchReceiver*>(this))
        TouchReceivers::Remove(std::shared_ptr<ITouchReceiver>(self, receiver));
    Destroy();
}

} // namespace Gruvio
