// The restaurant's particle looks, made in code: one template per effect type (food bits, steam,
// oil bubbles, smoke puffs, sweat drops, a flash) and the tools' finger sparkles and action puff,
// all soft warm discs in the kitchen's palette, and the effects manager holding a pool of each.
// The templates are kept switched off under their holder; the pools are the live copies.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/ParticleEffects.h"

#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class ParticleSystem;
} // namespace engine

namespace Maroki {

// The look of one effect type (None has none).
GAMES_SUSHI_API engine::Ref<engine::GameObject> MakeEffectTemplate(EffectType type);

// The tools' particles: sparkles that follow the finger while a gesture lasts, and the puff that
// goes with a tool's one-shot action sound.
GAMES_SUSHI_API engine::Ref<engine::GameObject> MakeToolLoopParticlesTemplate();
GAMES_SUSHI_API engine::Ref<engine::GameObject> MakeToolActionParticlesTemplate();

struct EffectParts {
    engine::Ref<ParticleEffectsManager> manager;
    engine::Ref<engine::GameObject> toolLoopTemplate, toolActionTemplate;
};

// The manager on a child "ParticleEffects" of `root`, with a pool for every effect type in value
// order (None first, with no template) and the tools' two templates; `mainCamera` is the
// projection's camera.
GAMES_SUSHI_API EffectParts AddParticleEffects(const engine::Ref<engine::GameObject>& root,
                                               const engine::Ref<engine::Camera>& mainCamera);

} // namespace Maroki
