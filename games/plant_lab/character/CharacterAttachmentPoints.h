// CharacterAttachmentPoints: the plant's attachment points (a component on the plant's root that
// the template carries) and the accessories on them: set up with the plant, filled from the saved
// record, the blueprint and the prefilled points, ticked by the plant.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/catalogue/PlantBlueprint.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Renderer;
class Transform;
} // namespace engine

namespace Gruvio {

class CharacterPlant;

class GAMES_PLANT_LAB_API CharacterAttachmentPoints : public engine::Component {
public:
    // One point as the plant reads it: its kind and what it carries.
    struct PointView {
        AttachmentPointType type = AttachmentPointType::None;
        AccessoryID accessoryId = AccessoryID::None;
    };

    void Setup(const engine::Ref<CharacterPlant>& character);
    void Unsetup();
    void Attach(AccessoryID id);
    void AttachAll(AccessoryID id);
    void AttachPrefilled(const engine::Ref<PlantBlueprint>& blueprint);
    void SetGlobalConfigurations(const engine::Ref<PlantBlueprint>& blueprint);
    // Every point (in point order) with its kind and accessory.
    std::vector<PointView> PointViews() const;
    std::vector<engine::Ref<engine::Renderer>> GetActiveColorSwapRenderers() const;
    // The first point carrying a mouth accessory, else null.
    engine::Ref<engine::Transform> GetMouthTransform() const;
    // The first mouth accessory's component, else null.
    engine::Ref<engine::Component> GetMouthAccessory() const;
    engine::Ref<engine::Transform> LookAtTransform() const;
    void AnimateHappyReaction();
    void AnimateEyeReaction(int animID);
    void AnimateMouthReaction(int animID);
    void Tick();
    void LateTick();
};

} // namespace Gruvio
