// UIBehaviour: the rect transform accessors shared by every canvas component.
#include "engine/ui/UIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Ref<RectTransform> UIBehaviour::rectTransform() const { return transform().As<RectTransform>(); }

RectTransform* UIBehaviour::rectTransformPtr() const {
    GameObject* go = gameObjectPtr();
    return go ? dynamic_cast<RectTransform*>(go->transformPtr()) : nullptr;
}

} // namespace engine
