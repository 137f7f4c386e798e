// TextMesh: text in the world, laid out by engine/text and drawn with the font's atlas
// ("GUI/Text Shader" by default). One pixel of the laid-out text is characterSize / 10 world
// units; the anchor puts the block of lines relative to the object's origin and the alignment
// lines them up with each other. Colour tags of rich text colour their runs.
#pragma once

#include "engine/render/Export.h"

#include "engine/render/Renderer.h"
#include "engine/text/FontStyle.h"
#include "engine/text/TextGenerationSettings.h"
#include "engine/text/TextGenerator.h"

#include <memory>
#include <string>

namespace engine {

class Font;
class Texture2D;

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

class ENGINE_RENDER_API TextMesh : public Renderer {
public:
    TextMesh();
    TextMesh(const TextMesh& other);

    const std::string& text() const { return m_Text; }
    void SetText(std::string text);
    const std::shared_ptr<Font>& font() const { return m_Font; }
    void SetFont(std::shared_ptr<Font> font);
    // Pixels; 0 means the font's own size.
    int fontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style);
    float characterSize() const { return m_CharacterSize; }
    void SetCharacterSize(float size);
    float lineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing);
    TextAnchor anchor() const { return m_Anchor; }
    void SetAnchor(TextAnchor anchor);
    TextAlignment alignment() const { return m_Alignment; }
    void SetAlignment(TextAlignment alignment);
    const Color& color() const { return m_Color; }
    void SetColor(const Color& color);
    bool richText() const { return m_RichText; }
    void SetRichText(bool rich);
    float offsetZ() const { return m_OffsetZ; }
    void SetOffsetZ(float z);

    Bounds localBounds() const override;

    static const Ref<Material>& defaultMaterial();

protected:
    bool PrepareForRender() override;
    void CollectDraws(const Camera& camera, render_internal::DrawList& out) override;
    // The glyph texture's version: new glyphs redraw the text.
    uint64_t externalVersion() const override;

private:
    void Changed();
    bool Generate();

    std::string m_Text;
    std::shared_ptr<Font> m_Font;
    int m_FontSize = 0;
    FontStyle m_FontStyle = FontStyle::Normal;
    float m_CharacterSize = 1.0f;
    float m_LineSpacing = 1.0f;
    TextAnchor m_Anchor = TextAnchor::UpperLeft;
    TextAlignment m_Alignment = TextAlignment::Left;
    Color m_Color = Color::white();
    bool m_RichText = true;
    float m_OffsetZ = 0.0f;

    TextGenerator m_Generator;
    bool m_TextDirty = true;
    uint64_t m_Generation = ~0ull;
    std::vector<Vector3> m_Local; // glyph corners in the object's space
    std::vector<render_internal::BatchVertex> m_World;
    std::vector<uint32_t> m_Indices;
    Bounds m_LocalBounds;
    Ref<Texture2D> m_Atlas;
};

} // namespace engine
