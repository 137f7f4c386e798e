// MeshAnimationAtlas: an asset type of the authoring tool with no data of its own.
#pragma once

#include "engine/core/ScriptableObject.h"

namespace VumoMesh {

class MeshAnimationAtlas : public engine::ScriptableObject {};

} // namespace VumoMesh
