// A cell's tile (GridComponentElement.h).
#include "games/elements_lab/table/GridComponentElement.h"

#include "games/elements_lab/kit/ScopedAssets.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Zintra {

// Prepares and animates one element's tile. Awake takes the renderer, its material and the rest
// height, which the other methods rely on, so it has to run before Setup or Jump. For an evolved
// cell Setup loads the atlas and moves the mesh's coordinates into the element's square; otherwise
// it hides the tile. Jump runs the bounce as a coroutine that moves only the local position.
engine::Ref<engine::Material> GridComponentElement::GetMaterial() const { return material; }

void GridComponentElement::Awake() {
    renderer = GetComponentInChildren<engine::Renderer>(true);
    orgYPos = transform()->localPosition().y;
    if (renderer) material = renderer->material();
}

void GridComponentElement::Setup(bool hasBeenEvolved, int atomicNumber) {
    if (hasBeenEvolved) {
        SetTexture(atomicNumber);
        return;
    }
    if (renderer) renderer->SetEnabled(false);
    SetEnabled(false);
}

const char* GridComponentElement::AtlasOf(int atomicNumber, int divisions) {
    return atomicNumber > divisions * divisions ? kAtlas1 : kAtlas0;
}

engine::Vector2Int GridComponentElement::AtlasCell(int atomicNumber, int divisions) {
    const int n = std::max(1, divisions);
    const int i = atomicNumber - 1;
    // With 8 divisions element 10 has index 9, so row 1 and column 1. Element 65 has index 64, so
    // row 8 and column 0; its v starts at 8 / 8 = 1, which wraps to the bottom of the second
    // atlas.
    const int row = i / n;
    // (rows 8 and beyond repeat into the second atlas, whose texture wraps)
    return {i - n * row, row};
}

engine::Vector2 GridComponentElement::GetAtlasUV(engine::Vector2 uv, int atomicNumber, int divisions, float scale,
                                                 float margin) {
    // For column 1 with scale 0.125 and margin 0.015625, u = 0 becomes 0.140625 and u = 1 becomes
    // 0.234375, both just inside the cell's 0.125 to 0.25.
    const engine::Vector2Int cell = AtlasCell(atomicNumber, divisions);
    return {scale * uv.x + scale * static_cast<float>(cell.x) + (uv.x < 0.5f ? margin : -margin),
            scale * uv.y + scale * static_cast<float>(cell.y) + (uv.y < 0.5f ? margin : -margin)};
}

void GridComponentElement::SetTexture(int atomicNumber) {
    const int n = std::max(1, numAtlasDivisions);
    auto atlas = ScopedAssets::Load<engine::Texture>(AtlasOf(atomicNumber, n));
    if (!atlas) engine::Debug::LogWarning(std::string("[PeriodicTable] No atlas ") + AtlasOf(atomicNumber, n));
    if (atlas) atlas->SetWrapMode(engine::TextureWrapMode::Repeat);
    if (material && atlas) material->SetMainTexture(atlas);
    // The tile's own copy of its mesh, its coordinates moved into the element's cell.
    auto filter = renderer ? renderer->GetComponent<engine::MeshFilter>() : nullptr;
    if (!filter || !filter->sharedMesh()) return;
    auto mesh = filter->mesh();
    const float s = 1.0f / static_cast<float>(n), p = s / 8.0f;
    std::vector<engine::Vector2> uv = mesh->uv();
    // Expects the mesh's own 0 to 1 coordinates; a second pass over the result would shrink them
    // again.
    for (auto& c : uv) c = GetAtlasUV(c, atomicNumber, n, s, p);
    mesh->SetUVs(std::move(uv));
}

void GridComponentElement::Jump() {
    // The old jump is stopped first, or two coroutines would write the position at once. It may
    // leave the tile in mid-air, which is why Jumping begins by sinking.
    StopCoroutine("Jumping");
    StartCoroutine("Jumping", Jumping());
}

engine::Routine GridComponentElement::Jumping() {
    auto t = transform();
    while (t->localPosition().y > orgYPos) {
        engine::Vector3 p = t->localPosition();
        // At 5 units a second a 0.02 s frame sinks 0.1, and the max stops it at the rest height so
        // that the loop ends.
        p.y = std::max(orgYPos, p.y - kSinkSpeed * engine::Time::deltaTime());
        t->SetLocalPosition(p);
        co_await engine::NextFrame{};
    }
    for (float time = 0.0f; time < 1.0f; time += engine::Time::deltaTime()) {
        // The absolute value turns the sine's dips into further bounces, and (1 - time) lowers
        // them to nothing: at time 0.5 the lift is 0.7 * 0.959 * 0.5, about 0.34. x and z are set
        // to 0, so the tile belongs at its parent's middle.
        t->SetLocalPosition({0.0f, orgYPos + 0.7f * std::abs(std::sin(10.0f * time)) * (1.0f - time), 0.0f});
        co_await engine::NextFrame{};
    }
    // The last frame drawn falls short of time 1, so the rest place is set exactly here.
    t->SetLocalPosition({0.0f, orgYPos, 0.0f});
}

} // namespace Zintra
