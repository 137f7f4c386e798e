// The attachment point (AttachmentPoint.h).
#include "games/plant_lab/character/AttachmentPoint.h"

#include "games/plant_lab/base/VectorExtensions.h"
#include "games/plant_lab/character/Accessory.h"
#include "games/plant_lab/character/AccessoryManager.h"
#include "games/plant_lab/character/AttachmentPointKinds.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/EyeAccessory.h"
#include "games/plant_lab/character/JiggleBone.h"
#include "games/plant_lab/character/MouthAccessory.h"
#include "games/plant_lab/game/GameManager.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Gruvio {

using engine::Ref;

void AttachmentPoint::Awake() {
    // An id carried over from a template is discarded here, so a fresh point is not refused by
    // InterestedIn on account of it.
    accessoryID = AccessoryID::None;
    _transform = transform();
    // Setup runs last so that a kind's override finds `_transform` already filled in.
    Setup();
}

void AttachmentPoint::OnAfterInstantiate(const engine::CloneMap& map) {
    // The copied fields still refer to the template's objects until they are remapped. The kinds'
    // own references are handled here through casts, so a kind that gains a new reference needs it
    // added below, or its copies would act on the template's object.
    map.Remap(_transform);
    map.Remap(character);
    map.Remap(_accessory);
    if (auto* eye = dynamic_cast<EyeAttachmentPoint*>(this)) map.Remap(eye->eyeAccessory);
    if (auto* mouth = dynamic_cast<MouthAttachmentPoint*>(this)) map.Remap(mouth->mouthAccessory);
    if (auto* jiggly = dynamic_cast<JigglyAttachmentPoint*>(this)) map.Remap(jiggly->jiggleBone);
    if (auto* floaty = dynamic_cast<FloatyAttachmentPoint*>(this)) {
        map.Remap(floaty->_rotationPivot);
        map.Remap(floaty->_accessoryRotationPivot);
    }
}

// The flag counts by itself: a point handed a null picked accessory still reads as occupied.
bool AttachmentPoint::HasAccessory() const { return static_cast<bool>(_accessory) || hasPickedAttachedAccessory; }

bool AttachmentPoint::InterestedIn(AccessoryID id) const {
    // The id is tested apart from the accessory, so a point that was filled through Attach goes on
    // refusing even if its accessory reference is later cleared.
    if (accessoryID != AccessoryID::None || HasAccessory() || id == AccessoryID::None) return false;
    auto manager = GameManager::Instance();
    if (!manager || !manager->accessoryHub) return false;
    auto blueprint = manager->accessoryHub->IDToBlueprint(id);
    return blueprint && blueprint->attachmentPointType == type;
}

Ref<Accessory> AttachmentPoint::Attach(AccessoryID id) {
    // The id is set before anything is made, and both failure exits below put it back to None;
    // otherwise the empty point would refuse later accessories.
    accessoryID = id;
    auto self = transform();
    // This applies only after FixNonUniformNonAlignedScaling has put a pivot above the point. The
    // local scale is carried into the parent's space: under an unrotated parent of world scale 2,
    // (1, 1, 1) becomes (0.5, 0.5, 0.5). If only x comes out negative it is turned positive, since
    // one negative axis would mirror the accessory.
    if (_isNonUniformNonAlignedTransform && self->parent()) {
        engine::Vector3 scale = self->parent()->InverseTransformVector(self->localScale());
        if (scale.y > 0.0f && scale.z > 0.0f && scale.x < 0.0f) scale.x = -scale.x;
        self->SetLocalScale(scale);
    }
    auto manager = AccessoryManager::Instance();
    if (!manager) {
        engine::Debug::LogWarning("[AttachmentPoint] No accessory manager in the scene: " + gameObject()->name() +
                                  " stays empty");
        accessoryID = AccessoryID::None;
        return {};
    }
    auto accessory = manager->Instantiate(id, plantTypeID);
    if (!accessory) {
        // Logged by the manager; the point stays empty and may take another accessory.
        accessoryID = AccessoryID::None;
        return {};
    }
    auto at = accessory->transform();
    at->SetParent(self, false);
    at->SetLocalScale(engine::Vector3(1.0f));
    at->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    at->SetLocalPosition(engine::Vector3(0.0f));
    // This must follow the reset above, which would wipe out the offset. A potted segment has no
    // character and skips it.
    if (character) manager->OverrideTransform(*accessory, plantTypeID);
    // The reference is stored before OnAttach because the kinds read the accessory from it there.
    _accessory = accessory;
    accessory->AttachTo(SelfRef<AttachmentPoint>());
    OnAttach();
    return accessory;
}

void AttachmentPoint::AttachPickedAccessory(const Ref<Accessory>& accessory, Ref<Accessory>* oldAccessory) {
    // Only an earlier picked accessory is handed back. One that came through Attach is replaced
    // and the caller gets null, so a caller that needs it must fetch it first.
    if (oldAccessory) *oldAccessory = hasPickedAttachedAccessory ? _accessory : Ref<Accessory>();
    _accessory = accessory;
    hasPickedAttachedAccessory = true;
    // Neither the transform nor OnAttach is touched here: placing the accessory is left to the
    // caller, and a kind's own attach behaviour does not run.
    if (accessory) accessory->AttachTo(SelfRef<AttachmentPoint>());
}

void AttachmentPoint::FixNonUniformNonAlignedScaling() {
    auto self = transform();
    if (!prefilled || !Vector3Extensions::IsNonAlignedRotation(self->localEulerAngles())) return;
    auto pivot = VumoNavigation::SceneObjectUtil::CreateGameObject("nonAlignedTransformPivot");
    auto p = pivot->transform();
    p->SetLocalScale(engine::Vector3(1.0f));
    p->SetPosition(self->position());
    // The pivot is parented with its world pose kept and only then has its local rotation cleared,
    // which lines it up with the parent. A point turned 30 degrees keeps that turn in the world,
    // now held below an aligned pivot.
    p->SetParent(self->parent(), true);
    p->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    self->SetParent(p, true);
    _isNonUniformNonAlignedTransform = true;
}

void AttachmentPoint::OnDestroy() {
    _accessory = nullptr;
    character = nullptr;
    _transform = nullptr;
}

} // namespace Gruvio
