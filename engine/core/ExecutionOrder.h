// ExecutionOrder: where the components of one type stand among the others in each pass the frame
// makes over components (Start, FixedUpdate, Update, LateUpdate; Engine.h gives the frame's order).
// Lower runs first; a type never set stands at 0, and components of equal order keep the usual
// order (the order in which they came to run). A scene's frame services (a game's update manager,
// its touch dispatcher) stand below 0 so that they run before everything else of their scene.
//
// The order is the concrete type's own (a subclass does not inherit it). A library sets it from its
// front door, before the type's first component is attached; a component already running keeps
// its place until it stops and runs again.
#pragma once

#include "engine/core/Export.h"

#include <typeindex>
#include <typeinfo>

namespace engine {

class ENGINE_CORE_API ExecutionOrder {
public:
    template <class T>
    static void Set(int order) {
        Set(std::type_index(typeid(T)), order);
    }
    static void Set(std::type_index type, int order);
    // The order of a type: 0 unless set.
    static int Of(std::type_index type);
};

} // namespace engine
