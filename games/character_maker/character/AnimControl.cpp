// The editor's face player: the shared one, its rows' sounds through the game's sound front.
#include "games/character_maker/character/AnimControl.h"

#include "framework/presentation/Audio/AudioManager.h"

#include "engine/core/MessageTable.h"

namespace Dolbo {

void AnimControl::PlayRowSound(const engine::Ref<engine::AudioClip>& clip) {
    if (auto manager = VumoAudio::AudioManager::Instance()) manager->Play(clip);
}

void AnimControl::RegisterMessages() {
    using Expression = void (AnimControl::*)(const std::string&);
    engine::MessageTable::Register<AnimControl>("Reset2DAnim", &AnimControl::Reset2DAnim);
    engine::MessageTable::Register<AnimControl>("AnimateEyes", static_cast<Expression>(&AnimControl::AnimateEyes));
    engine::MessageTable::Register<AnimControl>("AnimateMouth", static_cast<Expression>(&AnimControl::AnimateMouth));
}

} // namespace Dolbo
