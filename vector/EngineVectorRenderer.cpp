// IVectorRenderer on the engine's render textures, immediate drawing and blits.
#include "vector/EngineVectorRenderer.h"

#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "vector/AtlasBuilder.h"
#include "vector/EngineConversions.h"
#include "vector/EngineVectorLog.h"
#include "vector/VectorLog.h"
#include "vector/VectorShaders.h"

namespace VumoVectorGraphics {

// Carries out the toolkit's drawing calls on engine render textures, which callers name by number,
// with 0 for the screen. m_Targets maps ids to textures, and m_Temporaries marks the ids whose
// textures must go back to the engine's pool. Clear, DrawTriangles and ReadPixels work on
// whichever target is active, so SetActiveTarget comes before them, while Blit takes its ids
// directly. Materials are built once for each shader and keyword list and then reused, so what one
// draw sets on them is still there for the next.
EngineVectorRenderer::EngineVectorRenderer() {
    VectorShaders::Register();
    EngineVectorLog::Connect();
    m_KnownShaders[VectorShaders::kVectorShader] = true;
    m_KnownShaders[VectorUtils::kExpandEdgesShader] = true;
}

EngineVectorRenderer::~EngineVectorRenderer() {
    for (RenderTargetId id : m_Temporaries) {
        auto it = m_Targets.find(id);
        if (it == m_Targets.end()) continue;
        // Unbound first, so that a texture handed back to the pool is not left as the active
        // target.
        if (engine::RenderTexture::active().get() == it->second.get()) engine::RenderTexture::SetActive(nullptr);
        engine::RenderTexture::ReleaseTemporary(it->second);
    }
}

// Matches by pointer, so a texture keeps its id from call to call. One not seen before is
// registered here, which is why m_Targets and m_NextId are mutable. Such an id is not a temporary,
// so ReleaseTemporary ignores it.
RenderTargetId EngineVectorRenderer::IdOf(const engine::Ref<engine::RenderTexture>& texture) const {
    if (texture.IsNull()) return 0;
    for (const auto& [id, t] : m_Targets)
        if (t.get() == texture.get()) return id;
    const RenderTargetId id = m_NextId++;
    m_Targets.emplace(id, texture);
    return id;
}

engine::Ref<engine::RenderTexture> EngineVectorRenderer::Target(RenderTargetId id) const {
    auto it = m_Targets.find(id);
    return it == m_Targets.end() ? nullptr : it->second;
}

RenderTargetId EngineVectorRenderer::ActiveTarget() const { return IdOf(engine::RenderTexture::active()); }

void EngineVectorRenderer::SetActiveTarget(RenderTargetId target) {
    if (target != 0 && m_Targets.find(target) == m_Targets.end()) {
        VectorLog::Error("Render target " + std::to_string(target) + " is not known; drawing to the screen");
        target = 0;
    }
    // Ids start at 1, so Target(0) finds nothing and returns null, which selects the screen.
    engine::RenderTexture::SetActive(Target(target));
}

RenderTargetId EngineVectorRenderer::GetTemporary(const RenderTargetDesc& desc) {
    auto texture = engine::RenderTexture::GetTemporary(
        std::max(desc.Width, 1), std::max(desc.Height, 1), 0, engine::RenderTextureFormat::ARGB32,
        desc.SRGB ? engine::RenderTextureReadWrite::sRGB : engine::RenderTextureReadWrite::Default,
        std::max(desc.Samples, 1));
    // A new number even if the pool returns a texture used before, so a released id does not come
    // to name a later target.
    const RenderTargetId id = m_NextId++;
    m_Targets.emplace(id, texture);
    m_Temporaries.insert(id);
    return id;
}

void EngineVectorRenderer::ReleaseTemporary(RenderTargetId target) {
    // Does nothing for 0, unknown ids, targets made outside this renderer and ids already
    // released. An id that passes is sure to be in m_Targets, because temporaries enter and leave
    // both containers together.
    if (!m_Temporaries.erase(target)) return;
    auto it = m_Targets.find(target);
    engine::RenderTexture::ReleaseTemporary(it->second);
    m_Targets.erase(it);
}

void EngineVectorRenderer::Clear(Color color) {
    // Binding again makes the active target current even if something else was bound since.
    engine::RenderTexture::SetActive(engine::RenderTexture::active());
    engine::GL::Clear(true, true, engine::Color(color.r, color.g, color.b, color.a));
}

engine::Ref<engine::Material> EngineVectorRenderer::MaterialFor(const VectorMaterial& material) {
    // Shader S with keywords A and B gives the key "S|A|B". The order counts: B before A makes a
    // second, equivalent material.
    std::string key = material.Shader;
    for (const auto& k : material.Keywords) key += "|" + k;
    auto it = m_Materials.find(key);
    // A cached material whose shader is gone is not reused; the code below builds another and
    // replaces the entry.
    if (it != m_Materials.end() && it->second && it->second->shader()) return it->second;
    auto shader = engine::Shader::Find(material.Shader);
    // The failure is not cached, so a shader registered later is found by the next draw.
    if (!shader) return nullptr;
    auto out = engine::MakeRef<engine::Material>(shader);
    out->SetName(material.Shader);
    for (const auto& k : material.Keywords)
        if (out->HasProperty(k)) out->SetFloat(k, 1.0f);
    m_Materials[key] = out;
    return out;
}

void EngineVectorRenderer::DrawTriangles(const VectorMaterial& material, const VectorUtils::RawTexture* mainTex,
                                         const TriangleArrays& arrays) {
    if (!arrays.Vertices || !arrays.Indices || arrays.Indices->empty()) return;
    auto mat = MaterialFor(material);
    if (!mat) return;
    const auto& vertices = *arrays.Vertices;
    const size_t count = vertices.size();

    auto mesh = engine::MakeRef<engine::Mesh>();
    std::vector<engine::Vector3> positions;
    positions.reserve(count);
    for (auto v : vertices) positions.push_back({v.x, v.y, 0.0f});
    mesh->SetIndexFormat(count > 65535 ? engine::IndexFormat::UInt32 : engine::IndexFormat::UInt16);
    mesh->SetVertices(std::move(positions));
    if (arrays.UVs && arrays.UVs->size() == count) mesh->SetUVs(*arrays.UVs);
    if (arrays.Colors && arrays.Colors->size() == count) {
        std::vector<engine::Color> colors;
        colors.reserve(count);
        for (const auto& c : *arrays.Colors) colors.push_back({c.r, c.g, c.b, c.a});
        mesh->SetColors(colors);
    }
    if (arrays.Settings && arrays.Settings->size() == count) {
        std::vector<engine::Vector3> rows;
        rows.reserve(count);
        for (auto s : *arrays.Settings) rows.push_back({s.x, s.y, 0.0f});
        mesh->SetNormals(std::move(rows));
    }
    mesh->SetSubMeshCount(1);
    mesh->SetIndices(*arrays.Indices, 0, false);
    // Reading the count back is how a refused index list is noticed.
    if (mesh->GetIndices(0).size() != arrays.Indices->size()) return; // the engine logged why

    engine::Ref<engine::Texture2D> texture = mainTex ? EngineConversions::ToTexture2D(*mainTex) : nullptr;
    mat->SetMainTexture(texture);
    // Written on each draw because the cached material remembers the last value: an untextured
    // draw after a textured one must go back to 0.
    if (mat->HasProperty(VectorShaders::kUseSettingsTable))
        mat->SetFloat(VectorShaders::kUseSettingsTable, texture ? 1.0f : 0.0f);

    engine::RenderTexture::SetActive(engine::RenderTexture::active());
    // Nothing returns between push and pop, so the caller's matrices come back even when SetPass
    // fails. Under LoadOrtho the target spans 0 to 1 on both axes, so a vertex at (0.5, 0.5) lands
    // in its centre.
    engine::GL::PushMatrix();
    engine::GL::LoadOrtho();
    if (mat->SetPass(0)) engine::Graphics::DrawMeshNow(mesh, engine::Matrix4x4(1.0f));
    engine::GL::PopMatrix();
    // The material outlives this call in m_Materials and would otherwise hold on to the texture
    // until its next draw.
    mat->SetMainTexture(nullptr);
}

void EngineVectorRenderer::Blit(RenderTargetId src, RenderTargetId dst, const VectorMaterial* material) {
    auto source = Target(src);
    if (!source) {
        VectorLog::Error("Blit needs a render target to copy from");
        return;
    }
    engine::Ref<engine::Material> mat = material ? MaterialFor(*material) : nullptr;
    // A null material means a plain copy to Graphics::Blit, so a requested material that cannot be
    // made has to stop here.
    if (material && !mat) return;
    engine::Graphics::Blit(source, Target(dst), mat);
}

VectorUtils::RawTexture EngineVectorRenderer::ReadPixels(int width, int height) {
    if (width < 1 || height < 1) return {};
    auto texture = engine::MakeRef<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, false, true);
    texture->ReadPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0, false);
    return EngineConversions::ToRawTexture(*texture);
}

bool EngineVectorRenderer::HasShader(const std::string& name) const {
    auto it = m_KnownShaders.find(name);
    if (it != m_KnownShaders.end()) return it->second;
    const bool found = static_cast<bool>(engine::Shader::Find(name));
    // Misses are remembered as well, so a shader must be registered before it is first asked for
    // here.
    m_KnownShaders.emplace(name, found);
    return found;
}

} // namespace VumoVectorGraphics
