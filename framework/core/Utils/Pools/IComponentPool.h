// IComponentPool and IComponentPoolElement: the untyped faces of AbstractComponentPool<T> and
// its elements, so an element can reach its pool without knowing the pool's type.
#pragma once

#include "engine/core/Component.h"

namespace VumoUtils {

class IComponentPoolElement;

class IComponentPool {
public:
    virtual ~IComponentPool() = default;
    virtual void Cleanup(IComponentPoolElement* element) = 0;
    // Depool of the typed pool, as an untyped component.
    virtual engine::Ref<engine::Component> DepoolElement() = 0;
    virtual void Repool(IComponentPoolElement* element) = 0;
};

class IComponentPoolElement {
public:
    virtual ~IComponentPoolElement() = default;
    virtual void OnDepool(IComponentPool* pool) = 0;
    virtual void OnRepool(IComponentPool* pool) = 0;
};

} // namespace VumoUtils
