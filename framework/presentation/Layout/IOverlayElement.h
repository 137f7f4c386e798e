// IOverlayElement: an element shown for one kind of screen notch only.
#pragma once

#include "framework/presentation/Layout/OverlayType.h"

namespace VumoLayout {

class IOverlayElement {
public:
    virtual ~IOverlayElement() = default;
    virtual VumoLayout::OverlayType OverlayType() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

} // namespace VumoLayout
