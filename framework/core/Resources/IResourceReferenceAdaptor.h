// IResourceReferenceAdaptor: one way of loading a referenced asset (from its asset bundle, from the
// built-in resources, or a fixed error). Every adaptor is a waitable object; isDone is not
// keepWaiting.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string>

namespace VumoCore::Resources {

class IResourceReferenceAdaptor : public engine::CustomYieldInstruction {
public:
    virtual engine::Ref<engine::Object> asset() const = 0;
    // Empty unless the load failed.
    virtual std::string error() const = 0;
};

} // namespace VumoCore::Resources
