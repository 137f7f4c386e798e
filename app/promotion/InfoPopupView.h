// InfoPopupView: the popup the promotion scenes open about an app that does not exist on this
// platform; an action view whose texts and buttons all come from its template.
#pragma once

#include "screens/views/ActionView.h"

namespace PipkinBundle::Store {

class InfoPopupView : public VumoStore::ActionView {};

} // namespace PipkinBundle::Store
