// MeshAnimationAsset: one of the game's mesh animations: its frames (whole meshes shown one after
// the other), how long one pass over them takes, the sounds bound to frames, a collider outline
// per frame, and the boxes the frames fill. The frames are either frame assets (MeshAsset: a mesh
// with its anchor and content size), as the content's animations hold them, or plain meshes, as
// the animations the scenes make in code hold them; `useObjMeshes` says which. The editing
// operations (the boxes, the outlines, the sounds' bindings) serve the making of assets; at run
// time the game reads them.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/kit/MeshAudioAsset.h"

#include "framework/presentation/MeshAnimation/Engine/MeshAsset.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Mesh;
} // namespace engine

namespace Wispen {

// One frame: a mesh with the point of its content that sits at the mesh's origin (a fraction of
// the content size from its lower-left corner) and that size. Its Crop is the content rectangle
// about the origin; it is the framework's frame asset, which the game's animations share.
using MeshAsset = VumoEngine::MeshAsset;

// A point of a collider outline, in whole numbers.
struct GAMES_GHOST_HOUSE_API intVector2 {
    int x = 0, y = 0;
    bool operator==(const intVector2&) const = default;
    engine::Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    // Each coordinate rounded to the nearest whole number, halves to the even one; a coordinate
    // beyond the integer range (or not a number) becomes the smallest integer.
    static intVector2 FromVector2(engine::Vector2 v);
    static int RoundToInt(float f);
};

// One collider outline.
struct iv2Array {
    std::vector<intVector2> array;
};

// A list of points kept with the data; nothing reads it.
struct Vector2Array {
    std::vector<engine::Vector2> array;
};

struct GAMES_GHOST_HOUSE_API MeshAnimationAsset {
    std::string name;
    engine::Vector2 anchorPoint{0.0f}; // stored, not read by the game
    engine::Vector2 contentSize{0.0f}; // stored, not read by the game
    // The sounds bound to frames; none for a silent animation.
    engine::Ref<MeshAudioAsset> audio;
    // The union of the frames' mesh boxes and of their crops, each about the origin (made by
    // RecalculateBounds and RecalculateCrop, or read with the asset).
    engine::Bounds bounds;
    engine::Bounds crop;
    float duration = 1.0f;
    // The frames as frame assets (used unless useObjMeshes) and as plain meshes (used when it is
    // set). Frames made in code are plain meshes; an animation read from the content says which.
    std::vector<engine::Ref<MeshAsset>> meshAssets;
    std::vector<engine::Ref<engine::Mesh>> meshes;
    bool useObjMeshes = true;
    std::vector<std::vector<intVector2>> m_PolyColliderPointInts;
    // Not stored: the path the asset was placed under, set by the animator that takes it over as
    // its object's own animation (MeshAnimator::AnimationAsset).
    std::string Path;

    // The length of the frame array in use.
    int frameCount() const;
    // The mesh of a frame; none for a frame without one or an index outside the frames.
    engine::Ref<engine::Mesh> FrameMesh(int index) const;
    // Seconds per frame; 0 without frames.
    float Interval() const;
    bool HasSounds() const { return audio != nullptr; }

    // The outline at `index` as points; empty when there is none.
    std::vector<engine::Vector2> GetPolyColliderPoints(int index) const;
    // Keeps every skip-th point, rounded half to even. A skip below 1 is refused (false, nothing
    // changed), as is an index outside the outlines.
    bool SetPolyColliderPoints(int index, const std::vector<engine::Vector2>& newPoints, int skip);
    void SetPolyColliderPointsSize(int size) { m_PolyColliderPointInts.assign(size < 0 ? 0 : size, {}); }
    void ClearPolyColliderPoints() { m_PolyColliderPointInts.clear(); }

    // From a zero box at the origin, grown over the mesh box of every frame asset present (the
    // plain meshes are looked at only when there are no frame assets).
    void RecalculateBounds();
    // From a zero box at the origin, grown over the crop of every frame asset present (plain
    // meshes have no crop).
    void RecalculateCrop();
};

} // namespace Wispen
