// InfoPopupView: the popup the promotion scenes open about an app that does not exist on this
// platform; an action view whose texts and buttons all come from its template.
#pragma once

#include "app/Export.h"

#include "screens/views/ActionView.h"

namespace PipkinBundle::Store {

class APP_API InfoPopupView : public VumoStore::ActionView {};

} // namespace PipkinBundle::Store
