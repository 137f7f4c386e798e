// The accessory and the animated accessory (Accessory.h).
#include "games/plant_lab/character/Accessory.h"

#include "games/plant_lab/base/CurveExtensions.h"
#include "games/plant_lab/base/Direction.h"
#include "games/plant_lab/base/UpdatePriorityHub.h"
#include "games/plant_lab/character/AccessoryManager.h"
#include "games/plant_lab/character/AttachmentPoint.h"
#include "games/plant_lab/character/AttachmentPointKinds.h"
#include "games/plant_lab/character/EyeAccessory.h"
#include "games/plant_lab/character/MouthAccessory.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeOf.h"

namespace Gruvio {

using engine::Ref;

// The choice is made per renderer from its first material and then applied to all its slots, so a
// renderer with an opaque first slot and a transparent second ends up opaque in both. The number
// of slots stays the same.
void Accessory::SetMaterials(const Ref<engine::Material>& opaque, const Ref<engine::Material>& transparent) {
    for (const auto& renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        auto shared = renderer->sharedMaterials();
        // front() below needs at least one element.
        if (shared.empty()) continue;
        // An empty first slot counts as not opaque, so that renderer gets the transparent
        // material.
        const bool isOpaque = shared.front() && MaterialExtensions::IsOpaque(*shared.front());
        for (auto& slot : shared) slot = isOpaque ? opaque : transparent;
        renderer->SetSharedMaterials(std::move(shared));
    }
}

// Points a fresh clone's references at its own copies through the clone map; a reference left out
// here would still lead to the original's objects. The derived kinds are handled here by cast, so
// a new reference field in one of them needs its own Remap line.
void Accessory::OnAfterInstantiate(const engine::CloneMap& map) {
    for (auto& renderer : colorSwapRenderers) map.Remap(renderer);
    for (auto& point : subAttachmentPoints) map.Remap(point);
    map.Remap(_attachmentPoint);
    if (auto* animated = dynamic_cast<AnimatedAccessory*>(this)) map.Remap(animated->animator);
    if (auto* eye = dynamic_cast<EyeAccessory*>(this)) {
        map.Remap(eye->eyeLidRenderer);
        map.Remap(eye->scleraRenderer);
        map.Remap(eye->pupilRenderer);
        map.Remap(eye->animationRootTransform);
        for (auto& look : eye->lookAtTransforms) map.Remap(look.transform);
    }
    if (auto* mouth = dynamic_cast<MouthAccessory*>(this)) map.Remap(mouth->mouthRenderer);
}

// The name is hashed on the first call and the id is kept for later ones.
int AnimatedAccessory::TRIGGER_HAPPY_ID() {
    static const int id = engine::Animator::StringToHash("triggerHappy");
    return id;
}

int AnimatedAccessory::PERSONALITY_ID() {
    static const int id = engine::Animator::StringToHash("personality");
    return id;
}

// An animator that is already assigned is kept; the search through the children only fills an
// empty one.
void AnimatedAccessory::Awake() {
    if (!animator) animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
}

// Replays the current state of layer 0 from t, a fraction of its length, so 0.5 jumps to the
// middle without changing state.
void AnimatedAccessory::SetStateNormalizedTime(float t) {
    if (!animator) return;
    const auto state = animator->GetCurrentAnimatorStateInfo(0);
    animator->Play(state.shortNameHash, 0, t);
}

void AnimatedAccessory::SetPersonality(PersonalityType personality) {
    if (animator) animator->SetFloat(PERSONALITY_ID(), PersonalityTypeExtensions::AnimatorValue(personality));
}

void AnimatedAccessory::AnimateHappyReaction() {
    if (animator) animator->SetTrigger(TRIGGER_HAPPY_ID());
}

// 0 means no animation and leaves the current one running. The second argument is ignored; other
// ids blend in on layer 0.
void AnimatedAccessory::AnimateID(int animID, bool) {
    if (animID == 0 || !animator) return;
    animator->CrossFade(animID, 0.1f, 0);
}

// The four accessory classes are registered twice, as types and as managed types for the update
// hub, while the manager and the attachment points are registered only as types.
void RegisterAccessories() {
    engine::TypeRegistry::Register<Accessory>();
    engine::TypeRegistry::Register<AnimatedAccessory>();
    engine::TypeRegistry::Register<EyeAccessory>();
    engine::TypeRegistry::Register<MouthAccessory>();
    engine::TypeRegistry::Register<AccessoryManager>();
    engine::TypeRegistry::Register<AttachmentPoint>();
    engine::TypeRegistry::Register<EyeAttachmentPoint>();
    engine::TypeRegistry::Register<FloatyAttachmentPoint>();
    engine::TypeRegistry::Register<JigglyAttachmentPoint>();
    engine::TypeRegistry::Register<MouthAttachmentPoint>();
    UpdatePriorityHub::RegisterManagedType<Accessory>();
    UpdatePriorityHub::RegisterManagedType<AnimatedAccessory>();
    UpdatePriorityHub::RegisterManagedType<EyeAccessory>();
    UpdatePriorityHub::RegisterManagedType<MouthAccessory>();
}

// Only lets go of references: the point and renderers are not destroyed here, and a second call
// finds nothing left to clear.
void Accessory::Destroy() {
    _attachmentPoint = nullptr;
    subAttachmentPoints.clear();
    colorSwapRenderers.clear();
}

} // namespace Gruvio
