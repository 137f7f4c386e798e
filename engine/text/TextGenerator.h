// Lays a string out in a rectangle and produces what the renderer and the layout components
// need: one textured quad per visible glyph, the lines, and a position per character.
//
// Output space: pixels (units times scaleFactor), x right, y up, origin at the rectangle's
// pivot, so the rectangle spans x in [-pivot.x * w, (1 - pivot.x) * w] and
// y in [-pivot.y * h, (1 - pivot.y) * h], with (w, h) = generationExtents * scaleFactor.
// Divide by the scale factor to get back to units.
//
// Quads are four vertices each, top-left, top-right, bottom-right, bottom-left, drawn as the
// triangles (0, 1, 2) and (2, 3, 0); their texture coordinates address the font's texture
// (Font::texture(), see GlyphAtlas.h), whose alpha is the glyph's coverage. The coordinates
// are valid until the font raises its texture-rebuilt notice; then populate again.
//
// Character indices count code points of the UTF-8 input, tags included (tags take no room).
// Lines break where ICU's line breaking allows (Japanese between phrases), in reading order;
// each line is then put in visual order with FriBidi. A word is cut only when a line holds no
// break at all.
// Whitespace where a line ends hangs past the line: it is not counted in the line's width,
// its alignment or the preferred width.
// The shaping of each paragraph is cached by the font, and a populate with the same text
// and settings as the last one returns at once. Main thread only.
#pragma once

#include "engine/text/Export.h"

#include "engine/text/TextGenerationSettings.h"

#include <glm/gtc/type_precision.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextVertex {
    glm::vec3 position{0};
    glm::vec2 uv0{0};
    glm::u8vec4 color{255};
};

struct UILineInfo {
    int startCharIdx = 0; // first character of the line
    float height = 0;     // the line's own height, without line spacing
    float topY = 0;       // top edge of the line
    float leading = 0;    // extra space down to the next line (negative with spacing below 1)
};

struct UICharInfo {
    glm::vec2 cursorPos{0}; // left edge of the character's box, and the top of its line
    float charWidth = 0;    // its advance; 0 for tags and line feeds
};

// One drawn glyph, for hit testing and inspection.
struct GeneratedGlyph {
    uint32_t glyphIndex = 0; // in its face
    int fontIndex = 0;       // which family of Font::fontNames() drew it
    int charIndex = 0;       // first character of its cluster
    int line = 0;
    glm::vec2 origin{0}; // pen position on the baseline
};

class ENGINE_TEXT_API TextGenerator {
public:
    struct Extents {
        glm::vec2 min{0}, max{0};
        float width() const { return max.x - min.x; }
        float height() const { return max.y - min.y; }
    };

    // False (and empty results) without a font.
    bool Populate(std::string_view text, const TextGenerationSettings& settings);
    // Forgets the last result, so the next populate works afresh.
    void Invalidate();

    // The width of the widest line laid out without wrapping, in output pixels.
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    // The height of all lines, wrapped as the settings say, without truncation, in output pixels.
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

    const std::vector<TextVertex>& verts() const { return m_Verts; }
    const std::vector<UILineInfo>& lines() const { return m_Lines; }
    // One entry per character up to the last shown one, plus one for the end of the text.
    const std::vector<UICharInfo>& characters() const { return m_Characters; }
    const std::vector<GeneratedGlyph>& glyphs() const { return m_Glyphs; }
    int vertexCount() const { return static_cast<int>(m_Verts.size()); }
    int lineCount() const { return static_cast<int>(m_Lines.size()); }
    int characterCount() const { return static_cast<int>(m_Characters.size()); }
    int characterCountVisible() const { return characterCount() > 0 ? characterCount() - 1 : 0; }
    // The pixel size the text was drawn at (the size best fit chose, when it is on).
    int fontSizeUsedForBestFit() const { return m_FontSizeUsed; }
    // The lines' box: their advance widths and heights, in output pixels.
    Extents rectExtents() const { return m_Extents; }

private:
    std::vector<TextVertex> m_Verts;
    std::vector<UILineInfo> m_Lines;
    std::vector<UICharInfo> m_Characters;
    std::vector<GeneratedGlyph> m_Glyphs;
    int m_FontSizeUsed = 0;
    Extents m_Extents;

    bool PopulateLaidOut(std::string_view text, const TextGenerationSettings& settings);

    bool m_HasLast = false;
    std::string m_LastText;
    TextGenerationSettings m_LastSettings;
    uint64_t m_LastGeneration = 0;

    // The last text's markup and shaped paragraphs. They depend on neither size nor rectangle,
    // so the preferred-size queries and the populate that follow for one text share them.
    struct PreparedText;
    const PreparedText& PrepareText(std::string_view text, const TextGenerationSettings& settings);
    std::shared_ptr<const PreparedText> m_Prepared;
};

} // namespace engine
