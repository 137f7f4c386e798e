// CharacterAttachmentPoints: the plant's set of attachment points (a component on the plant's root
// that the template carries) and the accessories on them. Set up with the plant, it binds every
// point to the plant, attaches the saved, cross-bred and prefilled accessories, remembers which
// points took one (the active points, in attach order), finds the transforms where the plant's
// effects and its look-at target sit, sets the eyes' animation phases, animates the face
// accessories and hands out free points for what the child puts on the plant. Ticked by the plant.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/catalogue/PlantBlueprint.h"
#include "games/plant_lab/character/AttachmentPoint.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace engine {
class GameObject;
class Renderer;
class Transform;
} // namespace engine

namespace Gruvio {

class Accessory;
class CharacterPlant;

class GAMES_PLANT_LAB_API CharacterAttachmentPoints : public engine::Component {
public:
    // Drops the links this part holds to the plant, its other parts and the scene once it is
    // destroyed, so that no ring of them outlives the scene.
    void OnDestroy() override;
    // One point as the plant reads it: its kind and what it carries.
    struct PointView {
        AttachmentPointType type = AttachmentPointType::None;
        AccessoryID accessoryId = AccessoryID::None;
    };
    // Where a picked accessory hangs.
    struct PickedAccessoryAttachmentPointInfo {
        engine::Ref<engine::Transform> transform;
        engine::Ref<AttachmentPoint> attachmentPoint;
    };

    engine::Ref<CharacterPlant> _character;
    // Authored, or every point under the plant at set-up; grows with accessories' sub-points.
    std::vector<engine::Ref<AttachmentPoint>> _attachmentPoints;
    std::vector<engine::Ref<AttachmentPoint>> _activeAttachmentPoints;
    engine::Ref<engine::Transform> topParticleSystemAttachmentTransform;
    engine::Ref<engine::Transform> mainParticleSystemAttachTransform;
    engine::Ref<engine::Transform> lookAtTransform;
    std::vector<int> _spareRandomIndices;
    engine::Ref<Accessory> _pickedAccessoryAttached;
    PickedAccessoryAttachmentPointInfo _pickedAccessoryAttachmentPointInfo;

    // A copy of a plant's template holds its own points and transforms.
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    void Setup(const engine::Ref<CharacterPlant>& character);
    void SetupAttachmentPoints(const std::vector<engine::Ref<AttachmentPoint>>& points);
    void SetupOptionalAttachmentTransforms();
    void Unsetup();
    // Every point in order until one takes it.
    void Attach(AccessoryID id);
    // Every point takes it that will (points this very call adds too).
    void AttachAll(AccessoryID id);
    bool TryAttach(AccessoryID id, const engine::Ref<AttachmentPoint>& point);
    void AttachPrefilled(const engine::Ref<PlantBlueprint>& blueprint);
    PickedAccessoryAttachmentPointInfo AttachPickedAccessory(const engine::Ref<Accessory>& accessory,
                                                             engine::Ref<Accessory>* oldPickedAccessory);
    void SetGlobalConfigurations(const engine::Ref<PlantBlueprint>& blueprint);
    void SetPersonality(const engine::Ref<AttachmentPoint>& point, PersonalityType personality);

    int AttachmentPointsCount() const { return static_cast<int>(_attachmentPoints.size()); }
    const std::vector<engine::Ref<AttachmentPoint>>& GetAttachmentPoints() const { return _attachmentPoints; }
    const std::vector<engine::Ref<AttachmentPoint>>& GetActiveAttachmentPoints() const {
        return _activeAttachmentPoints;
    }
    // Every point (in point order) with its kind and accessory.
    std::vector<PointView> PointViews() const;
    template <class T>
    std::vector<engine::Ref<T>> GetAccessories() const {
        std::vector<engine::Ref<T>> out;
        for (const auto& point : _activeAttachmentPoints)
            if (point)
                if (auto accessory = point->template GetAccessory<T>()) out.push_back(accessory);
        return out;
    }
    engine::Ref<AttachmentPoint> GetRandomAvailableAttachmentPoint();
    // Only the points known at set-up take part.
    engine::Ref<AttachmentPoint> GetRandomAvailableAttachmentPointForType(
        AttachmentPointType type, bool selectAttachmentPointsWithPickedAccessories);

    void Tick();
    void LateTick();
    void AnimateHappyReaction();
    void AnimateEyeReaction(int animID);
    void AnimateMouthReaction(int animID);
    std::vector<engine::Ref<engine::Renderer>> GetActiveColorSwapRenderers() const;
    // The first point carrying a mouth accessory, else null.
    engine::Ref<engine::Transform> GetMouthTransform() const;
    // Every point carrying a mouth accessory, in the points' order.
    std::vector<engine::Ref<engine::Transform>> GetMouthTransforms() const;
    // The first mouth accessory's component, else null.
    engine::Ref<engine::Component> GetMouthAccessory() const;
    // The mean position of the mouth points; without any, the plant's position.
    engine::Vector3 CentroidOfMouthAndEyeAttachments() const;
    engine::Ref<engine::Transform> DefaultMainParticleSystemAttachmentTransform() const;
    // The highest transform under `parent`, and through `free` the highest available one.
    engine::Ref<engine::Transform> TopParticleSystemAttachmentTransform(const engine::Ref<engine::Transform>& parent,
                                                                        engine::Ref<engine::Transform>* free) const;
    // The face's centre to look at: with a mouth and an even number of eyes the mouth, else the
    // eye nearest the eyes' mean (null without eyes).
    engine::Ref<engine::Transform> LookAtTransform() const;
    // The look-at transform found at set-up (the plant's own transform when there was none).
    engine::Ref<engine::Transform> GetLookAtTransform() const { return lookAtTransform; }
    bool IsAvailableAttachmentPoint(const engine::Ref<engine::Transform>& transform) const;
};

// Puts a plant template's attachment points on its model: a jiggly branch point and a blob point
// on top of the head, two eye points and a mouth point on the face (all prefilled), each under the
// head bone "head_jnt_anim" (the root without one) at the plant's authored places (the template's
// "attachmentPoints": [{ "type": "Eye", "at": [x, y, z], "tilt": [x, y, z] }, ...], or the lab's
// plants' own table by the template's name, or a middle-sized plant's).
GAMES_PLANT_LAB_API void DressAttachmentPoints(engine::GameObject& root, const nlohmann::json& params);

} // namespace Gruvio
