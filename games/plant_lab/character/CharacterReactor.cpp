// The plant's reactor.
#include "games/plant_lab/character/CharacterReactor.h"

#include "games/plant_lab/character/CharacterPlant.h"

namespace Gruvio {

CharacterReactor::CharacterReactor(engine::Ref<CharacterPlant> p) : plant(std::move(p)) {}

void CharacterReactor::LookAtThenReact(const engine::Vector3&, const engine::Ref<engine::Transform>&, ReactionEnum,
                                       float, float, float, float, bool) {}
void CharacterReactor::React(ReactionEnum reaction, float initialDelay, float autoStopAfterXSeconds,
                             bool lockMovement) {
    LookAtThenReact(_lookAtPos, nullptr, reaction, initialDelay, 0.0f, 0.0f, autoStopAfterXSeconds, lockMovement);
}
void CharacterReactor::StopReaction() {}
bool CharacterReactor::IsReacting() const { return false; }
bool CharacterReactor::IsLockingMovement() const { return false; }
bool CharacterReactor::CanIdle() const { return true; }
void CharacterReactor::Tick() {}

} // namespace Gruvio
