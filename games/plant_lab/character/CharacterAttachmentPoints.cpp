// The plant's attachment points.
#include "games/plant_lab/character/CharacterAttachmentPoints.h"

#include "games/plant_lab/character/CharacterPlant.h"

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace Gruvio {

void CharacterAttachmentPoints::Setup(const engine::Ref<CharacterPlant>&) {}
void CharacterAttachmentPoints::Unsetup() {}
void CharacterAttachmentPoints::Attach(AccessoryID) {}
void CharacterAttachmentPoints::AttachAll(AccessoryID) {}
void CharacterAttachmentPoints::AttachPrefilled(const engine::Ref<PlantBlueprint>&) {}
void CharacterAttachmentPoints::SetGlobalConfigurations(const engine::Ref<PlantBlueprint>&) {}
std::vector<CharacterAttachmentPoints::PointView> CharacterAttachmentPoints::PointViews() const { return {}; }
std::vector<engine::Ref<engine::Renderer>> CharacterAttachmentPoints::GetActiveColorSwapRenderers() const { return {}; }
engine::Ref<engine::Transform> CharacterAttachmentPoints::GetMouthTransform() const { return nullptr; }
engine::Ref<engine::Component> CharacterAttachmentPoints::GetMouthAccessory() const { return nullptr; }
engine::Ref<engine::Transform> CharacterAttachmentPoints::LookAtTransform() const { return nullptr; }
void CharacterAttachmentPoints::AnimateHappyReaction() {}
void CharacterAttachmentPoints::AnimateEyeReaction(int) {}
void CharacterAttachmentPoints::AnimateMouthReaction(int) {}
void CharacterAttachmentPoints::Tick() {}
void CharacterAttachmentPoints::LateTick() {}

} // namespace Gruvio
