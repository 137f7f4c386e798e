#include "app/promotion/InfoPopupView.h"

#include "screens/core/ReferenceableViewAttribute.h"

namespace PipkinBundle::Store {

namespace {
const bool kRegistered = VumoStore::ReferenceableViewAttribute::Mark<InfoPopupView>();
} // namespace

} // namespace PipkinBundle::Store
