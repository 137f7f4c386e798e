// MeshAnimatorCropMediator: the cached world rectangle of the crop.
#include "framework/presentation/MeshAnimation/Engine/MeshAnimatorCropMediator.h"

#include "framework/presentation/MeshAnimation/Engine/MeshAnimator.h"

#include <algorithm>

namespace VumoEngine {

namespace {
// Computes the axis-aligned world rectangle around an animation's crop and caches it. Update
// returns the cached box while IsValid finds both inputs, the asset's crop and the transform's
// world matrix, unchanged; otherwise it resets the cache and recomputes. The inputs are stored
// beside the result and serve as the cache key, so they must be updated together with it.
bool SameBox(const engine::Bounds& a, const engine::Bounds& b) {
    engine::Vector3 dc = a.center - b.center, de = a.extents - b.extents;
    // These are squared lengths, so centres and extents less than 0.00001 apart count as equal.
    return glm::dot(dc, dc) < 1e-10f && glm::dot(de, de) < 1e-10f;
}
} // namespace

MeshAnimatorCropMediator::MeshAnimatorCropMediator(MeshAnimator* animator) : Animator(animator) {
    if (animator) Transform = animator->transform();
}

engine::Ref<MeshAnimationAsset> MeshAnimatorCropMediator::Animation() const {
    return Animator ? Animator->Animation() : engine::Ref<MeshAnimationAsset>();
}

bool MeshAnimatorCropMediator::IsValid() const {
    auto animation = Animation();
    if (!animation || !Transform) return false;
    return SameBox(animation->Crop(), AnimationCrop) &&
           engine::ApproximatelyEqual(Transform->localToWorldMatrix(), AnimatorMatrix);
}

engine::Bounds MeshAnimatorCropMediator::Invalidate() {
    AnimationCrop = engine::Bounds();
    AnimatorCrop = engine::Bounds();
    AnimatorMatrix = engine::Matrix4x4(1.0f);
    return engine::Bounds();
}

engine::Bounds MeshAnimatorCropMediator::Update() {
    if (IsValid()) return AnimatorCrop;
    Invalidate();
    auto animation = Animation();
    if (!animation || !Transform) return AnimatorCrop;
    AnimationCrop = animation->Crop();
    const engine::Vector3 mn = AnimationCrop.min(), mx = AnimationCrop.max();
    // All four corners are transformed because a rotation can make any of them the extreme one. A
    // crop from (-1, -1) to (1, 1) turned 45 degrees about z reaches about 1.414 on each axis.
    const engine::Vector3 corners[4] = {
        Transform->TransformPoint({mn.x, mx.y, 0.0f}), Transform->TransformPoint({mx.x, mx.y, 0.0f}),
        Transform->TransformPoint({mx.x, mn.y, 0.0f}), Transform->TransformPoint({mn.x, mn.y, 0.0f})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // The box is flat and lies at the transform's own depth, whatever depth the rotated corners
    // have.
    AnimatorCrop.center = {(minX + maxX) / 2, (minY + maxY) / 2, Transform->position().z};
    AnimatorCrop.extents = {(maxX - minX) / 2, (maxY - minY) / 2, 0.0f};
    AnimatorMatrix = Transform->localToWorldMatrix();
    return AnimatorCrop;
}

} // namespace VumoEngine
