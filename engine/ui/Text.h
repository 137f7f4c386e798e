// Text: a string drawn in a font over the graphic's rectangle, laid out by the text generator
// (engine/text): size, style, alignment, wrapping and overflow, line spacing, rich-text tags
// (<b>, <i>, <color>, <size>) and best fit (the largest size between the limits that fits).
// Right-to-left scripts are shaped and ordered by the generator.
//
// As a layout element it answers its preferred width (the widest line unwrapped) and its
// preferred height (wrapped at its current width), so fitters and groups can size around it.
// Glyphs are drawn at the canvas's scale, so text stays sharp however the canvas is scaled.
#pragma once

#include "engine/ui/Export.h"

#include "engine/text/FontStyle.h"
#include "engine/text/TextGenerationSettings.h"
#include "engine/text/TextGenerator.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"

#include <memory>
#include <string>

namespace engine {

class Font;

class ENGINE_UI_API Text : public MaskableGraphic, public ILayoutElement {
public:
    Text();
    Text(const Text& other);
    ~Text() override;

    // The app's default face (Comfortaa with the registry's fallbacks), made on first use.
    static std::shared_ptr<Font> GetDefaultFont();

    const std::string& text() const { return m_Text; }
    virtual void SetText(const std::string& value);
    const std::shared_ptr<Font>& font() const { return m_Font; }
    void SetFont(const std::shared_ptr<Font>& font);
    int fontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style);
    float lineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing);
    bool supportRichText() const { return m_RichText; }
    void SetSupportRichText(bool v);
    // Right-to-left runs are put in visual order by the layout unless the text already is (the
    // localization layer hands Arabic over shaped and in visual order).
    bool bidiReordering() const { return m_BidiReordering; }
    void SetBidiReordering(bool v);
    TextAnchor alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor a);
    HorizontalWrapMode horizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode m);
    bool resizeTextForBestFit() const { return m_BestFit; }
    void SetResizeTextForBestFit(bool v);
    int resizeTextMinSize() const { return m_MinSize; }
    void SetResizeTextMinSize(int v);
    int resizeTextMaxSize() const { return m_MaxSize; }
    void SetResizeTextMaxSize(int v);

    // Pixels per canvas unit the glyphs are drawn at (the canvas's scale factor).
    float pixelsPerUnit() const;
    TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;
    // The generator of the drawn text (lines, characters, the size best fit chose).
    TextGenerator& cachedTextGenerator() const { return m_Generator; }
    // A second generator for layout questions, so they do not disturb the drawn result.
    TextGenerator& cachedTextGeneratorForLayout() const { return m_LayoutGenerator; }

    Ref<Texture> mainTexture() const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void Changed();

    std::string m_Text;
    std::shared_ptr<Font> m_Font;
    int m_FontSize = 14;
    FontStyle m_FontStyle = FontStyle::Normal;
    float m_LineSpacing = 1.0f;
    bool m_RichText = true;
    bool m_BidiReordering = true;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Truncate;
    bool m_BestFit = false;
    int m_MinSize = 10;
    int m_MaxSize = 40;
    mutable TextGenerator m_Generator;
    mutable TextGenerator m_LayoutGenerator;
};

} // namespace engine
