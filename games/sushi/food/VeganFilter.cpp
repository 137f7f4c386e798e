// The vegan-mode filters (see the header).
#include "games/sushi/food/VeganFilter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace Maroki {

engine::Ref<engine::Mesh> VeganModeMeshFilter::selectedMesh() {
    // The flag, not the pointer, records that the choice was made, because the chosen mesh is null
    // when there is no target. Testing the mesh instead would repeat the choice at each read.
    if (_chosen) return _selectedMesh;
    _chosen = true;
    if (veganMesh && targetMeshFilter && isVeganModeEnabled && isVeganModeEnabled())
        targetMeshFilter->SetSharedMesh(veganMesh);
    // The mesh shown from now on: the vegan one when it was given, else the target's own.
    _selectedMesh = targetMeshFilter ? targetMeshFilter->sharedMesh() : nullptr;
    SetEnabled(false);
    return _selectedMesh;
}

void VeganModeMeshFilter::SetSelectedMesh(engine::Ref<engine::Mesh> mesh) {
    _selectedMesh = std::move(mesh);
    // Counts as the choice, so a later read, including the one from Start, returns this mesh and
    // leaves the target's mesh alone.
    _chosen = true;
}

void VeganModeMeshFilter::Start() { selectedMesh(); }

void VeganModeMeshFilter::OnDestroy() {
    // Dropping the callback also releases whatever it captured.
    isVeganModeEnabled = nullptr;
    _selectedMesh = veganMesh = nullptr;
    targetMeshFilter = nullptr;
}

engine::Ref<engine::Transform> VeganModeTransformFilter::selectedTransform() {
    if (_selected) return _selected;
    if (veganMode && nonVeganMode) {
        // An unset callback counts as the setting being off, so the usual variant stays and the
        // vegan one goes. The callback is asked only when both variants are set.
        const bool vegan = isVeganModeEnabled && isVeganModeEnabled();
        _selected = vegan ? veganMode : nonVeganMode;
        auto other = vegan ? nonVeganMode : veganMode;
        other->gameObject()->SetActive(false);
        engine::Object::Destroy(other->gameObject());
        (vegan ? nonVeganMode : veganMode) = nullptr;
    } else {
        _selected = veganMode ? veganMode : nonVeganMode;
    }
    SetEnabled(false);
    return _selected;
}

void VeganModeTransformFilter::Start() { selectedTransform(); }

void VeganModeTransformFilter::OnDestroy() {
    isVeganModeEnabled = nullptr;
    _selected = nullptr;
    veganMode = nonVeganMode = nullptr;
}

} // namespace Maroki
