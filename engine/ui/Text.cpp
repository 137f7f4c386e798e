// Text: generation settings, the glyph quads, layout answers and following font texture rebuilds.
#include "engine/ui/Text.h"

#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"
#include "engine/ui/internal/FontTextures.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// Enabled texts, so a font's texture rebuild can make the texts that use it generate again.
std::vector<Text*>& Tracked() {
    // Holds raw pointers without owning them, so a text must be taken out before it dies; both
    // OnDisable and the destructor do so.
    static std::vector<Text*> v;
    return v;
}
// Negative means not registered yet. The first text enabled registers one handler that serves all
// texts.
int s_RebuiltHandler = -1;

void OnFontTextureRebuilt(Font& font) {
    // Iterates over a copy, so a text joining or leaving the list during the loop cannot
    // invalidate the iteration.
    auto texts = Tracked();
    for (Text* t : texts) {
        if (t->font().get() == &font) {
            // A rebuild changes neither the string nor the settings, so the generator has to be
            // told explicitly that its result is stale.
            t->cachedTextGenerator().Invalidate();
            t->SetVerticesDirty();
        }
    }
}
} // namespace

Text::Text() = default;

// Copies the settings but not the two generators, which start fresh. The copy is not tracked until
// its own OnEnable.
Text::Text(const Text& other)
    : MaskableGraphic(other), ILayoutElement(other), m_Text(other.m_Text), m_Font(other.m_Font),
      m_FontSize(other.m_FontSize), m_FontStyle(other.m_FontStyle), m_LineSpacing(other.m_LineSpacing),
      m_RichText(other.m_RichText), m_BidiReordering(other.m_BidiReordering), m_Alignment(other.m_Alignment),
      m_HorizontalOverflow(other.m_HorizontalOverflow), m_VerticalOverflow(other.m_VerticalOverflow),
      m_BestFit(other.m_BestFit), m_MinSize(other.m_MinSize), m_MaxSize(other.m_MaxSize) {}

Text::~Text() {
    auto& v = Tracked();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

std::shared_ptr<Font> Text::GetDefaultFont() {
    static std::shared_ptr<Font> font;
    // A failed load leaves the pointer null, so the next call tries again and logs again.
    if (!font) {
        font = Font::CreateDynamicFontFromOSFont(std::vector<std::string>{"Comfortaa", "Noto Sans", "DejaVu Sans"}, 14);
        if (!font) Debug::LogError("Text: no default font could be loaded");
    }
    return font;
}

// The setters call this only on a real change. Both marks are needed: the mesh must be rebuilt,
// and the preferred size may have changed too.
void Text::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetText(const std::string& value) {
    if (value == m_Text) return;
    m_Text = value;
    Changed();
}

void Text::SetFont(const std::shared_ptr<Font>& font) {
    if (font == m_Font) return;
    m_Font = font;
    Changed();
}

void Text::SetFontSize(int size) {
    if (size == m_FontSize) return;
    m_FontSize = size;
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    if (style == m_FontStyle) return;
    m_FontStyle = style;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == m_LineSpacing) return;
    m_LineSpacing = spacing;
    Changed();
}

void Text::SetSupportRichText(bool v) {
    if (v == m_RichText) return;
    m_RichText = v;
    Changed();
}

void Text::SetBidiReordering(bool v) {
    if (v == m_BidiReordering) return;
    m_BidiReordering = v;
    Changed();
}

void Text::SetAlignment(TextAnchor a) {
    if (a == m_Alignment) return;
    m_Alignment = a;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    if (m == m_HorizontalOverflow) return;
    m_HorizontalOverflow = m;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode m) {
    if (m == m_VerticalOverflow) return;
    m_VerticalOverflow = m;
    Changed();
}

void Text::SetResizeTextForBestFit(bool v) {
    if (v == m_BestFit) return;
    m_BestFit = v;
    Changed();
}

void Text::SetResizeTextMinSize(int v) {
    if (v == m_MinSize) return;
    m_MinSize = v;
    Changed();
}

void Text::SetResizeTextMaxSize(int v) {
    if (v == m_MaxSize) return;
    m_MaxSize = v;
    Changed();
}

float Text::pixelsPerUnit() const {
    Canvas* cv = canvas();
    if (!cv) return 1.0f;
    float s = cv->scaleFactor();
    // A missing canvas or a scale that is not positive gives 1, so callers can divide by the
    // result.
    return s > 0 ? s : 1.0f;
}

TextGenerationSettings Text::GetGenerationSettings(const Vector2& extents) const {
    TextGenerationSettings s;
    s.generationExtents = extents;
    s.font = m_Font;
    s.fontSize = m_FontSize;
    s.resizeTextMinSize = m_MinSize;
    s.resizeTextMaxSize = m_MaxSize;
    s.textAnchor = m_Alignment;
    s.scaleFactor = pixelsPerUnit();
    s.color = m_Color.ToVector4();
    RectTransform* rt = rectTransformPtr();
    s.pivot = rt ? rt->pivot() : Vector2(0.5f);
    s.richText = m_RichText;
    s.bidiReordering = m_BidiReordering;
    s.lineSpacing = m_LineSpacing;
    s.fontStyle = m_FontStyle;
    s.resizeTextForBestFit = m_BestFit;
    s.horizontalOverflow = m_HorizontalOverflow;
    s.verticalOverflow = m_VerticalOverflow;
    return s;
}

Ref<Texture> Text::mainTexture() const {
    if (m_Font) {
        // Falls through to the white texture when the font has no texture to give.
        if (auto t = ui_internal::FontTexture(m_Font)) return t;
    }
    return Texture2D::whiteTexture();
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    if (!m_Font) return;
    RectTransform* rt = rectTransformPtr();
    if (!rt) return;
    Vector2 extents = rt->rect().size();
    TextGenerationSettings settings = GetGenerationSettings(extents);
    m_Generator.Populate(m_Text, settings);
    // Populating may have rebuilt the font's texture; the notice arrives after this call and
    // marks every text of the font dirty again, which is what a rebuild needs.
    m_Font->NotifyIfRebuilt();
    const auto& verts = m_Generator.verts();
    if (verts.empty()) return;
    // The generator works in scaled pixels and the mesh in canvas units. At a scale factor of 2, a
    // vertex at 30 lands at 15.
    float unitsPerPixel = 1.0f / pixelsPerUnit();
    Vector2 first = Vector2(verts[0].position) * unitsPerPixel;
    // One offset, taken from the first vertex, is added to all of them. If 10.3 adjusts to 10.5,
    // everything shifts by 0.2; adjusting each vertex separately would distort glyphs and spacing.
    Vector2 rounding = PixelAdjustPoint(first) - first;
    UIVertex quad[4];
    // Four vertices make one glyph quad, and an incomplete group at the end is skipped: 10
    // vertices give two quads.
    for (size_t i = 0; i + 3 < verts.size(); i += 4) {
        for (int k = 0; k < 4; ++k) {
            const TextVertex& tv = verts[i + k];
            UIVertex v;
            v.position = Vector3(Vector2(tv.position) * unitsPerPixel + rounding, 0);
            v.color = Color32(tv.color.r, tv.color.g, tv.color.b, tv.color.a);
            v.uv0 = Vector4(tv.uv0, 0, 0);
            quad[k] = v;
        }
        vh.AddUIVertexQuad(quad);
    }
}

float Text::preferredWidth() const {
    if (!m_Font) return 0;
    TextGenerationSettings s = GetGenerationSettings(Vector2(0));
    return m_LayoutGenerator.GetPreferredWidth(m_Text, s) / pixelsPerUnit();
}

float Text::preferredHeight() const {
    if (!m_Font) return 0;
    // The current width is passed because it decides where lines wrap, and so the height. The
    // answer is divided back into canvas units: 90 pixels at scale 2 is 45.
    TextGenerationSettings s = GetGenerationSettings(Vector2(GetPixelAdjustedRect().width, 0));
    return m_LayoutGenerator.GetPreferredHeight(m_Text, s) / pixelsPerUnit();
}

void Text::OnEnable() {
    auto& v = Tracked();
    // Avoids a second entry if the text is already tracked.
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
    if (s_RebuiltHandler < 0) s_RebuiltHandler = Font::AddTextureRebuiltHandler(&OnFontTextureRebuilt);
    // A disabled text is not in the list and misses rebuild notices, so its old glyph result
    // cannot be kept.
    m_Generator.Invalidate();
    MaskableGraphic::OnEnable();
}

void Text::OnDisable() {
    auto& v = Tracked();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    MaskableGraphic::OnDisable();
}

} // namespace engine
