// IMeshModifier: a component that rewrites its graphic's vertices after the graphic filled them
// (outlines, shadows, gradients). Modifiers run in component order.
#pragma once

namespace engine {

class VertexHelper;

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& verts) = 0;
};

} // namespace engine
