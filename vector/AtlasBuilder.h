// Atlases and sprites (namespace VectorUtils): one fill atlas per geometry list holding every
// gradient and texture fill, a 2x2 white block for solid colours and, optionally, a table of
// per-fill settings encoded in texels for the vector shader; UVs and setting rows per geometry;
// sprites and meshes from the gathered channels; rendering a sprite into a texture.
#pragma once

#include "vector/Export.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "vector/Geometry.h"
#include "vector/IVectorRenderer.h"
#include "vector/Rect.h"
#include "vector/VectorMesh.h"
#include "vector/VectorSprite.h"
#include "vector/VectorUtils.h"

namespace VumoVectorGraphics::VectorUtils {

// Entries in order of first appearance of each fill; a fill met again replaces its texels.
using FillAtlasEntries = std::vector<std::pair<std::shared_ptr<IFill>, AtlasEntry>>;

inline constexpr const char* kExpandEdgesShader = "Vumo/VectorGraphics/VectorExpandEdges";

// Power-of-two atlas with encoded settings, then UVs for every geometry; none without fills.
VECTOR_API std::optional<TextureAtlas> GenerateAtlasAndFillUVs(const GeometryList& geoms, int rasterSize);
VECTOR_API std::optional<TextureAtlas> GenerateAtlas(const GeometryList& geoms, int rasterSize, bool generatePOTTexture,
                                                     bool encodeSettings);
void FillUVs(const GeometryList& geoms, const TextureAtlas& texAtlas);
VECTOR_API std::vector<glm::vec2> GenerateShapeUVs(const std::vector<glm::vec2>& verts,
                                                   const VumoVectorGraphics::Rect& bounds, const Matrix2D& uvTransform);
VECTOR_API int NextPOT(int v);
void EncodeSettings(const GeometryList& geoms, const FillAtlasEntries& fills, RawTexture& rawAtlasTex,
                    glm::vec2 whiteTexelsScreenPos);

// Null (with an error logged) when the geometries hold more vertices than 16-bit indices reach.
VECTOR_API VectorSpritePtr BuildSprite(const GeometryList& geoms, float svgPixelsPerUnit, Alignment alignment,
                                       glm::vec2 customPivot, int gradientResolution, bool flipYAxis);
VECTOR_API VectorSpritePtr BuildSprite(const GeometryList& geoms, VumoVectorGraphics::Rect rect, float svgPixelsPerUnit,
                                       Alignment alignment, glm::vec2 customPivot, int gradientResolution,
                                       bool flipYAxis);

// False (and empty indices) when an index does not fit in 16 bits, rather than wrapping it.
bool FillVertexChannels(const GeometryList& geoms, float pixelsPerUnit, bool hasUVs, std::vector<glm::vec2>& vertices,
                        std::vector<std::uint16_t>& indices, std::vector<VumoVectorGraphics::Color>& colors,
                        std::vector<glm::vec2>& uvs, std::vector<glm::vec2>& settingIndices, bool flipYAxis);
VECTOR_API void FillMesh(VumoPolygon::Meshes::VectorMesh& mesh, const GeometryList& geoms, float svgPixelsPerUnit,
                         bool flipYAxis);

void FlipYAxis(std::vector<glm::vec2>& vertices);
// Makes the winding of the range follow its first usable triangle's turn and flipYAxis.
VECTOR_API void FlipRangeIfNecessary(const std::vector<glm::vec2>& vertices, std::vector<int>& indices, int indexStart,
                                     int indexEnd, bool flipYAxis);

// --- rendering through the engine's renderer
void RenderSprite(IVectorRenderer& renderer, const VectorSprite& sprite, const VectorMaterial& mat, bool clear);
VECTOR_API void RenderFromArrays(IVectorRenderer& renderer, const std::vector<glm::vec2>& vertices,
                                 const std::vector<std::uint32_t>& indices, const std::vector<glm::vec2>& uvs,
                                 const std::vector<VumoVectorGraphics::Color>* colors,
                                 const std::vector<glm::vec2>* settings, const RawTexture* texture,
                                 const VectorMaterial& mat, bool clear);
// Null for a size below 1. With expandEdges the sprite is drawn twice: once to build the
// expanded background, once on top (the expansion is skipped, with a warning, without its shader).
VECTOR_API std::shared_ptr<RawTexture> RenderSpriteToTexture2D(IVectorRenderer& renderer, const VectorSprite& sprite,
                                                               int width, int height, const VectorMaterial& mat,
                                                               int antiAliasing, bool expandEdges,
                                                               bool skipAlphaPremultiply);
// Created on first use and cached for the process; null while the shader is missing.
VECTOR_API const VectorMaterial* ExpandEdgesMaterial(const IVectorRenderer& renderer);

} // namespace VumoVectorGraphics::VectorUtils
