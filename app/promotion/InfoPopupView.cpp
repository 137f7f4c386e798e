#include "app/promotion/InfoPopupView.h"

#include "screens/core/ReferenceableViewAttribute.h"

namespace PipkinBundle::Store {

// Called by RegisterApp() (app/RegisterApp.cpp).
void RegisterInfoPopupView() { VumoStore::ReferenceableViewAttribute::Mark<InfoPopupView>(); }

} // namespace PipkinBundle::Store
