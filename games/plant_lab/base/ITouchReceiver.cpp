// The hooks to the scene's touch system.
#include "games/plant_lab/base/ITouchReceiver.h"

#include <utility>

namespace Gruvio {

namespace {
// Passes receivers on to two replaceable hooks, one for joining and one for leaving, kept in one
// shared pair that Add, Remove and SetHooks all use.
struct ReceiverHooks {
    TouchReceivers::Hook add, remove;
};
ReceiverHooks& InstalledReceiverHooks() {
    static auto* hooks = new ReceiverHooks();
    return *hooks;
}
} // namespace

void TouchReceivers::Add(const std::shared_ptr<ITouchReceiver>& receiver) {
    // Calling an empty std::function throws, so an unset hook is tested first.
    if (receiver && InstalledReceiverHooks().add) InstalledReceiverHooks().add(receiver);
}

void TouchReceivers::Remove(const std::shared_ptr<ITouchReceiver>& receiver) {
    if (receiver && InstalledReceiverHooks().remove) InstalledReceiverHooks().remove(receiver);
}

std::pair<TouchReceivers::Hook, TouchReceivers::Hook> TouchReceivers::SetHooks(Hook add, Hook remove) {
    // Both hooks change together; passing empty ones uninstalls them.
    ReceiverHooks before = std::exchange(InstalledReceiverHooks(), {std::move(add), std::move(remove)});
    return {std::move(before.add), std::move(before.remove)};
}

} // namespace Gruvio
