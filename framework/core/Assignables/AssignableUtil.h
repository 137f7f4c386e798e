// AssignableUtil: hands a value to every component of an object (or of its whole tree) that
// accepts values of that type, in the engine's component order. A target that is not alive is
// left alone; a component stands for its object.
#pragma once

#include "framework/core/Assignables/IAssignable.h"

#include "engine/core/GameObject.h"

namespace VumoCore::Assignables {

class AssignableUtil {
public:
    template <class T>
    static void Assign(T value, const engine::Ref<engine::GameObject>& target) {
        if (!target) return;
        for (auto& a : target->GetComponents<IAssignable<T>>()) a->Assign(value);
    }
    template <class T>
    static void Assign(T value, const engine::Ref<engine::Component>& target) {
        if (target) Assign<T>(value, target->gameObject());
    }
    template <class T>
    static void AssignInChildren(T value, const engine::Ref<engine::GameObject>& target, bool includeInactive) {
        if (!target) return;
        for (auto& a : target->GetComponentsInChildren<IAssignable<T>>(includeInactive)) a->Assign(value);
    }
    template <class T>
    static void AssignInChildren(T value, const engine::Ref<engine::Component>& target, bool includeInactive) {
        if (target) AssignInChildren<T>(value, target->gameObject(), includeInactive);
    }
};

} // namespace VumoCore::Assignables
