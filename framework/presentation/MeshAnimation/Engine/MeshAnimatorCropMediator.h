// MeshAnimatorCropMediator: the world rectangle of an animator's animation crop, cached until
// the animation's crop or the animator's world matrix changes.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace VumoEngine {

class MeshAnimator;
class MeshAnimationAsset;

class FRAMEWORK_PRESENTATION_API MeshAnimatorCropMediator {
public:
    explicit MeshAnimatorCropMediator(MeshAnimator* animator);

    engine::Bounds AnimationCrop;
    MeshAnimator* Animator = nullptr;
    engine::Bounds AnimatorCrop;
    engine::Matrix4x4 AnimatorMatrix{0.0f};
    engine::Ref<engine::Transform> Transform;

    engine::Ref<MeshAnimationAsset> Animation() const;
    // The cached box while valid, else computed anew.
    engine::Bounds Update();
    bool IsValid() const;
    // Forgets the cache; returns the empty box.
    engine::Bounds Invalidate();
};

} // namespace VumoEngine
