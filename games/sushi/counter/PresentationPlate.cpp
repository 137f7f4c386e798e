// The served plate's parts (PresentationPlate.h).
#include "games/sushi/counter/PresentationPlate.h"

#include "games/sushi/tools/PlatingGrid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace Maroki {

void PresentationPlate::Awake() {
    if (!instanceTransform) instanceTransform = transform();
    if (!foodGrid) foodGrid = GetComponent<FoodGrid>();
    if (!instanceMeshFilter) instanceMeshFilter = GetComponentInChildren<engine::MeshFilter>();
    if (!instanceRenderer) instanceRenderer = GetComponentInChildren<engine::Renderer>();
}

bool PresentationPlate::IsComplete() const { return gameObject() && instanceTransform && instanceRenderer; }

} // namespace Maroki
