// The clips' named events turned into sounds.
#include "games/nature/behaviour/AnimationSoundFx.h"

namespace Feldra::Runtime::Nature {

void AnimationSoundFx::ReadSettings(const nlohmann::json&, std::vector<std::string>&) {}
void AnimationSoundFx::HeavyFootStep() {}
void AnimationSoundFx::LightFootStep() {}
void AnimationSoundFx::WaterFootStep() {}
void AnimationSoundFx::BreathIn() {}
void AnimationSoundFx::BreathOut() {}
void AnimationSoundFx::RegisterEvents() {}
void AnimationSoundFx::Start() {}
void AnimationSoundFx::OnAfterInstantiate(const engine::CloneMap&) {}
bool AnimationSoundFx::AboveMountains() const { return false; }
bool AnimationSoundFx::Diving() const { return false; }

} // namespace Feldra::Runtime::Nature
