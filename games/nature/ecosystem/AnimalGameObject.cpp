// An animal's look.
#include "games/nature/ecosystem/AnimalGameObject.h"

#include "games/nature/ecosystem/AnimalBones.h"
#include "games/nature/ecosystem/AnimalFade.h"
#include "games/nature/ecosystem/AnimalMind.h"

#include "games/kit/sound/AnimalAudioHub.h"
#include "games/kit/sound/VovadiDudov.h"
#include "games/nature/world/AudioHub.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

namespace Feldra::Runtime::Nature {

void AnimalGameObject::ReadSettings(const nlohmann::json&, std::vector<std::string>&) {}
float AnimalGameObject::BoneScaleFor(TransformType type) const { return boneScaling[static_cast<size_t>(type)]; }
void AnimalGameObject::Grow() {}
void AnimalGameObject::GoDie() {}
void AnimalGameObject::EmigrateTo(engine::Vector2, float) {}
void AnimalGameObject::RemoveMe() {}
void AnimalGameObject::Targeted() {}
void AnimalGameObject::ShowOverViewVersion() {}
void AnimalGameObject::ShowZoomViewVersion() {}
void AnimalGameObject::MakePolar() {}
void AnimalGameObject::MakeVariant() {}
void AnimalGameObject::UpdateAudio() {}
void AnimalGameObject::ComputeStageTargets() {}
engine::Color AnimalGameObject::CurrentTint() const { return finalColor; }
void AnimalGameObject::Awake() {}
void AnimalGameObject::Start() {}
void AnimalGameObject::Update() {}
void AnimalGameObject::OnAfterInstantiate(const engine::CloneMap&) {}

} // namespace Feldra::Runtime::Nature
