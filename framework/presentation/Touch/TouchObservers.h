// The three observer interfaces of the touch dispatcher. Every callback receives the shared
// touch records (Touch.h).
//
//   ISingleTouchObserver         asked by priority; takes a touch by answering true when it
//                                begins, then hears every later phase of that finger.
//   IUnboundSingleTouchObserver  an extra interface of a single-touch observer: offered touches
//                                that nobody took, so a finger that began elsewhere can be claimed.
//   IMultiTouchObserver          after the single-touch observers, gets every touch of a phase
//                                that no swallowing observer took, as one array.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Touch/Touch.h"

#include <vector>

namespace VumoTouch {

class FRAMEWORK_PRESENTATION_API ISingleTouchObserver {
public:
    virtual ~ISingleTouchObserver() = default;
    virtual bool OnTouchBegan(const TouchPtr& touch) = 0;
    // Moved and stationary fingers alike.
    virtual void OnTouchMoved(const TouchPtr& touch) = 0;
    virtual void OnTouchEnded(const TouchPtr& touch) = 0;
    virtual void OnTouchCancelled(const TouchPtr& touch) = 0;
};

class FRAMEWORK_PRESENTATION_API IUnboundSingleTouchObserver {
public:
    virtual ~IUnboundSingleTouchObserver() = default;
    // True claims the touch.
    virtual bool OnUnboundTouchBegan(const TouchPtr& touch) = 0;
    virtual bool OnUnboundTouchMoved(const TouchPtr& touch) = 0;
    virtual bool OnUnboundTouchEnded(const TouchPtr& touch) = 0;
    virtual bool OnUnboundTouchCancelled(const TouchPtr& touch) = 0;
};

class FRAMEWORK_PRESENTATION_API IMultiTouchObserver {
public:
    virtual ~IMultiTouchObserver() = default;
    // Each observer gets its own copy of the list.
    virtual void OnTouchesBegan(std::vector<TouchPtr> touches) = 0;
    virtual void OnTouchesMoved(std::vector<TouchPtr> touches) = 0;
    virtual void OnTouchesEnded(std::vector<TouchPtr> touches) = 0;
    virtual void OnTouchesCancelled(std::vector<TouchPtr> touches) = 0;
};

} // namespace VumoTouch
