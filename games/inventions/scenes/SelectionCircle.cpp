// The ring follows its character's layer after each frame; the arrow its heading.
#include "games/inventions/scenes/SelectionCircle.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace Tinkra::Scripts {

// Tints two materials once at start, then after each frame copies the root bone's place to the
// ring and its yaw to the arrow; any of these pointers may be null and is then skipped.
void SelectionCircle::ChangeColor() {
    for (auto* r : {arrowrenderer, ringrenderer})
        if (r)
            if (auto m = r->material()) m->SetColor(charactercolor);
}

void SelectionCircle::LateUpdate() {
    if (!rootbone) return;
    const engine::Vector3 at = rootbone->position();
    if (ring) ring->SetPosition({at.x, std::nearbyint(at.y) + verticalOffset, at.z});
    if (arrow) {
        float yaw = std::fmod(rootbone->eulerAngles().y, 360.0f);
        // fmod keeps the sign of its input, so -450 gives -90 and becomes 270.
        if (yaw < 0.0f) yaw += 360.0f;
        arrow->SetRotation(engine::Quat::Euler(0.0f, yaw, 0.0f));
    }
}

} // namespace Tinkra::Scripts
