// StoreMockingDevUI: the marker component of a mocking page of the store's developer tools. A
// scene object or a screen template may carry it (the content decides); it has no behaviour of
// its own and adds no page: the popups of StoreDevUIPopup are the parts such a page is built of.
#pragma once

#include "devtools/Export.h"

#include "engine/core/Component.h"

namespace VumoStore {

class DEVTOOLS_API StoreMockingDevUI : public engine::Component {};

} // namespace VumoStore
