/*
 * Registers the marker component with ViewTemplate in a single call.
 */
#include "devtools/StoreMockingDevUI.h"

#include "screens/core/ViewTemplate.h"

namespace VumoStore {

void RegisterStoreMockingDevUI() { ViewTemplate::RegisterComponent<StoreMockingDevUI>(); }

} // namespace VumoStore
