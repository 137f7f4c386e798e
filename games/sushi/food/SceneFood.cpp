// The scene food's look: its graphics lerp, its attachment drawing and its hand-over on
// destruction (see Food.h).
#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FoodMaterials.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace Maroki {

namespace {

bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Finite(engine::Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
           glm::length(q) > 1.0e-6f;
}

} // namespace

void SceneFood::SetMaterialType(FoodMaterialType type) {
    materialType = type;
    if (!_graphicsPivot || !foodInstance || !foodInstance->blueprint) return;
    auto go = _graphicsPivot->gameObject();
    auto renderer = go ? go->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer) return;
    if (auto material = FoodMaterials::Get(*foodInstance->blueprint, type)) renderer->SetSharedMaterial(material);
}

namespace {

engine::Ref<engine::MeshRenderer> LookRenderer(engine::Transform* pivot) {
    auto go = pivot ? pivot->gameObject() : nullptr;
    return go ? go->GetComponent<engine::MeshRenderer>() : nullptr;
}

} // namespace

void SceneFood::SetRendererEnabled(bool enabled) {
    if (auto renderer = LookRenderer(_graphicsPivot)) renderer->SetEnabled(enabled);
    if (enabled) _isPendingToRender = true;
}

bool SceneFood::IsRendererEnabled() const {
    auto renderer = LookRenderer(_graphicsPivot);
    return renderer && renderer->enabled();
}

void SceneFood::BindGraphics(engine::Transform* pivot) {
    materialType = defaultMaterialType;
    _graphicsPivot = pivot;
    if (!pivot) return;
    _lerpGraphicsEndPos = pivot->localPosition();
    _lerpGraphicsEndRot = pivot->localRotation();
    _lerpGraphicsEndScale = pivot->localScale();
}

void SceneFood::LerpGraphicsIntoScene(engine::Vector3 startPos, engine::Quaternion startRot, engine::Vector3 startScale,
                                      const NormalizedVector3AnimationCurve* curve) {
    if (!curve)
        if (auto* manager = FoodManager::Instance(); manager && manager->curves)
            curve = &manager->curves->food.lerpGraphicsToSceneFromTrayTRSCurve;
    _lerpGraphicsAnimationCurve =
        std::make_shared<NormalizedVector3AnimationCurve>(curve ? *curve : NormalizedVector3AnimationCurve{});
    _lerpGraphicsStartPos = startPos;
    _lerpGraphicsStartRot = Finite(startRot) ? glm::normalize(startRot) : engine::Quat::identity;
    _lerpGraphicsStartScale = startScale;
    _isUsingYZForGraphicsScaleLerp = false;
    _lerpGraphicsAnimationDuration = _lerpGraphicsAnimationCurve->Duration();
    if (!(_lerpGraphicsAnimationDuration > 0.0f) || !std::isfinite(_lerpGraphicsAnimationDuration)) {
        // A curve of no length: the look is at once where the lerp would end.
        static bool logged = false;
        if (!logged) engine::Debug::LogWarning("[SceneFood] A graphics lerp of no length: the look is put at rest");
        logged = true;
        _lerpGraphicsAnimationTime = -1.0f;
        if (_graphicsPivot) {
            _graphicsPivot->SetLocalPosition(_lerpGraphicsEndPos);
            _graphicsPivot->SetLocalRotation(_lerpGraphicsEndRot);
            _graphicsPivot->SetLocalScale(_lerpGraphicsEndScale);
        }
        OnLerpGraphics();
        return;
    }
    _lerpGraphicsAnimationTime = 0.0f;
    if (_graphicsPivot) {
        if (Finite(startPos)) _graphicsPivot->SetPositionAndRotation(startPos, _lerpGraphicsStartRot);
        if (Finite(startScale)) _graphicsPivot->SetLocalScale(startScale);
    }
    OnLerpGraphics();
}

void SceneFood::StepGraphicsLerp(float dt) {
    if (_lerpGraphicsAnimationTime < 0.0f) return;
    const float before = _lerpGraphicsAnimationTime;
    _lerpGraphicsAnimationTime += std::isfinite(dt) && dt > 0.0f ? dt : 0.0f;
    const float now = _lerpGraphicsAnimationTime;
    const float duration = _lerpGraphicsAnimationDuration;
    if (_graphicsPivot && _lerpGraphicsAnimationCurve) {
        const engine::Vector3 k = _lerpGraphicsAnimationCurve->Evaluate(now);
        // The rest pose moves with the food: aimed at afresh each frame.
        const engine::Vector3 targetPos = transform()->TransformPoint(_lerpGraphicsEndPos);
        const engine::Quaternion targetRot = transform()->rotation() * _lerpGraphicsEndRot;
        const engine::Vector3 pos = _lerpGraphicsStartPos + k.x * (targetPos - _lerpGraphicsStartPos);
        const float r = _isUsingYZForGraphicsScaleLerp ? k.x : k.y;
        engine::Quaternion rot = _lerpGraphicsStartRot * (1.0f - r) + targetRot * r;
        rot = Finite(rot) ? glm::normalize(rot) : targetRot;
        const engine::Vector3 span = _lerpGraphicsEndScale - _lerpGraphicsStartScale;
        const engine::Vector3 scale = _isUsingYZForGraphicsScaleLerp
                                          ? _lerpGraphicsStartScale + engine::Vector3(k.y, k.z, k.y) * span
                                          : _lerpGraphicsStartScale + k.z * span;
        if (Finite(pos) && Finite(rot)) _graphicsPivot->SetPositionAndRotation(pos, rot);
        if (Finite(scale)) _graphicsPivot->SetLocalScale(scale);
    }
    // Past 85 % of its time the food has arrived for the station, once per lerp.
    if (before < 0.85f * duration && 0.85f * duration <= now && onFinishFoodLerp) onFinishFoodLerp(*this);
    if (now > duration) _lerpGraphicsAnimationTime = -1.0f;
}

void SceneFood::SetStationShadowConfig() {
    engine::Vector3 planePoint{0.0f}, planeNormal{0.0f};
    bool verticalView = true;
    auto* manager = FoodManager::Instance();
    const bool hasPlane = manager && manager->StationPlane(planePoint, planeNormal, verticalView);
    // Without a station the food is taken as seen from the front, like every kitchen table.
    const bool flat = hasPlane && !verticalView;
    const int axis = flat ? 2 : 1;
    if (shadow && foodInstance) {
        // The look's size at rest in the world: the shadow lies apart from the food, unscaled.
        float k = transform()->lossyScale().x * GetEndScale().x;
        if (!std::isfinite(k) || k <= 0.0f) k = 1.0f;
        engine::Vector3 scale;
        const auto& look = foodInstance->displayMesh;
        if (foodInstance->isRoll() && look) {
            // The shape's footprint spans -1..1: it reaches 1.2 of the roll's half length and
            // 1.1 of its half girth; its size holds whatever the look's bounds do meanwhile.
            const engine::Vector3 half = look->bounds().extents * k;
            shadow->keepScale = true;
            scale = flat ? engine::Vector3(half.x * 1.2f, half.y * 1.1f, 0.5f)
                         : engine::Vector3(half.x * 1.2f, 0.1f, half.z * 1.1f);
        } else if (auto* shadows = ShadowManager::Instance(); shadows && look && shadows->FootprintOf(look, axis)) {
            // The look's own footprint, across the shadow's axis (facing the view on a table seen
            // from above): a little larger than the look, more so seen from the front.
            shadow->SetMesh(shadows->FootprintOf(look, axis));
            const float s = (flat ? 1.2f : 1.3f) * k;
            scale = flat ? engine::Vector3(s, s, 0.5f) : engine::Vector3(s, 0.1f, s * 1.1f);
        } else {
            // The round disc: a little wider than the food's body, a little shorter front to back.
            const auto* table = dynamic_cast<const Food*>(this);
            const float r = table ? table->Radius() : 0.3f;
            scale = flat ? engine::Vector3(r * 1.15f, r * 0.8f, 0.5f) : engine::Vector3(r * 1.15f, 0.1f, r * 0.8f);
        }
        shadow->SetShadowOffset(engine::Vector3(0.0f));
        shadow->SetShadowDirection(axis);
        shadow->SetShadowScale(scale);
        if (hasPlane) shadow->LockShadowPlane(flat ? planePoint.z : planePoint.y, true);
        if (flat) {
            // On the table seen from above it fades as the food sinks behind the table's plane.
            shadow->LockShadowConfiguration(-1.0f, GetPhysicsPlaneOffset(), 1.0f);
        } else {
            // Seen from the front a table food's shadow lies on the surface just below the food
            // (found each frame), and it shrinks with the food's height over it: it fades only
            // when the food sinks below that surface, so a food at rest casts its whole shadow.
            shadow->LockShadowConfiguration(1.0f, 0.0f, 0.1f);
        }
    }
    if (!foodInstance) return;
    foodInstance->RenderShadowAxis(axis);
    if (auto renderer = LookRenderer(_graphicsPivot)) foodInstance->SetMaterialPropertyBlock(*renderer);
}

void SceneFood::RenderAttachments() {
    _isPendingToRender = false;
    const int frame = engine::Time::frameCount();
    if (frame == _lastRenderFrame || !foodInstance || foodInstance->IsReleased()) return;
    _lastRenderFrame = frame;
    engine::Transform* look = _graphicsPivot ? _graphicsPivot : transform().get();
    foodInstance->RenderAttachments(*look, GetMaterialType());
}

void SceneFood::OnDestroy() {
    // Destroyed from outside the food manager: a food left with no object at all goes with it.
    auto instance = foodInstance;
    if (!callDestroyEvent || !instance) return;
    if (auto* manager = FoodManager::Instance()) manager->RemoveEngineDestroyedSceneFood(instance, this);
}

} // namespace Maroki
