// The lab's object helpers (see the header).
#include "games/elements_lab/kit/ExtensionMethods.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"

namespace Zintra::ExtensionMethods {

// Helpers that build child objects, word the complaints about missing components and convert
// screen points. The header's templates do the component lookups and call in here for the object,
// the type's name and the log line. Nothing is kept between calls.
engine::Ref<engine::GameObject> AddChild(const engine::Ref<engine::GameObject>& parent) {
    auto go = VumoNavigation::SceneObjectUtil::CreateGameObject("go");
    if (parent) {
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetLocalPosition(engine::Vector3(0.0f));
        go->transform()->SetLocalRotation(engine::Quat::identity);
        go->transform()->SetLocalScale(engine::Vector3(1.0f));
        go->SetLayer(parent->layer());
    }
    return go;
}

std::string TypeName(const std::type_info& type) { return engine::Type::DottedName(type); }

// Only logs: the caller still gets its null component back. A null owner leaves the name blank.
void LogMissing(std::string_view typeName, const engine::GameObject* owner) {
    engine::Debug::Log("Required component " + std::string(typeName) + " is missing on " +
                       (owner ? owner->name() : std::string()));
}

void LogMissingInChildren(std::string_view typeName, const engine::GameObject* owner, bool plural) {
    engine::Debug::Log(std::string(plural ? "Required components " : "Required component ") + std::string(typeName) +
                       "is missing amongst the children of " + (owner ? owner->name() : std::string()));
}

engine::Vector3 ScreenToWorldPoint3D(const engine::Camera*, engine::Vector2 screenPosition,
                                     engine::Vector3 worldPosition) {
    auto main = engine::Camera::main();
    // With no main camera the world point comes back unchanged.
    if (!main) return worldPosition;
    auto t = main->transform();
    // Projecting onto the forward axis gives depth, not straight-line distance: from z = -10
    // facing +z, a point at z = 5 has depth 15 whatever its x and y.
    const float depth = glm::dot(worldPosition - t->position(), t->forward());
    return main->ScreenToWorldPoint({screenPosition.x, screenPosition.y, depth});
}

} // namespace Zintra::ExtensionMethods
