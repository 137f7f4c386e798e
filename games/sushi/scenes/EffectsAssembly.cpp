// The restaurant's particle effects (see the header).
#include "games/sushi/scenes/EffectsAssembly.h"

#include "games/sushi/kit/EffectTemplates.h"
#include "games/sushi/tools/Tool.h"

#include "engine/core/GameObject.h"

namespace Maroki {

// Creates the particle effects and gives their two tool templates to the frying tools, which must
// already be in the manager's list: a tool added later gets none from this call.
engine::Ref<ParticleEffectsManager> AssembleEffects(const engine::Ref<engine::GameObject>& root,
                                                    const engine::Ref<engine::Camera>& mainCamera, ToolManager* tools) {
    const EffectParts effects = AddParticleEffects(root, mainCamera);
    // Without a tool manager the effects are still built and returned.
    if (tools)
        for (const auto& tool : tools->tools)
            if (tool && tool->type == ToolType::FryingTool) {
                tool->actionLoopParticleSystemTemplate = effects.toolLoopTemplate;
                tool->actionParticleSystemTemplate = effects.toolActionTemplate;
            }
    return effects.manager;
}

} // namespace Maroki
