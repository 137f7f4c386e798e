// The ghost's renderers, its own and its children's, hidden ones too: its parts switch them
// together when it hides, listens or passes a dark room.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace Wispen::GhostRenderers {

inline std::vector<engine::Ref<engine::Renderer>> Of(engine::GameObject& go) {
    return go.GetComponentsInChildren<engine::Renderer>(true);
}

} // namespace Wispen::GhostRenderers
