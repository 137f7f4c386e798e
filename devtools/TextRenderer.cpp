// TextRenderer: glyph quads cached per character, queued once per character and frame.
#include "devtools/TextRenderer.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/FontTexture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

#include <vector>

namespace VumoDebug {

using engine::Ref;

TextRenderer::TextRenderer(int fontSize) : TextRenderer(DefaultFontName, fontSize) {}

TextRenderer::TextRenderer(const std::string& fontName, int fontSize) {
    m_Font = engine::Font::CreateDynamicFontFromOSFont(fontName, fontSize);
    // A second try makes sense only for another family; asking for the default again would repeat
    // the same request. With no font at all the object still works, and Draw returns at once.
    if (!m_Font && fontName != DefaultFontName)
        m_Font = engine::Font::CreateDynamicFontFromOSFont(DefaultFontName, fontSize);
    if (!m_Font) engine::Debug::LogWarning("[DevUI] No font for 3D text: neither " + fontName + " nor Courier loads.");
    // The handler hears of rebuilds of other fonts too, hence the address check. Quads are
    // refreshed before the texts are drawn, since drawing reads the cached advances and meshes.
    m_RebuiltHandler = engine::Font::AddTextureRebuiltHandler([this](engine::Font& font) {
        if (&font != m_Font.get()) return;
        RebuildMeshes();
        DrawMessages();
    });
    // A copy of the default text material, so the texture set here does not change the one other
    // text uses.
    m_Material = engine::MakeRef<engine::Material>(*engine::TextMesh::defaultMaterial());
    m_Material->SetName("DevUI 3D Text");
    m_ColorPropertyId = engine::Shader::PropertyToID("_Color");
}

// The handler captures this, so it must be gone before the object is.
TextRenderer::~TextRenderer() { engine::Font::RemoveTextureRebuiltHandler(m_RebuiltHandler); }

// With a line height of 20 pixels one pixel is 0.05 units. Zero, for no font or no line height,
// avoids the division and collapses the quads to a point.
float TextRenderer::GlyphScale() const {
    const int lineHeight = m_Font ? m_Font->lineHeight() : 0;
    return lineHeight > 0 ? 1.0f / static_cast<float>(lineHeight) : 0.0f;
}

void TextRenderer::Draw(const std::string& text, const engine::Vector3& worldPosition, const engine::Color& color,
                        float size) {
    Draw(text, engine::TRS(worldPosition, engine::Quat::identity, engine::Vector3(size)), color);
}

void TextRenderer::Draw(const std::string& text, const engine::Matrix4x4& transform, const engine::Color& color) {
    if (!m_Font) return;
    // Only this frame's texts need drawing again after a rebuild: earlier frames' are gone.
    const uint64_t frame = engine::Time::frameCount64();
    if (frame != m_WaitingFrame) {
        s_WaitingToDraw.clear();
        m_WaitingFrame = frame;
    }
    // Kept as a local copy because AddCharacters may trigger the rebuild handler, which empties
    // the queue; a reference into the vector would then dangle before DrawMessage.
    Message message{text, transform, color};
    s_WaitingToDraw.push_back(message);
    AddCharacters(engine::DecodeUtf8(text));
    DrawMessage(message);
}

void TextRenderer::AddCharacters(const std::u32string& text) {
    // May rebuild the texture, which refreshes the cached quads (and draws the waiting texts).
    m_Font->RequestCharactersInTexture(engine::EncodeUtf8(text));
    for (char32_t ch : text) {
        if (s_CharMeshMap.count(ch)) continue;
        CharMesh entry;
        // A character without a glyph is stored as well, with a null mesh, so later texts find the
        // entry and do not ask the font again.
        if (m_Font->GetCharacterInfo(ch, entry.CharInfo)) {
            entry.Mesh = engine::MakeRef<engine::Mesh>();
            entry.Mesh->SetName("DevUI 3D Text Glyph");
            SetQuad(*entry.Mesh, entry.CharInfo);
        }
        s_CharMeshMap.emplace(ch, std::move(entry));
    }
    // The GPU copy of the glyph texture follows the atlas.
    m_Material->SetTexture("_MainTex", engine::FontTexture::Get(m_Font));
}

// Corners and texture coordinates run in the same order: top left, top right, bottom right, bottom
// left. At a line height of 20, minX 1 and maxX 11 become 0.05 and 0.55.
void TextRenderer::SetQuad(engine::Mesh& mesh, const engine::CharacterInfo& info) const {
    const float s = GlyphScale();
    const float x0 = static_cast<float>(info.minX) * s, x1 = static_cast<float>(info.maxX) * s;
    const float y0 = static_cast<float>(info.minY) * s, y1 = static_cast<float>(info.maxY) * s;
    // Must be read before SetVertices, after which the count is no longer zero. A refreshed quad
    // keeps its two triangles and needs only new bounds.
    const bool fresh = mesh.vertexCount() == 0;
    mesh.SetVertices({{x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}, {x0, y0, 0}});
    mesh.SetUVs({info.uvTopLeft, info.uvTopRight, info.uvBottomRight, info.uvBottomLeft});
    if (fresh) mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    else mesh.RecalculateBounds();
}

// The pen moves in the text's own space and is applied before the message transform, so rotation
// and scale act on the whole line. An advance of 12 at line height 20 moves it 0.6 units.
void TextRenderer::DrawMessage(const Message& message) {
    const float s = GlyphScale();
    engine::Vector3 pen(0);
    for (char32_t ch : engine::DecodeUtf8(message.Text)) {
        auto it = s_CharMeshMap.find(ch);
        if (it == s_CharMeshMap.end() || !it->second.Mesh) continue; // no glyph: no quad, no advance
        FontMaterialPropertyBlock.SetColor(m_ColorPropertyId, message.Color);
        engine::Graphics::DrawMesh(it->second.Mesh,
                                   message.Transform * engine::TRS(pen, engine::Quat::identity, engine::Vector3(1)),
                                   m_Material, 0, {}, 0, &FontMaterialPropertyBlock);
        pen.x += s * static_cast<float>(it->second.CharInfo.advance);
    }
}

void TextRenderer::RebuildMeshes() {
    // Erasing inside the loop would invalidate the map iterator in use, so lost characters are
    // collected and erased afterwards. AddCharacters looks them up afresh when they next appear.
    std::vector<char32_t> dropped;
    for (auto& [ch, entry] : s_CharMeshMap) {
        engine::CharacterInfo info;
        if (!m_Font->GetCharacterInfo(ch, info)) {
            dropped.push_back(ch);
            continue;
        }
        entry.CharInfo = info;
        if (!entry.Mesh) {
            entry.Mesh = engine::MakeRef<engine::Mesh>();
            entry.Mesh->SetName("DevUI 3D Text Glyph");
        }
        SetQuad(*entry.Mesh, info);
    }
    for (char32_t ch : dropped) s_CharMeshMap.erase(ch);
}

void TextRenderer::DrawMessages() {
    m_Material->SetTexture("_MainTex", engine::FontTexture::Get(m_Font));
    for (const Message& m : s_WaitingToDraw) DrawMessage(m);
    s_WaitingToDraw.clear();
}

} // namespace VumoDebug
