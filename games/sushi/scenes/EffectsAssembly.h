// The restaurant's particle effects, put into the scene as it is built: the effects manager with a
// pool for every effect type, and the tools' particles (the frying tool's sparkles at the finger and
// its puff).
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Maroki {

class ParticleEffectsManager;
class ToolManager;

GAMES_SUSHI_API engine::Ref<ParticleEffectsManager> AssembleEffects(const engine::Ref<engine::GameObject>& root,
                                                                    const engine::Ref<engine::Camera>& mainCamera,
                                                                    ToolManager* tools);

} // namespace Maroki
