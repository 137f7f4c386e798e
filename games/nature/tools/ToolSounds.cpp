// The tools' sounds over the game's sound player; the lookups and the listener are statics of the
// visit, put back with the game's statics.
#include "games/nature/tools/ToolSounds.h"

#include "games/nature/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Feldra::Runtime::Nature {

namespace {

using External::Zuduze::VovadiDudov;

// Keeps the tools' sound callbacks in one static object and plays named sounds through them. Code
// assigns its lookups and listener through the references the accessors return. A play call tells
// the listener first, then resolves the name and needs both a player and a found sound, so the
// listener also hears requests that stay silent.
struct ToolSoundHooks {
    std::function<engine::Ref<External::Zuduze::SAEffect>(std::string_view)> findEffect;
    std::function<engine::Ref<External::Zuduze::SALoop>(std::string_view)> findLoop;
    std::function<void(const std::string&, bool)> listener;
};

// Built on first use, so it is ready for a caller that runs during static initialisation.
ToolSoundHooks& ToolSoundState() {
    static ToolSoundHooks hooks;
    return hooks;
}

// The constant exists for its initialiser, which registers the reset. The reset assigns into the
// same object, so references taken from the accessors stay valid but then refer to empty
// functions.
const bool kToolSoundsReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "tools: the sound lookups",
                                   [] { ToolSoundState() = ToolSoundHooks{}; });

void Hear(std::string_view name, bool loop) {
    if (ToolSoundState().listener) ToolSoundState().listener(std::string(name), loop);
}

engine::Ref<External::Zuduze::SAEffect> EffectNamed(std::string_view name) {
    return ToolSoundState().findEffect ? ToolSoundState().findEffect(name) : nullptr;
}

} // namespace

std::function<engine::Ref<External::Zuduze::SAEffect>(std::string_view)>& ToolSounds::FindEffect() {
    return ToolSoundState().findEffect;
}

std::function<engine::Ref<External::Zuduze::SALoop>(std::string_view)>& ToolSounds::FindLoop() {
    return ToolSoundState().findLoop;
}

std::function<void(const std::string&, bool)>& ToolSounds::Listener() { return ToolSoundState().listener; }

void ToolSounds::PlayEffect(std::string_view name) {
    Hear(name, false);
    auto player = VovadiDudov::Instance();
    auto effect = EffectNamed(name);
    if (player && effect) player->PlayEffect(effect);
}

void ToolSounds::PlayEffect(std::string_view name, engine::Vector3 at) {
    Hear(name, false);
    auto player = VovadiDudov::Instance();
    auto effect = EffectNamed(name);
    if (player && effect) player->PlayEffect(effect, at);
}

ToolSounds::SASourceRef ToolSounds::PlayLoop(std::string_view name, engine::Vector3 at, const SASourceRef& current) {
    Hear(name, true);
    auto player = VovadiDudov::Instance();
    auto loop = ToolSoundState().findLoop ? ToolSoundState().findLoop(name) : nullptr;
    // `current` is not handed to the player here. A caller that stores the result, as TreeTool
    // does in growLoop, passes null next time.
    if (!player || !loop) return nullptr;
    return player->PlayLoop(loop, at, current);
}

} // namespace Feldra::Runtime::Nature
