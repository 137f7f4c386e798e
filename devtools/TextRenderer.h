// TextRenderer: short texts in the 3D scene for developers, one textured quad per character in
// the glyph texture of a dynamic system font. A text is one line, one world unit high before its
// transform; each distinct character gets its quad once, and drawing a text queues one mesh draw
// per character (engine Graphics::DrawMesh) for every camera of the frame, coloured through one
// shared property block. When the font's texture is rebuilt the quads are refreshed in place and
// the frame's texts are drawn again.
#pragma once

#include "devtools/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/text/CharacterInfo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Font;
class Material;
class Mesh;
} // namespace engine

namespace VumoDebug {

class DEVTOOLS_API TextRenderer {
public:
    static constexpr const char* DefaultFontName = "Courier";

    struct CharMesh {
        engine::CharacterInfo CharInfo;
        engine::Ref<engine::Mesh> Mesh; // null for a character the font has no glyph for
    };
    struct Message {
        std::string Text;
        engine::Matrix4x4 Transform{1};
        engine::Color Color;
    };

    explicit TextRenderer(int fontSize);
    // The installed family `fontName`, or "Courier" when it does not load.
    TextRenderer(const std::string& fontName, int fontSize);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // At `worldPosition`, unrotated, `size` world units high.
    void Draw(const std::string& text, const engine::Vector3& worldPosition, const engine::Color& color, float size);
    void Draw(const std::string& text, const engine::Matrix4x4& transform, const engine::Color& color);

    const std::shared_ptr<engine::Font>& Font() const { return m_Font; }
    // World units per font pixel before the message transform: one over the line height.
    float GlyphScale() const;
    const std::map<char32_t, CharMesh>& CharMeshMap() const { return s_CharMeshMap; }
    // The texts drawn in this frame (since the last texture rebuild in it).
    const std::vector<Message>& WaitingToDraw() const { return s_WaitingToDraw; }
    const engine::Ref<engine::Material>& FontMaterial() const { return m_Material; }
    int ColorPropertyId() const { return m_ColorPropertyId; }

private:
    void AddCharacters(const std::u32string& text);
    void DrawMessage(const Message& message);
    void RebuildMeshes();
    void DrawMessages();
    // Fills the quad's corners and texture coordinates from the glyph record.
    void SetQuad(engine::Mesh& mesh, const engine::CharacterInfo& info) const;

    std::shared_ptr<engine::Font> m_Font;
    engine::Ref<engine::Material> m_Material;
    std::map<char32_t, CharMesh> s_CharMeshMap;
    std::vector<Message> s_WaitingToDraw;
    uint64_t m_WaitingFrame = 0; // the frame s_WaitingToDraw belongs to
    engine::MaterialPropertyBlock FontMaterialPropertyBlock;
    int m_ColorPropertyId = 0;
    int m_RebuiltHandler = 0;
};

} // namespace VumoDebug
