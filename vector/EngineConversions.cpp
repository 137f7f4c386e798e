// Conversions between the toolkit's plain data and engine assets.
#include "vector/EngineConversions.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "vector/AtlasBuilder.h"
#include "vector/VectorImageUtils.h"
#include "vector/VectorLog.h"
#include "vector/VectorShaders.h"

namespace VumoVectorGraphics::EngineConversions {

using VumoPolygon::Meshes::VectorMesh;

namespace {

// Copies meshes, textures, sprites and vector image assets between the toolkit's plain arrays and
// engine objects. The mesh builders pass positions, triangles and colours to FillMesh, which
// checks the indices, and then add UVs and normals themselves. Rendered sprites and image atlases
// become textures through ToTexture2D. When building a mesh from a VectorMesh or a sprite, an
// optional per-vertex array of the wrong length is left out, while bad triangles make the whole
// result null or empty.
engine::Color32 ToEngine(Color32 c) { return {c.r, c.g, c.b, c.a}; }
Color32 FromEngine(engine::Color32 c) { return {c.r, c.g, c.b, c.a}; }

// An empty list passes, so a mesh without triangles is accepted. With 4 vertices, {0, 1, 2, 2, 3,
// 0} passes, {0, 1, 4} fails on the 4 and {0, 1} fails on its length.
bool IndicesFit(const std::vector<std::uint32_t>& indices, size_t vertexCount) {
    if (indices.size() % 3 != 0) return false;
    return std::all_of(indices.begin(), indices.end(), [&](std::uint32_t i) { return i < vertexCount; });
}

// Positions, triangles and colours shared by every mesh made here; false (logged) for bad indices.
bool FillMesh(engine::Mesh& out, std::vector<engine::Vector3> positions, std::vector<std::uint32_t> indices,
              const std::vector<Color32>& colors, const char* what) {
    if (!IndicesFit(indices, positions.size())) {
        VectorLog::Error(std::string(what) + ": the triangles address vertices the mesh does not have");
        return false;
    }
    // Taken before positions is moved from, because the colour check below still needs it.
    const size_t count = positions.size();
    // 65535 vertices stay with 16-bit indices; 65536 switch to 32-bit ones.
    out.SetIndexFormat(count > 65535 ? engine::IndexFormat::UInt32 : engine::IndexFormat::UInt16);
    out.SetVertices(std::move(positions));
    // Colours are all or nothing: a list that does not match the vertex count is skipped whole,
    // without an error.
    if (colors.size() == count) {
        std::vector<engine::Color32> c;
        c.reserve(count);
        for (auto v : colors) c.push_back(ToEngine(v));
        out.SetColors32(std::move(c));
    }
    out.SetSubMeshCount(1);
    out.SetIndices(std::move(indices), 0, true);
    return true;
}

// Setting rows (row, 0) as normals (row, 0, 0); none when there are no rows.
std::vector<engine::Vector3> RowsAsNormals(const std::vector<glm::vec2>& rows, size_t count) {
    std::vector<engine::Vector3> normals;
    // An empty result covers both a length mismatch and a mesh without vertices. Callers test for
    // it before SetNormals, so the normals are left alone in either case.
    if (rows.size() != count) return normals;
    normals.reserve(count);
    for (auto r : rows) normals.push_back({r.x, r.y, 0.0f});
    return normals;
}

} // namespace

// ---------------------------------------------------------------- meshes

engine::Ref<engine::Mesh> ToMesh(const VectorMesh& mesh) {
    auto out = engine::MakeRef<engine::Mesh>();
    out->SetName(mesh.name);
    std::vector<engine::Vector3> positions(mesh.vertices.begin(), mesh.vertices.end());
    const size_t count = positions.size();
    if (!FillMesh(*out, std::move(positions), mesh.triangles, mesh.colors32, "Vector mesh")) return nullptr;
    if (mesh.uv.size() == count) out->SetUVs(mesh.uv);
    // The mesh's own normals win. Setting rows would need the same channel, so uv3 is ignored when
    // both are present.
    if (mesh.normals.size() == count) {
        out->SetNormals(mesh.normals);
    } else if (auto rows = RowsAsNormals(mesh.uv3, count); !rows.empty()) {
        out->SetNormals(std::move(rows));
    }
    return out;
}

VectorMesh FromMesh(const engine::Mesh& mesh) {
    VectorMesh out;
    out.name = mesh.name();
    out.vertices.assign(mesh.vertices().begin(), mesh.vertices().end());
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& indices = mesh.GetIndices(s);
        // Sub-meshes are joined in order with their indices unchanged, as they address the one
        // vertex array copied above: {0, 1, 2} and {2, 3, 0} become {0, 1, 2, 2, 3, 0}.
        out.triangles.insert(out.triangles.end(), indices.begin(), indices.end());
    }
    for (auto c : mesh.colors32()) out.colors32.push_back(FromEngine(c));
    // Setting rows that ToMesh stored in the normals come back here as normals, not as uv3.
    out.normals.assign(mesh.normals().begin(), mesh.normals().end());
    out.uv.assign(mesh.uv().begin(), mesh.uv().end());
    out.UpdateIndexFormat();
    out.RecalculateBounds();
    return out;
}

// ---------------------------------------------------------------- textures

engine::Ref<engine::Texture2D> ToTexture2D(const VectorUtils::RawTexture& raw) {
    // Raised to 1 so that an empty raw texture still gives a valid size. A 4 x 4 raw texture with
    // the wrong number of pixels keeps its size and becomes 4 x 4 transparent pixels.
    const int w = std::max(raw.Width, 1), h = std::max(raw.Height, 1);
    auto tex = engine::MakeRef<engine::Texture2D>(w, h, engine::TextureFormat::RGBA32, false, true);
    tex->SetWrapMode(engine::TextureWrapMode::Clamp);
    tex->SetFilterMode(engine::FilterMode::Bilinear);
    // Both sizes are known to be positive before the cast, which makes the product a size_t one
    // instead of an int that could overflow.
    if (raw.Width > 0 && raw.Height > 0 && raw.Rgba.size() == static_cast<size_t>(raw.Width) * raw.Height) {
        std::vector<engine::Color32> pixels;
        pixels.reserve(raw.Rgba.size());
        for (auto c : raw.Rgba) pixels.push_back(ToEngine(c));
        tex->SetPixels32(pixels);
    } else {
        tex->SetPixels32(std::vector<engine::Color32>(static_cast<size_t>(w) * h, engine::Color32(0, 0, 0, 0)));
    }
    tex->Apply(false);
    return tex;
}

VectorUtils::RawTexture ToRawTexture(const engine::Texture2D& texture) {
    VectorUtils::RawTexture raw;
    if (!texture.isReadable()) {
        (void)texture.GetPixels32(); // logs the engine's "not readable" error
        return raw;
    }
    auto pixels = texture.GetPixels32();
    raw.Width = texture.width();
    raw.Height = texture.height();
    raw.Rgba.reserve(pixels.size());
    for (auto c : pixels) raw.Rgba.push_back(FromEngine(c));
    return raw;
}

// ---------------------------------------------------------------- sprites

engine::Ref<engine::Sprite> ToSprite(IVectorRenderer& renderer, const VectorSprite& sprite, float scale,
                                     int antiAliasing) {
    // Written as negated comparisons so that NaN is rejected too; a test for <= 0 would let it
    // through.
    if (!(scale > 0.0f) || !(sprite.pixelsPerUnit > 0.0f)) return nullptr;
    // The 0.001 absorbs float noise that would add a pixel: 64.0005 gives 64, while 64.01 gives
    // 65.
    const int w = static_cast<int>(std::ceil(sprite.rect.width * scale - 0.001f));
    const int h = static_cast<int>(std::ceil(sprite.rect.height * scale - 0.001f));
    if (w < 1 || h < 1) return nullptr;
    auto pixels = VectorUtils::RenderSpriteToTexture2D(
        renderer, sprite, w, h, VectorMaterial{VectorShaders::kVectorShader, {}}, antiAliasing, true, false);
    // The sprite's rectangle below assumes exactly w x h pixels, so any other size is refused.
    if (!pixels || pixels->Width != w || pixels->Height != h) return nullptr;
    auto texture = ToTexture2D(*pixels);
    texture->SetName("VectorSprite");
    // Pixels per unit grow with the texture, so the world size does not change: a rect 100 wide at
    // 100 per unit is 1 unit, and at scale 2 it is 200 pixels at 200 per unit, still 1 unit.
    auto out = engine::Sprite::Create(texture, engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                                      {sprite.pivot.x, sprite.pivot.y}, sprite.pixelsPerUnit * scale);
    return out;
}

engine::Ref<engine::Mesh> ToMesh(const VectorSprite& sprite) {
    auto out = engine::MakeRef<engine::Mesh>();
    out->SetName("VectorSprite");
    std::vector<engine::Vector3> positions;
    for (auto v : sprite.UnitVertices()) positions.push_back({v.x, v.y, 0.0f});
    const size_t count = positions.size();
    std::vector<std::uint32_t> indices(sprite.indices.begin(), sprite.indices.end());
    if (!FillMesh(*out, std::move(positions), std::move(indices), sprite.colors, "Vector sprite")) return nullptr;
    if (sprite.uv0.size() == count) out->SetUVs(sprite.uv0);
    if (auto rows = RowsAsNormals(sprite.uv2, count); !rows.empty()) out->SetNormals(std::move(rows));
    return out;
}

// ---------------------------------------------------------------- vector image assets

VectorImageMesh ToVectorImageMesh(const InternalBridge::VectorImageAsset* asset, float pixelsPerUnit) {
    if (!asset || !(pixelsPerUnit > 0.0f)) return {};
    // Has to come before Find, which looks the shader up by name.
    VectorShaders::Register();
    auto shader = engine::Shader::Find(VectorShaders::kVectorShader);
    if (!shader) return {};

    VectorImageMesh out;
    out.mesh = engine::MakeRef<engine::Mesh>();
    out.mesh->SetName("VectorImage");
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Vector3> normals;
    std::vector<Color32> colors;
    bool anyRow = false;
    for (const auto& v : asset->vertices) {
        // For an image 50 high at 10 pixels per unit, y = 10 becomes (50 - 10) / 10 = 4 and y = 50
        // becomes 0. z is passed on unscaled.
        positions.push_back(
            {v.position.x / pixelsPerUnit, (asset->size.y - v.position.y) / pixelsPerUnit, v.position.z});
        uvs.push_back(v.uv);
        colors.push_back(v.tint);
        normals.push_back({static_cast<float>(v.settingIndex), 0.0f, 0.0f});
        // A single row other than 0 is enough to make the finished mesh unreadable at the end.
        anyRow |= v.settingIndex != 0;
    }
    std::vector<std::uint32_t> indices(asset->indices.begin(), asset->indices.end());
    if (!FillMesh(*out.mesh, std::move(positions), std::move(indices), colors, "Vector image")) return {};
    // UVs and normals must go in before that last step, after which the mesh data can no longer be
    // read. The loop adds one of each per vertex, so no length check is needed.
    out.mesh->SetUVs(std::move(uvs));
    out.mesh->SetNormals(std::move(normals));

    out.material = engine::MakeRef<engine::Material>(shader);
    out.material->SetName("VectorImage");
    // Without an atlas the material keeps the shader's own default for the settings table and gets
    // no main texture.
    if (asset->atlas) {
        out.texture = ToTexture2D(VectorImageUtils::BuildAtlasWithEncodedSettings(asset->settings, *asset->atlas));
        out.texture->SetName("VectorImageAtlas");
        out.material->SetMainTexture(out.texture);
        out.material->SetFloat(VectorShaders::kUseSettingsTable, 1.0f);
    }
    // Rows other than 0 live in the normals, which batching would renormalise.
    if (anyRow) out.mesh->UploadMeshData(true);
    return out;
}

} // namespace VumoVectorGraphics::EngineConversions
