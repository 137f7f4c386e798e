// The served plate's parts (PresentationPlate.h).
#include "games/sushi/counter/PresentationPlate.h"

#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/tools/PlatingGrid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace Maroki {

// Finds a plate's missing parts on its own object and children, and gives the plate a shadow or
// takes it away. Shadows belong to a shared manager, so the plate keeps only a pointer and the use
// count it saw; shadow() checks both before DoShadow or RemoveShadow relies on them. References
// set before Awake are kept.
void PresentationPlate::Awake() {
    if (!instanceTransform) instanceTransform = transform();
    if (!foodGrid) foodGrid = GetComponent<FoodGrid>();
    if (!instanceMeshFilter) instanceMeshFilter = GetComponentInChildren<engine::MeshFilter>();
    if (!instanceRenderer) instanceRenderer = GetComponentInChildren<engine::Renderer>();
}

bool PresentationPlate::IsComplete() const { return gameObject() && instanceTransform && instanceRenderer; }

ShadowOfFood* PresentationPlate::shadow() const {
    auto* manager = ShadowManager::Instance();
    // The manager is asked about the pointer before its use count is read. A stored count of 3
    // against a current 4 means the shadow now serves another use.
    if (!_shadow || !manager || !manager->IsActive(_shadow) || _shadow->uses != _shadowUses) return nullptr;
    auto owner = _shadow->target.Lock();
    if (_shadow->IsFreeing() || !owner || owner != gameObject()) return nullptr;
    return _shadow;
}

void PresentationPlate::DoShadow(int shadowLayer) {
    if (shadow() || !gameObject()) return;
    _shadow = nullptr;
    auto* s = ShadowManager::DoShadowFor(gameObject(), {1.01f, 0.1f, 1.01f}, 1, ShadowShapeEnum::None);
    if (!s) return;
    // The plate's own outline, turning with it, a little below its face.
    const auto mesh = instanceMeshFilter ? instanceMeshFilter->sharedMesh() : nullptr;
    if (mesh) s->SetMesh(mesh);
    s->FollowRotation(true, false);
    // A mesh whose lowest point is y = -0.02 gives an offset of -0.02; without a mesh it is 0.
    s->SetShadowOffset({0.0f, mesh ? mesh->bounds().min().y : 0.0f, 0.1f});
    s->setShadowScale = true;
    if (auto* manager = ShadowManager::Instance()) s->SetMaterial(manager->shadowColorOnlyMaterial);
    s->EnableStencil(false);
    // A layer outside 0..31, such as -1, leaves the shadow's layer alone.
    if (shadowLayer >= 0 && shadowLayer < 32) s->shadow->SetLayer(shadowLayer);
    s->AnimateShadowAppear(engine::Vector3(0.0f), 0.3f, 0.0f);
    _shadow = s;
    _shadowUses = s->uses;
}

ShadowOfFood* PresentationPlate::RemoveShadow(float disappearSpeed, float disappearScaleSpeed) {
    auto* s = shadow();
    _shadow = nullptr;
    if (s) s->DestroyWithAnimation(engine::Vector3(0.0f), disappearSpeed, disappearScaleSpeed);
    return s;
}

} // namespace Maroki
