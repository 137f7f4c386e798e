// What a touch area tells the observer components on its own object: a finger came down on it,
// entered it (a finger taken while it moved over the area), left it, went up, or was cancelled.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Touch/Touch.h"

#include "engine/core/Ref.h"

namespace VumoTouch {

class TouchArea;

class FRAMEWORK_PRESENTATION_API ITouchAreaObserver {
public:
    virtual ~ITouchAreaObserver() = default;
    virtual void OnTouchCancelled(const engine::Ref<TouchArea>& touchArea, const TouchPtr& touch) = 0;
    virtual void OnTouchDown(const engine::Ref<TouchArea>& touchArea, const TouchPtr& touch) = 0;
    virtual void OnTouchEnter(const engine::Ref<TouchArea>& touchArea, const TouchPtr& touch) = 0;
    virtual void OnTouchExit(const engine::Ref<TouchArea>& touchArea, const TouchPtr& touch) = 0;
    virtual void OnTouchUp(const engine::Ref<TouchArea>& touchArea, const TouchPtr& touch) = 0;
};

} // namespace VumoTouch
