// The developer tools: what the library registers, in the order it is registered.
#include "devtools/RegisterDevtools.h"

#include <utility>

// Each file that registers something does it in a function beside what it registers.
namespace VumoStore {
void RegisterMockAccountOperations();
void RegisterMockAccountModel();
void RegisterStoreMockingDevUI();
} // namespace VumoStore

void RegisterDevtools() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    VumoStore::RegisterMockAccountOperations();
    VumoStore::RegisterMockAccountModel();
    VumoStore::RegisterStoreMockingDevUI();
}
