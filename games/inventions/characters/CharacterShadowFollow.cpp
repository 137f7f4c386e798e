// The shadow that follows a character from outside its tree.
#include "games/inventions/characters/CharacterShadowFollow.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Transform.h"

namespace Tinkra::Scripts::Characters {

void CharacterShadowFollow::Start() {
    // Under the scene root, so that unloading the scene still removes it.
    transform()->SetParent(VumoNavigation::SceneObjectUtil::RootTransform());
}

void CharacterShadowFollow::LateUpdate() {
    const auto t = transform();
    if (rotationTransform) t->SetRotation(rotationTransform->rotation());
    if (followTransform) t->SetPosition(followTransform->position() + engine::Vector3(0.0f, 2.0f, 0.0f));
}

} // namespace Tinkra::Scripts::Characters
