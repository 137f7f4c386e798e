// EmptyLoadProgressIndicator: the indicator a navigation uses when the caller gives none.
#pragma once

#include "framework/presentation/Navigation/LoadingIndicator.h"

namespace VumoNavigation {

class EmptyLoadProgressIndicator : public LoadingIndicator {
public:
    EmptyLoadProgressIndicator() = default;
    // A new object "EmptyLoadProgressIndicator" carrying one.
    static engine::Ref<EmptyLoadProgressIndicator> Create();
};

} // namespace VumoNavigation
