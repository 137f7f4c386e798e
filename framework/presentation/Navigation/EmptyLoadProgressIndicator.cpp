// The indicator a navigation uses when it is given none.
#include "framework/presentation/Navigation/EmptyLoadProgressIndicator.h"

#include "engine/core/GameObject.h"

namespace VumoNavigation {

engine::Ref<EmptyLoadProgressIndicator> EmptyLoadProgressIndicator::Create() {
    return engine::GameObject::Create("EmptyLoadProgressIndicator")->AddComponent<EmptyLoadProgressIndicator>();
}

} // namespace VumoNavigation
