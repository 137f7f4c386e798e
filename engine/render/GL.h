// GL: immediate drawing with the material of the last Material::SetPass: the matrix stack
// (PushMatrix / PopMatrix save both the model-view and the projection), pixel and orthographic
// matrices, and vertex lists between Begin and End. Draws go to RenderTexture::active() (the
// screen when null). Inside a camera's post-render step the matrices are that camera's.
//
// Pixel and orthographic matrices are for drawing on top of a picture: while one is loaded,
// drawing ignores the depth buffer (no test, no write).
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Math.h"

namespace engine {

class ENGINE_RENDER_API GL {
public:
    static constexpr int LINES = 1;
    static constexpr int LINE_STRIP = 2;
    static constexpr int TRIANGLES = 4;
    static constexpr int TRIANGLE_STRIP = 5;
    static constexpr int QUADS = 7;

    static void PushMatrix();
    static void PopMatrix();
    // Model-view becomes identity.
    static void LoadIdentity();
    // One unit per pixel of the active target, origin at its lower left; model-view identity.
    static void LoadPixelMatrix();
    static void LoadPixelMatrix(float left, float right, float bottom, float top);
    // (0, 0) at the lower left of the target to (1, 1) at the upper right; model-view identity.
    static void LoadOrtho();
    static void LoadProjectionMatrix(const Matrix4x4& projection);
    static void MultMatrix(const Matrix4x4& m);
    static Matrix4x4 modelview();
    static void SetModelview(const Matrix4x4& m);

    // Sets the viewport in pixels of the active target.
    static void Viewport(const Rect& pixelRect);
    static void Clear(bool clearDepth, bool clearColor, const engine::Color& background, float depth = 1.0f);

    static void Begin(int mode);
    static void Color(const engine::Color& c);
    static void TexCoord2(float u, float v);
    static void Vertex3(float x, float y, float z);
    static void Vertex(const Vector3& v) { Vertex3(v.x, v.y, v.z); }
    static void End();

    // Hands queued GL work to the driver.
    static void Flush();
};

} // namespace engine
