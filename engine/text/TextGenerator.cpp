// Text layout: rich text, paragraphs, wrapping, best fit, alignment, bidi line order and
// glyph quads (see TextGenerator.h).
//
// [SECTION] Preparing: markup and shaped paragraphs (size independent)
// [SECTION] Measuring: lines at one pixel size
// [SECTION] Placing: visual order, glyphs and characters
// [SECTION] Text in visual order
// [SECTION] TextGenerator
#include "engine/text/TextGenerator.h"

#include "engine/text/BidiReorderer.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "engine/text/internal/FontData.h"
#include "engine/text/internal/RichText.h"
#include "engine/text/internal/Shaper.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace engine {

using namespace text_internal;

namespace {

// Turns a string and its settings into glyph quads, line records and character boxes. The text is
// parsed and shaped by paragraph, Measure breaks it into lines at one pixel size, and Place
// positions lines and glyphs in the rectangle; the glyphs are then put into the font's texture and
// quads built from where they landed. Shaping does not depend on size, so best fit can measure the
// same prepared text repeatedly. A finished layout is reused while text, settings and texture
// generation stay the same.
constexpr float kFitSlack = 0.01f; // pixels of float noise tolerated when testing a fit

// The lower bound keeps a tiny scale or size tag from rounding down to 0 pixels.
int ClampPx(long v) { return static_cast<int>(std::clamp<long>(v, 1, kMaxPixelSize)); }

glm::u8vec4 ToBytes(const glm::vec4& c) {
    // Clamped before scaling, since a value outside 0 to 1 would not fit a byte; 0.5 gives 127.5
    // and rounds to 128.
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// [SECTION] Preparing: markup and shaped paragraphs (size independent)

struct Paragraph {
    int start = 0, end = 0; // visible characters [start, end), without the line feed
    int lineFeed = -1;      // the visible line feed that ends it
    std::shared_ptr<const ShapedParagraph> shaped;
};

struct Prepared {
    StyledText styled;
    std::vector<Paragraph> paragraphs;
};

Prepared Prepare(FontData& font, std::string_view text, const TextGenerationSettings& s) {
    Prepared p;
    const std::u32string source = DecodeUtf8(text);
    p.styled = ParseRichText(source, s.richText, s.fontStyle, ToBytes(s.color));
    const auto& chars = p.styled.chars;
    const int n = static_cast<int>(chars.size());
    int start = 0;
    // Runs one step past the last character to close the final paragraph. Empty text thus gives
    // one empty paragraph, and "a\n" gives two: [0, 1) ended by the feed at 1, and the empty [2,
    // 2).
    for (int i = 0; i <= n; ++i) {
        if (i < n && chars[i] != U'\n') continue;
        Paragraph para;
        para.start = start;
        para.end = i;
        para.lineFeed = i < n ? i : -1;
        std::u32string key(chars.begin() + start, chars.begin() + i);
        std::vector<uint8_t> styles(p.styled.style.begin() + start, p.styled.style.begin() + i);
        // The cache key is the characters, a mark for the reordering mode, then one style per
        // character. Two characters make five entries, so the length alone tells where the mark
        // stands and different inputs cannot share a key. Size and colour stay out because shaping
        // is given neither.
        key.push_back(s.bidiReordering ? 1 : 2);
        for (uint8_t st : styles) key.push_back(st);
        para.shaped = font.CachedShape(key);
        if (!para.shaped) {
            para.shaped = ShapeParagraph(font, std::u32string(chars.begin() + start, chars.begin() + i), styles,
                                         s.bidiReordering);
            font.StoreShape(key, para.shaped);
        }
        p.paragraphs.push_back(std::move(para));
        start = i + 1;
    }
    return p;
}

// [SECTION] Measuring: lines at one pixel size

struct Line {
    int paragraph = 0;
    int start = 0, end = 0; // visible characters [start, end), without the line feed
    int inkEnd = 0;         // end without trailing whitespace
    float width = 0;        // advance width of [start, inkEnd)
    float trailing = 0;     // advance width of [inkEnd, end)
    int height = 0;
    int ascent = 0;
    int lineFeed = -1;
};

// `px` and `adv` are indexed by visible character over the whole text, while a ShapedParagraph
// counts from the start of its own paragraph.
struct Measured {
    int basePx = 0;
    std::vector<int> px;    // per visible character
    std::vector<float> adv; // per visible character, pixels
    std::vector<Line> lines;
};

// Remembers line height and ascent by pixel size, since FinishLine asks for both at each
// character.
class Metrics {
public:
    explicit Metrics(FontData& f) : m_Font(f) {}
    int Height(int px) { return Get(px).first; }
    int Ascent(int px) { return Get(px).second; }

private:
    std::pair<int, int> Get(int px) {
        auto it = m_Cache.find(px);
        if (it == m_Cache.end())
            it = m_Cache.emplace(px, std::make_pair(m_Font.LineHeightAt(px), m_Font.AscentAt(px))).first;
        return it->second;
    }
    FontData& m_Font;
    std::map<int, std::pair<int, int>> m_Cache;
};

// Needs m.px and m.adv filled. Separates the trailing whitespace from the rest so that alignment
// and fit tests can ignore it; a line of nothing but spaces has width 0. Height and ascent are the
// largest among the characters, so one big character makes the whole line taller.
void FinishLine(Line& line, const Measured& m, Metrics& metrics, const StyledText& styled) {
    int ink = line.end;
    while (ink > line.start && IsWhitespace(styled.chars[ink - 1])) --ink;
    line.inkEnd = ink;
    line.width = 0;
    line.trailing = 0;
    for (int i = line.start; i < line.end; ++i) (i < ink ? line.width : line.trailing) += m.adv[i];
    int height = 0, ascent = 0;
    for (int i = line.start; i < line.end; ++i) {
        height = std::max(height, metrics.Height(m.px[i]));
        ascent = std::max(ascent, metrics.Ascent(m.px[i]));
    }
    if (line.end == line.start) {
        // An empty line takes the size in force where it stands.
        int px = m.basePx;
        // A blank line has its own line feed to go by; the empty line after a final feed takes the
        // size of that feed, the character just before it.
        if (line.lineFeed >= 0) px = m.px[line.lineFeed];
        else if (line.start > 0) px = m.px[line.start - 1];
        height = metrics.Height(px);
        ascent = metrics.Ascent(px);
    }
    line.height = height;
    line.ascent = ascent;
}

// Works out size and advance per character, then fills each paragraph's lines greedily. A
// `wrapWidth` of 0 or less turns wrapping off.
Measured Measure(const Prepared& p, Metrics& metrics, int basePx, float fontSizeUnits, float wrapWidth) {
    Measured m;
    m.basePx = basePx;
    const auto& styled = p.styled;
    const int n = static_cast<int>(styled.chars.size());
    m.px.resize(n);
    m.adv.assign(n, 0.0f);
    for (int i = 0; i < n; ++i) {
        // A size tag keeps its ratio to the nominal size: a tag of 20 in text of size 10 laid out
        // at 30 pixels gives 20 * 30 / 10 = 60.
        m.px[i] = styled.size[i] > 0 ? ClampPx(std::lround(styled.size[i] * basePx / fontSizeUnits)) : basePx;
    }
    for (const auto& para : p.paragraphs) {
        for (int i = para.start; i < para.end; ++i) m.adv[i] = para.shaped->advance[i - para.start] * m.px[i];
    }

    for (int pi = 0; pi < static_cast<int>(p.paragraphs.size()); ++pi) {
        const Paragraph& para = p.paragraphs[pi];
        const auto& flags = para.shaped->flags;
        const int count = para.end - para.start;
        auto flag = [&](int local, uint8_t f) { return (flags[local] & f) != 0; };
        int s = 0;
        // The body runs once even for an empty paragraph, so a blank line still gets a Line and
        // its height.
        do {
            int e = count;
            if (wrapWidth > 0) {
                float width = 0;
                for (int i = s; i < count; ++i) {
                    width += m.adv[para.start + i];
                    // Whitespace adds to the width but does not itself end the line. With a wrap
                    // width of 50 and characters 10 wide, "hello world" reaches 60 at the space
                    // and overflows at the w with 70; if a break is allowed there, the first line
                    // is [0, 6), 50 wide with 10 trailing.
                    if (flag(i, ShapedParagraph::kWhitespace) || width <= wrapWidth + kFitSlack) continue;
                    // The line ends at its last break opportunity, looked for only now that the
                    // line is too long.
                    int lastBreak = i;
                    // The search starts at the overflowing character itself, since a break just
                    // before it is the latest that helps. Breaks inside a cluster are refused
                    // because its characters share glyphs.
                    while (lastBreak > s &&
                           !(flag(lastBreak, ShapedParagraph::kClusterStart) && para.shaped->BreakBefore(lastBreak)))
                        --lastBreak;
                    if (lastBreak > s) {
                        e = lastBreak;
                    } else {
                        // No break opportunity on the line: cut before the cluster that overflows,
                        // keeping at least one cluster on the line.
                        int cs = i;
                        while (cs > s && !flag(cs, ShapedParagraph::kClusterStart)) --cs;
                        if (cs > s) {
                            e = cs;
                        } else {
                            // The first cluster alone is too wide. Taking it whole keeps `e`
                            // greater than `s`, without which the loop would not advance.
                            e = i + 1;
                            while (e < count && !flag(e, ShapedParagraph::kClusterStart)) ++e;
                        }
                    }
                    break;
                }
            }
            Line line;
            line.paragraph = pi;
            line.start = para.start + s;
            line.end = para.start + e;
            line.lineFeed = e == count ? para.lineFeed : -1;
            FinishLine(line, m, metrics, styled);
            m.lines.push_back(line);
            s = e;
        } while (s < count);
    }
    return m;
}

// Spacing applies between lines, so the last one counted adds its plain height: two lines of 20 at
// spacing 1.5 make 30 + 20 = 50.
float BlockHeight(const std::vector<Line>& lines, size_t count, float spacing) {
    float h = 0;
    for (size_t i = 0; i < count; ++i) h += i + 1 < count ? lines[i].height * spacing : lines[i].height;
    return h;
}

// Width is tested even for wrapped text, because a single cluster wider than the rectangle still
// makes an overlong line.
bool Fits(const Measured& m, float width, float height, float spacing) {
    for (const auto& line : m.lines) {
        if (line.width > width + kFitSlack) return false;
    }
    return BlockHeight(m.lines, m.lines.size(), spacing) <= height + kFitSlack;
}

// [SECTION] Placing: visual order, glyphs and characters

struct Placement {
    GlyphRequest request;
    glm::vec2 origin{0};
    glm::u8vec4 color{255};
    GeneratedGlyph glyph;
};

// The part of a line that lies in one run at one bidi level, and so is drawn as one unbroken
// stretch. `visualKey` is its leftmost position within the line.
struct Piece {
    int start = 0, end = 0; // paragraph-local characters
    int run = 0;
    int level = 0;
    int visualKey = 0;
};

// The pieces of a line (a run's share, split where line-end whitespace changes level), in
// the order they are drawn left to right.
std::vector<Piece> VisualPieces(const ShapedParagraph& sp, int a, int b, std::vector<FriBidiLevel>& levels,
                                std::vector<FriBidiStrIndex>& map) {
    std::vector<Piece> pieces;
    if (a >= b) return pieces;
    if (sp.reorder) {
        for (int i = a; i < b; ++i) map[i] = i;
        // fribidi permutes `map` along with the line, so from the identity it ends up holding the
        // logical index at each visual position. It also resets the levels of whitespace at the
        // line's end to the base direction, which is why pieces are cut by `levels` afterwards.
        if (fribidi_reorder_line(0, sp.types.data(), b - a, a, sp.baseDirection, levels.data(), nullptr, map.data()) ==
            0) {
            for (int i = a; i < b; ++i) map[i] = i; // out of memory: keep logical order
        }
    }
    std::vector<int> visualOf(sp.reorder ? b - a : 0);
    if (sp.reorder) {
        for (int v = a; v < b; ++v) visualOf[map[v] - a] = v - a;
    }
    for (int i = a; i < b;) {
        const int run = sp.RunOf(i);
        const int level = sp.reorder ? levels[i] : 0;
        int j = i + 1;
        while (j < b && j < sp.runs[run].end && (!sp.reorder || levels[j] == level)) ++j;
        Piece piece{i, j, run, level, i - a};
        if (sp.reorder) {
            piece.visualKey = b - a;
            // The smallest position is enough to order a piece: one whose characters sit at 4, 3
            // and 2 sorts by 2.
            for (int k = i; k < j; ++k) piece.visualKey = std::min(piece.visualKey, visualOf[k - a]);
        }
        pieces.push_back(piece);
        i = j;
    }
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece& x, const Piece& y) { return x.visualKey < y.visualKey; });
    return pieces;
}

struct Result {
    std::vector<UILineInfo> lines;
    std::vector<UICharInfo> characters;
    std::vector<Placement> placements;
    TextGenerator::Extents extents;
};

// Walks the shown lines from the top in pixels, with y pointing up and the origin at the pivot,
// and moves a pen over their glyphs. Character entries are indexed by the source text, tags
// included, while the layout uses visible indices; `styled.source` links the two.
Result Place(const Prepared& p, const Measured& m, const TextGenerationSettings& s, float scale) {
    Result r;
    const auto& styled = p.styled;
    const float W = s.generationExtents.x * scale, H = s.generationExtents.y * scale;
    // For a rectangle of 100 by 40 pixels with a centred pivot, left is -50, bottom -20 and top
    // 20.
    const float left = -s.pivot.x * W, bottom = -s.pivot.y * H, top = bottom + H;
    const float spacing = s.lineSpacing;

    size_t visible = m.lines.size();
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        // Lines are shown from the top for as long as each one's bottom stays in the rectangle.
        float offset = 0;
        for (visible = 0; visible < m.lines.size(); ++visible) {
            // Lines of 20 in a height of 50 at spacing 1 show two: the third would end at 60. The
            // first line that fails ends the search, so a smaller one after it is hidden too.
            if (offset + m.lines[visible].height > H + kFitSlack) break;
            offset += m.lines[visible].height * spacing;
        }
    }
    const float blockHeight = BlockHeight(m.lines, visible, spacing);
    // The anchor values count row by row: MiddleRight is 5, giving row 1 and column 2.
    const int row = static_cast<int>(s.textAnchor) / 3, column = static_cast<int>(s.textAnchor) % 3;
    // In the middle row a block of 40 in a height of 100 starts 70 above the bottom, leaving 30 on
    // either side.
    float lineTop = row == 0 ? top : row == 1 ? bottom + (H + blockHeight) * 0.5f : bottom + blockHeight;

    const int sourceLength = styled.sourceLength;
    // Characters of hidden lines get no entries; the list ends with the last shown line.
    int limit = sourceLength;
    std::vector<int> lineStarts(m.lines.size(), 0);
    for (size_t li = 1; li < m.lines.size(); ++li) {
        const Line& prev = m.lines[li - 1];
        // A line starts right after the source character that ended the one before, so tags
        // between the two belong to the later line.
        const int last = prev.lineFeed >= 0 ? prev.lineFeed : (prev.end > prev.start ? prev.end - 1 : -1);
        lineStarts[li] = last >= 0 ? styled.source[last] + 1 : lineStarts[li - 1];
    }
    if (visible < m.lines.size()) limit = lineStarts[visible];
    // One entry more than there are characters, for the caret at the end.
    r.characters.assign(static_cast<size_t>(limit) + 1, UICharInfo{});
    std::vector<uint8_t> assigned(static_cast<size_t>(limit) + 1, 0);
    auto setChar = [&](int visibleIndex, glm::vec2 pos, float width) {
        const int src = styled.source[visibleIndex];
        if (src >= limit) return;
        r.characters[src] = {pos, width};
        assigned[src] = 1;
    };

    glm::vec2 endCaret{left, lineTop};
    float minX = 0, maxX = 0;
    bool anyLine = false;
    int cachedParagraph = -1;
    std::vector<FriBidiLevel> levels;
    std::vector<FriBidiStrIndex> map;

    for (size_t li = 0; li < visible; ++li) {
        const Line& line = m.lines[li];
        const Paragraph& para = p.paragraphs[line.paragraph];
        const ShapedParagraph& sp = *para.shaped;
        if (cachedParagraph != line.paragraph) {
            cachedParagraph = line.paragraph;
            // fribidi writes into the levels while the shaped paragraph is shared through the
            // font's cache, so a copy is used. `map` spans the whole paragraph because it is
            // indexed by paragraph position.
            levels = sp.levels;
            map.assign(sp.text.size(), 0);
        }
        const float baseline = std::round(lineTop - line.ascent);
        const float aligned = column == 0 ? left : column == 1 ? left + (W - line.width) * 0.5f : left + W - line.width;
        const bool rtl = sp.rightToLeft();
        // Trailing whitespace of a right-to-left line lies at its left end, so the pen starts that
        // much before the aligned box: with the box at 0 and 10 trailing pixels it starts at -10
        // and the visible text begins at 0.
        const float lineStartX = rtl ? aligned - line.trailing : aligned;
        float pen = lineStartX;

        UILineInfo info;
        info.startCharIdx = lineStarts[li];
        info.height = static_cast<float>(line.height);
        info.topY = lineTop;
        info.leading = line.height * (spacing - 1.0f);
        r.lines.push_back(info);
        if (!anyLine) {
            minX = aligned;
            maxX = aligned + line.width;
            anyLine = true;
        }
        minX = std::min(minX, aligned);
        maxX = std::max(maxX, aligned + line.width);

        const int a = line.start - para.start, b = line.end - para.start;
        for (const Piece& piece : VisualPieces(sp, a, b, levels, map)) {
            const ShapedRun& run = sp.runs[piece.run];
            const bool pieceRtl = (run.level & 1) != 0;
            const auto& glyphs = run.glyphs;
            for (size_t gi = 0; gi < glyphs.size();) {
                const int cluster = glyphs[gi].cluster;
                // A run can spread over several lines or pieces; glyphs belonging to another one
                // are passed over without moving the pen.
                if (cluster < piece.start || cluster >= piece.end) {
                    ++gi;
                    continue;
                }
                const float clusterX = pen;
                const int px = m.px[para.start + cluster];
                for (; gi < glyphs.size() && glyphs[gi].cluster == cluster; ++gi) {
                    const ShapedGlyph& g = glyphs[gi];
                    // A glyph index of 0 or a run without a face draws nothing, but the pen still
                    // advances below, so the gap stays.
                    if (g.glyph != 0 && run.face.face) {
                        Placement pl;
                        pl.request = {run.face, g.glyph, px, FontData::GlyphKey(run.face, g.glyph, px)};
                        pl.origin = {pen + g.offsetX * px, baseline + g.offsetY * px};
                        pl.color = styled.color[para.start + cluster];
                        pl.glyph = {g.glyph,
                                    run.face.family,
                                    styled.source[para.start + cluster],
                                    static_cast<int>(li),
                                    {pen, baseline}};
                        r.placements.push_back(pl);
                    }
                    pen += g.advance * px;
                }
                // The characters of the cluster share its box, in their own direction.
                int clusterEnd = cluster + 1;
                while (clusterEnd < piece.end && !(sp.flags[clusterEnd] & ShapedParagraph::kClusterStart)) ++clusterEnd;
                // For two characters 6 wide in a cluster from 100 to 112, left to right puts them
                // at 100 and 106, right to left at 106 and 100.
                float x = pieceRtl ? pen : clusterX;
                for (int c = cluster; c < clusterEnd; ++c) {
                    const float w = m.adv[para.start + c];
                    if (pieceRtl) x -= w;
                    setChar(para.start + c, {x, lineTop}, w);
                    if (!pieceRtl) x += w;
                }
            }
        }
        // Logical end of the line: where a caret after its last character stands.
        endCaret = {rtl ? lineStartX : pen, lineTop};
        for (int c = line.start; c < line.end; ++c) {
            // Characters that got no box from a cluster stand at the line's end with no width. The
            // min keeps the index within `assigned` for sources past `limit`, which setChar then
            // ignores.
            if (!assigned[std::min(styled.source[c], limit)]) setChar(c, endCaret, 0);
        }
        if (line.lineFeed >= 0) setChar(line.lineFeed, endCaret, 0);
        lineTop -= line.height * spacing;
    }

    // Tags and other unshown characters stand where the next shown one does.
    glm::vec2 next = endCaret;
    r.characters[limit] = {endCaret, 0};
    // Goes backwards so that the position to copy is already known: for the rich text "<b>x",
    // entries 0 to 2 take the position of the x at 3.
    for (int src = limit - 1; src >= 0; --src) {
        if (assigned[src]) next = r.characters[src].cursorPos;
        else r.characters[src] = {next, 0};
    }

    const float blockTop = r.lines.empty() ? 0 : r.lines.front().topY;
    r.extents.min = {anyLine ? minX : 0, anyLine ? blockTop - blockHeight : 0};
    r.extents.max = {anyLine ? maxX : 0, anyLine ? blockTop : 0};
    return r;
}

struct Plan {
    // Borrowed from the generator's prepared-text cache, so a Plan must not be used after another
    // text is prepared or the cache is dropped.
    const Prepared* prepared = nullptr;
    float scale = 1;
    float fontSizeUnits = 16;
    int basePx = 16;
};

// A size of 0 or less falls back to the font's own, a scale of 0 or less to 1. Size 14 at scale
// 1.5 gives 21 pixels.
Plan MakePlan(FontData& font, const Prepared& prepared, const TextGenerationSettings& s) {
    Plan plan;
    plan.prepared = &prepared;
    plan.scale = s.scaleFactor > 0 ? s.scaleFactor : 1.0f;
    plan.fontSizeUnits = static_cast<float>(s.fontSize > 0 ? s.fontSize : font.fontSize);
    plan.basePx = ClampPx(std::lround(plan.fontSizeUnits * plan.scale));
    return plan;
}

// [SECTION] Text in visual order

// Text given in visual order (reordering off) that holds right-to-left letters is laid out from
// its reading order, so that its lines break where reading goes on and each line is reordered on
// its own: one long right-to-left sentence then starts on the first line, as it should, instead
// of ending there. `visualIndex` maps the characters of `text` back to the ones given.
struct LayoutInput {
    std::string text;
    TextGenerationSettings settings;
    std::vector<int> visualIndex; // per character of `text`, its index in the text given
};

// Gives nothing when the text can be laid out as it stands. The settings returned have reordering
// on, so a second pass through here yields nothing, which ends the recursion in the preferred-size
// methods after one step.
std::optional<LayoutInput> FromVisualOrder(std::string_view text, const TextGenerationSettings& s) {
    if (s.bidiReordering) return std::nullopt;
    const std::u32string visual = DecodeUtf8(text);
    if (!BidiReorderer::HasRightToLeft(visual)) return std::nullopt;
    LayoutInput in;
    in.text = EncodeUtf8(BidiReorderer::VisualToLogical(visual, &in.visualIndex));
    in.settings = s;
    in.settings.bidiReordering = true;
    return in;
}

// Character indices of the laid-out text back to those of the text given: every character gets
// its box (those of hidden lines stand at the end with no width), a line starts at its first
// character in reading order.
void ToGivenIndices(const std::vector<int>& visualIndex, std::vector<UICharInfo>& characters,
                    std::vector<UILineInfo>& lines, std::vector<GeneratedGlyph>& glyphs) {
    const int n = static_cast<int>(visualIndex.size());
    auto given = [&](int i) { return i >= 0 && i < n ? visualIndex[static_cast<size_t>(i)] : i; };
    // The last entry is the end caret rather than a character; it supplies the position for
    // characters that were not shown.
    const UICharInfo end = characters.empty() ? UICharInfo{} : characters.back();
    std::vector<UICharInfo> remapped(static_cast<size_t>(n) + 1, UICharInfo{end.cursorPos, 0});
    // With `visualIndex` {2, 1, 0} the box of laid-out character 0 goes to entry 2, and a line
    // that started at 0 then reports 2.
    for (int i = 0; i + 1 < static_cast<int>(characters.size()) && i < n; ++i)
        remapped[static_cast<size_t>(given(i))] = characters[static_cast<size_t>(i)];
    characters = std::move(remapped);
    for (auto& line : lines) line.startCharIdx = given(line.startCharIdx);
    for (auto& glyph : glyphs) glyph.charIndex = given(glyph.charIndex);
}

} // namespace

// [SECTION] TextGenerator

struct TextGenerator::PreparedText {
    std::string text;
    std::weak_ptr<Font> font; // the cache does not keep a font alive
    glm::vec4 color{0};
    bool richText = true;
    FontStyle fontStyle = FontStyle::Normal;
    bool bidiReordering = true;
    Prepared prepared;
};

// Reuses the last result when each input that Prepare reads is equal, so a new size or rectangle
// costs no parsing or shaping. An expired font locks to null and cannot match the font callers
// pass. The reference holds until other text is prepared or Invalidate runs.
const TextGenerator::PreparedText& TextGenerator::PrepareText(std::string_view text, const TextGenerationSettings& s) {
    if (const PreparedText* last = m_Prepared.get();
        last && last->font.lock() == s.font && last->text == text && last->color == s.color &&
        last->richText == s.richText && last->fontStyle == s.fontStyle && last->bidiReordering == s.bidiReordering)
        return *last;
    auto fresh = std::make_shared<PreparedText>();
    fresh->text.assign(text);
    fresh->font = s.font;
    fresh->color = s.color;
    fresh->richText = s.richText;
    fresh->fontStyle = s.fontStyle;
    fresh->bidiReordering = s.bidiReordering;
    fresh->prepared = Prepare(s.font->data(), text, s);
    m_Prepared = std::move(fresh);
    return *m_Prepared;
}

// Drops the prepared text and forces the next Populate to lay out again, but leaves the last
// results readable.
void TextGenerator::Invalidate() {
    m_HasLast = false;
    m_Prepared.reset();
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    if (!settings.font) {
        Invalidate();
        m_Verts.clear();
        m_Lines.clear();
        m_Characters.clear();
        m_Glyphs.clear();
        m_FontSizeUsed = 0;
        m_Extents = {};
        return false;
    }
    FontData& font = settings.font->data();
    // The generation is compared because a texture rebuild makes the stored coordinates wrong even
    // when text and settings are unchanged.
    if (m_HasLast && m_LastGeneration == font.atlas.generation() && m_LastText == text && m_LastSettings == settings)
        return true;
    const std::optional<LayoutInput> input = FromVisualOrder(text, settings);
    if (input) {
        const bool done = PopulateLaidOut(input->text, input->settings);
        ToGivenIndices(input->visualIndex, m_Characters, m_Lines, m_Glyphs);
        // PopulateLaidOut recorded the reordered text and settings; storing the given ones over
        // them lets an identical call match next time.
        m_LastText.assign(text);
        m_LastSettings = settings;
        return done;
    }
    return PopulateLaidOut(text, settings);
}

bool TextGenerator::PopulateLaidOut(std::string_view text, const TextGenerationSettings& settings) {
    FontData& font = settings.font->data();
    Plan plan = MakePlan(font, PrepareText(text, settings).prepared, settings);
    Metrics metrics(font);
    const float W = settings.generationExtents.x * plan.scale, H = settings.generationExtents.y * plan.scale;
    // Measure takes 0 as no wrapping, so Wrap in a rectangle of zero width also leaves lines
    // unbroken.
    const float wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap ? W : 0.0f;

    int px = plan.basePx;
    if (settings.resizeTextForBestFit) {
        int lo = ClampPx(std::lround(settings.resizeTextMinSize * plan.scale));
        int hi = ClampPx(std::lround(settings.resizeTextMaxSize * plan.scale));
        if (lo > hi) std::swap(lo, hi);
        px = lo; // the smallest size when nothing fits
        // Binary search for the largest size that fits, presuming that sizes above a failing one
        // fail too. From 10 to 40 it tries 25; if that fits it tries 33, and if that fails, 29.
        // The base size plays no part in the range.
        for (int a = lo, b = hi; a <= b;) {
            const int mid = a + (b - a) / 2;
            if (Fits(Measure(*plan.prepared, metrics, mid, plan.fontSizeUnits, wrap), W, H, settings.lineSpacing)) {
                px = mid;
                a = mid + 1;
            } else {
                b = mid - 1;
            }
        }
    }
    // Size tags keep their ratio to the base size, so best fit scales them along.
    const Measured measured = Measure(*plan.prepared, metrics, px, plan.fontSizeUnits, wrap);
    Result result = Place(*plan.prepared, measured, settings, plan.scale);

    std::vector<GlyphRequest> requests;
    requests.reserve(result.placements.size());
    for (const auto& pl : result.placements) requests.push_back(pl.request);
    // Must come before any slot or texture size is read, since adding glyphs can rebuild the
    // texture and move what is already there.
    font.EnsureGlyphs(requests);

    m_Verts.clear();
    m_Glyphs.clear();
    m_Verts.reserve(result.placements.size() * 4);
    m_Glyphs.reserve(result.placements.size());
    const float tw = static_cast<float>(font.atlas.width()), th = static_cast<float>(font.atlas.height());
    for (const auto& pl : result.placements) {
        // Recorded before the test below, so glyphs without a quad, such as spaces, are listed
        // too. m_Glyphs and m_Verts therefore cannot be matched by index.
        m_Glyphs.push_back(pl.glyph);
        const GlyphAtlas::PixelRect* slot = font.atlas.Find(pl.request.key);
        auto mit = font.metrics.find(pl.request.key);
        if (!slot || slot->empty() || mit == font.metrics.end()) continue;
        const GlyphMetrics& gm = mit->second;
        // The rounded origin keeps glyph images aligned to the pixel grid: an origin at 10.4 with
        // left 1 and width 8 spans 11 to 19.
        const float x0 = std::round(pl.origin.x) + gm.left, x1 = x0 + gm.width;
        const float y1 = std::round(pl.origin.y) + gm.top, y0 = y1 - gm.height;
        const float u0 = slot->x / tw, u1 = (slot->x + slot->width) / tw;
        const float v0 = slot->y / th, v1 = (slot->y + slot->height) / th;
        // Corners go top left, top right, bottom right, bottom left. Texture rows are stored top
        // first, so the upper y pairs with the smaller v.
        m_Verts.push_back({{x0, y1, 0}, {u0, v0}, pl.color});
        m_Verts.push_back({{x1, y1, 0}, {u1, v0}, pl.color});
        m_Verts.push_back({{x1, y0, 0}, {u1, v1}, pl.color});
        m_Verts.push_back({{x0, y0, 0}, {u0, v1}, pl.color});
    }
    m_Lines = std::move(result.lines);
    m_Characters = std::move(result.characters);
    m_Extents = result.extents;
    m_FontSizeUsed = px;

    m_HasLast = true;
    m_LastText.assign(text);
    m_LastSettings = settings;
    // Read after EnsureGlyphs, so a rebuild caused by this very text does not make its result look
    // stale.
    m_LastGeneration = font.atlas.generation();
    // Comes last because handlers may generate text themselves and need the state above to be
    // complete.
    settings.font->NotifyIfRebuilt();
    return true;
}

// The widest line in pixels when line feeds alone break the text. Rectangle, best fit and trailing
// whitespace are left out of account.
float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    if (!settings.font) return 0;
    if (auto input = FromVisualOrder(text, settings)) return GetPreferredWidth(input->text, input->settings);
    FontData& font = settings.font->data();
    Plan plan = MakePlan(font, PrepareText(text, settings).prepared, settings);
    Metrics metrics(font);
    const Measured m = Measure(*plan.prepared, metrics, plan.basePx, plan.fontSizeUnits, 0.0f);
    float width = 0;
    for (const auto& line : m.lines) width = std::max(width, line.width);
    return width;
}

// In pixels, wrapped at the rectangle's width when wrapping is on, but regardless of its height,
// truncation and best fit, so the result can exceed the rectangle. Empty text still has the height
// of one line.
float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    if (!settings.font) return 0;
    if (auto input = FromVisualOrder(text, settings)) return GetPreferredHeight(input->text, input->settings);
    FontData& font = settings.font->data();
    Plan plan = MakePlan(font, PrepareText(text, settings).prepared, settings);
    Metrics metrics(font);
    const float wrap =
        settings.horizontalOverflow == HorizontalWrapMode::Wrap ? settings.generationExtents.x * plan.scale : 0.0f;
    const Measured m = Measure(*plan.prepared, metrics, plan.basePx, plan.fontSizeUnits, wrap);
    return BlockHeight(m.lines, m.lines.size(), settings.lineSpacing);
}

} // namespace engine
