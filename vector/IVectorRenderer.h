// What the toolkit needs from the renderer to draw sprites and vector images into textures:
// temporary render targets, an active target, clearing, drawing coloured triangles in the
// unit square, blits and reading pixels back. The engine implements it; the toolkit keeps
// the order of operations (targets restored, edges expanded, materials copied).
#pragma once

#include "vector/Export.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "vector/Color.h"
#include "vector/RawTexture.h"

namespace VumoVectorGraphics {

// A material as the toolkit uses one: a shader name, enabled keywords and named floats.
struct VectorMaterial {
    std::string Shader;
    std::vector<std::string> Keywords;
    bool HasKeyword(const std::string& k) const {
        for (const auto& x : Keywords)
            if (x == k) return true;
        return false;
    }
    void EnableKeyword(const std::string& k) {
        if (!HasKeyword(k)) Keywords.push_back(k);
    }
};

struct RenderTargetDesc {
    int Width = 0, Height = 0;
    int Samples = 1;   // anti-aliasing samples
    bool SRGB = false; // sRGB when the project renders in linear colour space
};

using RenderTargetId = std::int64_t; // 0 is the default (no temporary) target

// Triangles in the unit square, drawn with an orthographic unit-square projection.
struct TriangleArrays {
    const std::vector<glm::vec2>* Vertices = nullptr;
    const std::vector<std::uint32_t>* Indices = nullptr;
    const std::vector<glm::vec2>* UVs = nullptr;      // texture coordinate 0
    const std::vector<Color>* Colors = nullptr;       // may be null: opaque white
    const std::vector<glm::vec2>* Settings = nullptr; // texture coordinate 2, may be null
};

class VECTOR_API IVectorRenderer {
public:
    virtual ~IVectorRenderer() = default;
    virtual bool LinearColorSpace() const = 0;
    virtual RenderTargetId ActiveTarget() const = 0;
    virtual void SetActiveTarget(RenderTargetId target) = 0;
    virtual RenderTargetId GetTemporary(const RenderTargetDesc& desc) = 0;
    virtual void ReleaseTemporary(RenderTargetId target) = 0;
    // Clears colour and depth of the active target.
    virtual void Clear(Color color) = 0;
    // Pass 0 of the material with its main texture set to mainTex (or none) for the draw.
    virtual void DrawTriangles(const VectorMaterial& material, const VectorUtils::RawTexture* mainTex,
                               const TriangleArrays& arrays) = 0;
    // Copies src into dst, through pass 0 of the material when one is given.
    virtual void Blit(RenderTargetId src, RenderTargetId dst, const VectorMaterial* material) = 0;
    // RGBA8 pixels (0, 0, width, height) of the active target.
    virtual VectorUtils::RawTexture ReadPixels(int width, int height) = 0;
    virtual bool HasShader(const std::string& name) const = 0;
};

} // namespace VumoVectorGraphics
