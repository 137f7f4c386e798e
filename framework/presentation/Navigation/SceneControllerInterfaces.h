// Optional faces of a scene controller: readiness checks, pausing, and a focus point for
// transitions that open or close around one.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace VumoNavigation {

class IDelayableSceneController {
public:
    using ReadyCheck = engine::Delegate<bool()>;
    virtual ~IDelayableSceneController() = default;
    virtual void AddIsReadyCheck(ReadyCheck check) = 0;
    virtual void RemoveIsReadyCheck(const ReadyCheck& check) = 0;
};

class FRAMEWORK_PRESENTATION_API IPausableSceneController {
public:
    virtual ~IPausableSceneController() = default;
    virtual bool IsPaused() const = 0;
    virtual void SetIsPaused(bool paused) = 0;
};

class ITransitionFocus {
public:
    virtual ~ITransitionFocus() = default;
    virtual engine::Vector2 GetTransitionFocus() = 0;
};

} // namespace VumoNavigation
