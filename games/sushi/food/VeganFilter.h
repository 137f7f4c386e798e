// The vegan-mode filters: components on built objects that show the vegan or the usual variant of
// something as the game's vegan-food setting says. Each runs once, on its first frame or when its
// choice is first read, then disables itself; a change of the setting shows at the next load. The
// setting is only read here, through isVeganModeEnabled (filled by the scene).
//
// VeganModeTransformFilter keeps one of two sub-trees, the vegan one when the setting is on, else the
// usual one; the other goes. With only one variant set, that one is kept whatever the setting.
//
// VeganModeMeshFilter gives its target mesh filter veganMesh when the setting is on; otherwise the
// target keeps its mesh. Its choice is the mesh the target shows after it has run (the target's own
// when either part is missing or the setting is off; none without a target).
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Mesh;
class MeshFilter;
class Transform;
} // namespace engine

namespace Maroki {

// What the filters share: only their kind.
class GAMES_SUSHI_API VeganModeFilter : public engine::Component {};

class GAMES_SUSHI_API VeganModeMeshFilter : public VeganModeFilter {
public:
    VeganModeMeshFilter() = default;
    VeganModeMeshFilter(const VeganModeMeshFilter& o)
        : VeganModeFilter(o), veganMesh(o.veganMesh), targetMeshFilter(o.targetMeshFilter) {}

    engine::Ref<engine::Mesh> veganMesh;
    engine::Ref<engine::MeshFilter> targetMeshFilter;
    std::function<bool()> isVeganModeEnabled;

    // The mesh chosen; the first read chooses it (and swaps the target's mesh when it must).
    engine::Ref<engine::Mesh> selectedMesh();
    void SetSelectedMesh(engine::Ref<engine::Mesh> mesh);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Mesh> _selectedMesh;
    bool _chosen = false;
};

class GAMES_SUSHI_API VeganModeTransformFilter : public VeganModeFilter {
public:
    VeganModeTransformFilter() = default;
    VeganModeTransformFilter(const VeganModeTransformFilter& o)
        : VeganModeFilter(o), veganMode(o.veganMode), nonVeganMode(o.nonVeganMode) {}

    engine::Ref<engine::Transform> veganMode;
    engine::Ref<engine::Transform> nonVeganMode;
    std::function<bool()> isVeganModeEnabled;

    // The variant kept; the first read chooses it.
    engine::Ref<engine::Transform> selectedTransform();
    void SetSelectedTransform(engine::Ref<engine::Transform> t) { _selected = std::move(t); }

    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> _selected;
};

} // namespace Maroki
