// The bones' after-frame adjustments.
#include "games/nature/behaviour/Bones.h"

#include "engine/render/Renderer.h"

namespace Feldra::Runtime::Nature {

void Bones::ReadSettings(const nlohmann::json& section, std::vector<std::string>& problems) {
    ReadBoneNames(section, problems);
}
float Bones::LerpAngle(float min, float, float) const { return min; }
engine::Vector3 Bones::AngleClamp(engine::Vector3 t, engine::Vector3, engine::Vector2) { return t; }
void Bones::FixBones(float) {}
void Bones::LookAtFood(float, float) {}
void Bones::Start() { AnimalBones::Start(); }
void Bones::LateUpdate() {}
void Bones::OnAfterInstantiate(const engine::CloneMap& map) { AnimalBones::OnAfterInstantiate(map); }
bool Bones::Swimming() const { return false; }
bool Bones::EatingWithoutReaction() const { return false; }
bool Bones::FoodSurprise() const { return false; }
float Bones::RotationBlendGoal() const { return 1; }
void Bones::TiltWithSlope(const engine::Ref<engine::Transform>&, float&, float&, engine::Vector2, float) {}

} // namespace Feldra::Runtime::Nature
