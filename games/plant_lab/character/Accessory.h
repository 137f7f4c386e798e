// Accessory: a branch, blob, eye or mouth a plant wears, made from its blueprint's template by the
// accessory manager and hung at an attachment point. It joins the update manager when it starts
// (no tick of its own). AnimatedAccessory adds the face animator: a happy trigger, the plant's
// personality as a parameter, a phase to replay its state from, and cross-fades to the face
// states by their ids (EyeAnimations, MouthAnimations).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/catalogue/AccessoryBlueprint.h"
#include "games/plant_lab/catalogue/CatalogueEnums.h"

#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace Gruvio {

class AttachmentPoint;

class GAMES_PLANT_LAB_API Accessory : public UpdateManagedBehaviour {
public:
    std::string importFileChecksum;
    engine::Ref<AccessoryBlueprint> blueprint;
    // Renderers that take the wearer's colour set.
    std::vector<engine::Ref<engine::Renderer>> colorSwapRenderers;
    engine::Ref<AttachmentPoint> _attachmentPoint;
    // Points inside the accessory (a potted segment adds them to its own).
    std::vector<engine::Ref<AttachmentPoint>> subAttachmentPoints;

    void AttachTo(const engine::Ref<AttachmentPoint>& point) { _attachmentPoint = point; }
    const std::vector<engine::Ref<engine::Renderer>>& GetColorSwapRenderers() const { return colorSwapRenderers; }
    // The plant's points are torn down while this is their picked accessory (a lab toy goes back to
    // its pool); nothing for the others.
    virtual void ReleasePicked() {}
    // Every renderer of the accessory's tree takes `opaque` in each slot whose first shared
    // material is opaque, else `transparent`.
    virtual void SetMaterials(const engine::Ref<engine::Material>& opaque,
                              const engine::Ref<engine::Material>& transparent);
    // A copy of the template holds its own renderers, points and animator.
    void OnAfterInstantiate(const engine::CloneMap& map) override;

protected:
    // Drops its point, sub-points and renderers (the point holds it back).
    void Destroy() override;
};

class GAMES_PLANT_LAB_API AnimatedAccessory : public Accessory {
public:
    static int TRIGGER_HAPPY_ID();
    static int PERSONALITY_ID();

    engine::Ref<engine::Animator> animator;

    void Awake() override;
    // Replays layer 0's current state from normalised time t.
    void SetStateNormalizedTime(float t);
    void SetPersonality(PersonalityType personality);
    void AnimateHappyReaction();
    // Cross-fades layer 0 to the state of the id over 0.1 of its length; 0 does nothing.
    virtual void AnimateID(int animID, bool voiceAnimation);
};

// Registers the accessory types (with their update buckets) and the attachment point types.
GAMES_PLANT_LAB_API void RegisterAccessories();

} // namespace Gruvio
