// Drawing a large mesh into part of its target (a partial redraw's scissor): only the runs of
// triangles that can reach that part are sent, in their own order, so the pixels inside come out
// exactly as a draw of the whole mesh gives them while the rest is never set up. Private to
// engine/render.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Mesh;

namespace render_internal {

// Meshes with fewer vertices are drawn whole: sorting out their triangles costs more than the
// rasterizer's work on them.
inline constexpr int kMinClippedMeshVertices = 1024;

// Draws the sub-mesh's triangles (every sub-mesh with -1) that are not wholly outside the clip
// space box of `objectToClip` (the part being redrawn mapped onto -1..1 in x and y), with the
// bound material and its object matrix already set. Returns false, having drawn nothing, when
// the mesh is not worth it or cannot be read: the caller draws it whole.
bool DrawMeshWithin(Mesh& mesh, int subMesh, const Matrix4x4& objectToClip);

} // namespace render_internal
} // namespace engine
