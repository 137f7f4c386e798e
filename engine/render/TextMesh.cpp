// TextMesh: layout through TextGenerator, glyph quads in world space, the atlas texture.
#include "engine/render/TextMesh.h"

#include "engine/core/ChangeTracker.h"
#include "engine/render/FontTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"

namespace engine {

using render_internal::BatchVertex;

// Turns a string into glyph quads and offers them for drawing. The setters mark the layout stale
// through Changed; Generate lays the text out in the object's space when it is stale or the font's
// atlas has a new generation; PrepareForRender carries the corners to world space, and
// CollectDraws points a draw at the buffers. Generate writes the colours and texture coordinates
// of m_World and PrepareForRender its positions and normals, so both must have run before a draw
// is collected. Asking for localBounds can run the layout as well.
const Ref<Material>& TextMesh::defaultMaterial() {
    static const Ref<Material>& m = *new Ref<Material>([] {
        auto mat = MakeRef<Material>(Shader::Find("GUI/Text Shader"));
        mat->SetName("Font Material");
        return mat;
    }());
    return m;
}

TextMesh::TextMesh() { SetSharedMaterial(defaultMaterial()); }

// Copies the settings only. The buffers, the atlas and the generator start empty with m_TextDirty
// true, so the copy lays out its own text at first use.
TextMesh::TextMesh(const TextMesh& o)
    : Renderer(o), m_Text(o.m_Text), m_Font(o.m_Font), m_FontSize(o.m_FontSize), m_FontStyle(o.m_FontStyle),
      m_CharacterSize(o.m_CharacterSize), m_LineSpacing(o.m_LineSpacing), m_Anchor(o.m_Anchor),
      m_Alignment(o.m_Alignment), m_Color(o.m_Color), m_RichText(o.m_RichText), m_OffsetZ(o.m_OffsetZ) {}

void TextMesh::Changed() {
    // m_TextDirty makes Generate lay out again even when the atlas generation has not moved.
    m_TextDirty = true;
    m_GeometryDirty = true;
    ChangeTracker::MarkLocalChange();
}

void TextMesh::SetText(std::string text) {
    if (text == m_Text) return;
    m_Text = std::move(text);
    Changed();
}
void TextMesh::SetFont(std::shared_ptr<Font> font) {
    m_Font = std::move(font);
    Changed();
}
void TextMesh::SetFontSize(int size) {
    m_FontSize = size < 0 ? 0 : size;
    Changed();
}
void TextMesh::SetFontStyle(FontStyle style) {
    m_FontStyle = style;
    Changed();
}
void TextMesh::SetCharacterSize(float size) {
    m_CharacterSize = size;
    Changed();
}
void TextMesh::SetLineSpacing(float spacing) {
    m_LineSpacing = spacing;
    Changed();
}
void TextMesh::SetAnchor(TextAnchor anchor) {
    m_Anchor = anchor;
    Changed();
}
void TextMesh::SetAlignment(TextAlignment alignment) {
    m_Alignment = alignment;
    Changed();
}
void TextMesh::SetColor(const Color& color) {
    if (color == m_Color) return;
    m_Color = color;
    Changed();
}
void TextMesh::SetRichText(bool rich) {
    m_RichText = rich;
    Changed();
}
void TextMesh::SetOffsetZ(float z) {
    m_OffsetZ = z;
    Changed();
}

Bounds TextMesh::localBounds() const {
    // The layout is a cache filled on demand, so a const query may have to bring it up to date
    // first.
    const_cast<TextMesh*>(this)->Generate();
    return m_LocalBounds;
}

// Lays the text out again when it or the font's atlas changed; false when there is nothing.
bool TextMesh::Generate() {
    if (!m_Font || m_Text.empty()) {
        m_Local.clear();
        m_LocalBounds = Bounds();
        return false;
    }
    const uint64_t generation = m_Font->texture().generation();
    if (!m_TextDirty && generation == m_Generation) return !m_Local.empty();
    // Anchors count along rows of three: value 5 is row 1, column 2, which gives the pivot (1.0,
    // 0.5) below. With Center alignment (1) the generator gets anchor 1 * 3 + 1 = 4.
    const int row = static_cast<int>(m_Anchor) / 3, anchorColumn = static_cast<int>(m_Anchor) % 3;
    TextGenerationSettings s;
    s.font = m_Font;
    s.color = {m_Color.r, m_Color.g, m_Color.b, m_Color.a};
    s.fontSize = m_FontSize;
    s.fontStyle = m_FontStyle;
    s.lineSpacing = m_LineSpacing;
    s.richText = m_RichText;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    // The block is as big as its text; lines align inside it by the alignment, and the anchor
    // picks the point of the block that sits at the origin.
    s.textAnchor = static_cast<TextAnchor>(row * 3 + static_cast<int>(m_Alignment));
    // Measured with the settings filled in above, so font, size, style, spacing and overflow must
    // be set before this line.
    s.generationExtents = {m_Generator.GetPreferredWidth(m_Text, s), m_Generator.GetPreferredHeight(m_Text, s)};
    s.pivot = {anchorColumn * 0.5f, 1.0f - row * 0.5f};
    m_Generator.Populate(m_Text, s);
    // Read again because laying out can itself add glyphs and move the generation; the value from
    // before would then force another layout at the next call.
    m_Generation = m_Font->texture().generation();
    m_TextDirty = false;

    // With a character size of 1, a corner 20 pixels from the origin lands 2 units from it.
    const float unit = m_CharacterSize * 0.1f;
    const auto& verts = m_Generator.verts();
    m_Local.resize(verts.size());
    m_World.resize(verts.size());
    m_Indices.clear();
    Vector3 mn(0), mx(0);
    for (size_t i = 0; i < verts.size(); ++i) {
        m_Local[i] = {verts[i].position.x * unit, verts[i].position.y * unit, m_OffsetZ};
        m_World[i].uv = verts[i].uv0;
        m_World[i].color = Color32(verts[i].color.r, verts[i].color.g, verts[i].color.b, verts[i].color.a);
        // The first corner seeds both ends; starting from zero would stretch the bounds to the
        // origin even when the text lies away from it.
        if (i == 0) mn = mx = m_Local[i];
        mn = glm::min(mn, m_Local[i]);
        mx = glm::max(mx, m_Local[i]);
    }
    // Four corners make two triangles, 0 1 2 and 2 3 0 for the first glyph, 4 5 6 and 6 7 4 for
    // the next.
    for (uint32_t q = 0; q + 3 < verts.size(); q += 4)
        m_Indices.insert(m_Indices.end(), {q, q + 1, q + 2, q + 2, q + 3, q});
    m_LocalBounds.SetMinMax(mn, mx);
    m_GeometryDirty = true;
    return !m_Local.empty();
}

bool TextMesh::PrepareForRender() {
    if (!Generate()) return false;
    // When RefreshMatrix reports nothing new, the world positions, normals and bounds of the last
    // pass stand.
    if (!RefreshMatrix()) return true;
    const Matrix4x4& m = cachedMatrix();
    // The 0 in w keeps the object's translation out of the direction. The text is flat, so one
    // normal serves all corners.
    const Vector3 normal = glm::normalize(Vector3(m * Vector4(0, 0, -1, 0)));
    for (size_t i = 0; i < m_Local.size(); ++i) {
        m_World[i].position = Vector3(m * Vector4(m_Local[i], 1.0f));
        m_World[i].normal = normal;
    }
    m_WorldBounds = m_LocalBounds.Transformed(m);
    return true;
}

uint64_t TextMesh::externalVersion() const { return m_Atlas ? m_Atlas->contentVersion() : 0; }

void TextMesh::CollectDraws(const Camera&, render_internal::DrawList& out) {
    Material* mat = firstMaterial();
    if (!mat || mat->IsDestroyed() || m_Indices.empty()) return;
    // Held in a member because the draw takes a raw pointer, and because externalVersion reads it;
    // until the first draw that version is 0.
    m_Atlas = FontTexture::Get(m_Font);
    render_internal::DrawSource s;
    s.material = mat;
    s.mainTexture = m_Atlas.get();
    // The draw points into m_World and m_Indices, so neither may be resized while the list is in
    // use.
    s.vertices = m_World.data();
    s.vertexCount = static_cast<int>(m_World.size());
    s.indices = m_Indices.data();
    s.indexCount = static_cast<int>(m_Indices.size());
    s.vertexVersion = drawVersion();
    out.push_back(s);
}

} // namespace engine
