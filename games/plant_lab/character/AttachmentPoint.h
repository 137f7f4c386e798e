// AttachmentPoint: a marker on a plant character (or a potted segment) where one accessory of its
// type hangs. Attach asks the scene's accessory manager for the accessory, hangs it at the point
// and runs the point's own attach behaviour (OnAttach); the kinds (AttachmentPointKinds.h) steer
// eyes, orbit floaty blobs, jiggle, and keep a mouth. A point is not update-managed: its owner
// ticks it (Tick, and LateTick after the frame's updates).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/CatalogueEnums.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Gruvio {

class Accessory;
class CharacterPlant;

class GAMES_PLANT_LAB_API AttachmentPoint : public engine::Component {
public:
    // Drops the links this part holds to the plant, its other parts and the scene once it is
    // destroyed, so that no ring of them outlives the scene.
    void OnDestroy() override;
    engine::Ref<engine::Transform> _transform;
    // The plant character, or null on a potted segment.
    engine::Ref<CharacterPlant> character;
    PlantTypeID plantTypeID = PlantTypeID::None;
    AttachmentPointType type = AttachmentPointType::None;
    // The point carries the plant's own accessory from the start.
    bool prefilled = false;
    bool hasPickedAttachedAccessory = false;
    // The id last attached through Attach; None when it wakes.
    AccessoryID accessoryID = AccessoryID::None;
    engine::Ref<Accessory> _accessory;
    bool _isNonUniformNonAlignedTransform = false;

    void Awake() override;

    bool HasAccessory() const;
    // False once an id was attached here, while it holds an accessory, or for None; else whether
    // the accessory hub has a blueprint for the id fitting this point's type.
    bool InterestedIn(AccessoryID id) const;
    // Hangs the accessory of the id here; null (logged, the point left empty) when the accessory
    // manager, the blueprint or the template is missing.
    engine::Ref<Accessory> Attach(AccessoryID id);
    // A picked accessory (placed by hand): the earlier picked one comes back through `oldAccessory`.
    void AttachPickedAccessory(const engine::Ref<Accessory>& accessory, engine::Ref<Accessory>* oldAccessory);
    // A prefilled point turned off the axes gets a pivot between it and its parent, so that a later
    // uneven scaling of the joint above does not skew the accessory.
    void FixNonUniformNonAlignedScaling();

    template <class T>
    engine::Ref<T> GetAccessory() const {
        return _accessory.template As<T>();
    }
    const engine::Ref<Accessory>& accessory() const { return _accessory; }

    // A copy of a plant's template holds its own transforms and accessories.
    void OnAfterInstantiate(const engine::CloneMap& map) override;

    virtual void Config() {}
    virtual void OnAttach() {}
    virtual void Setup() {}
    virtual void Tick() {}
    virtual void LateTick() {}
};

} // namespace Gruvio
