// FormInputNavigation, registered so view templates can place it.
#include "screens/text_and_forms/FormInputNavigation.h"

namespace VumoStore {
namespace {
const bool kRegistered = (ViewTemplate::RegisterComponent<FormInputNavigation>(), true);
} // namespace
} // namespace VumoStore
