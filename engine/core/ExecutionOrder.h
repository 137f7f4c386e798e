// ExecutionOrder: where the components of one type stand among the others in each pass the frame
// makes over components (Start, FixedUpdate, Update, LateUpdate; Engine.h gives the frame's order).
// Lower runs first; a type never set stands at 0, and components of equal order keep the usual
// order (the order in which they came to run). A scene's frame services (a game's update manager,
// its touch dispatcher) stand below 0 so that they run before everything else of their scene.
//
// The order is the concrete type's own (a subclass does not inherit it). A library sets it from its
// front door, before the type's first component is attached; a component already running keeps
// its place until it stops and runs again.
//
// Waking has an order of its own (SetAwake), since the passes' order says nothing of it: the
// components that come to life together (a scene being loaded, a copied tree, an AwakeBatch) get
// Awake and OnEnable lower awake order first, equal orders in creation order. A scene's root that
// the others read when they wake (its managers and tuning) stands below 0. A component created
// outside such a group wakes at once, whatever its order.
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

    template <class T>
    static void SetAwake(int order) {
        SetAwake(std::type_index(typeid(T)), order);
    }
    static void SetAwake(std::type_index type, int order);
    // The awake order of a type: 0 unless set.
    static int AwakeOf(std::type_index type);
    // Whether any type has an awake order other than 0.
    static bool AnyAwakeOrder();
};

} // namespace engine
