// Paragraph shaping (see Shaper.h).
//
// [SECTION] Character classes
// [SECTION] Bidi levels and scripts
// [SECTION] Face per cluster
// [SECTION] Runs and HarfBuzz
#include "engine/text/internal/Shaper.h"

#include <hb.h>

#include <algorithm>

namespace engine::text_internal {

// [SECTION] Character classes

bool IsWhitespace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x205F || cp == 0x3000 || cp == 0x1680;
}

namespace {

// Characters that draw nothing and must not decide which face a cluster uses.
bool IsIgnorable(char32_t cp) {
    return cp == 0x00AD || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2060 && cp <= 0x2064) || cp == 0xFEFF || (cp >= 0xFE00 && cp <= 0xFE0F) ||
           (cp >= 0xE0100 && cp <= 0xE01EF);
}

// Characters that belong to the cluster before them (combining marks, joiners, selectors).
bool ExtendsCluster(char32_t cp) {
    const auto cat = hb_unicode_general_category(hb_unicode_funcs_get_default(), cp);
    return cat == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || cat == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           cat == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK || cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F) ||
           (cp >= 0xE0100 && cp <= 0xE01EF);
}

// Control characters would show as missing-glyph boxes: tabs shape as spaces, the rest as
// zero-width spaces.
char32_t ForShaping(char32_t cp) {
    if (cp == U'\t') return U' ';
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) return 0x200B;
    return cp;
}

// [SECTION] Bidi levels and scripts

void ResolveBidi(ShapedParagraph& p, bool bidi) {
    const auto n = static_cast<FriBidiStrIndex>(p.text.size());
    p.types.assign(n, FRIBIDI_TYPE_LTR);
    p.levels.assign(n, 0);
    p.baseDirection = FRIBIDI_PAR_LTR;
    if (!bidi || n == 0) return;
    const auto* str = reinterpret_cast<const FriBidiChar*>(p.text.data());
    std::vector<FriBidiBracketType> brackets(n);
    fribidi_get_bidi_types(str, n, p.types.data());
    fribidi_get_bracket_types(str, n, p.types.data(), brackets.data());
    FriBidiParType dir = FRIBIDI_PAR_ON; // from the first strong character; left to right without one
    if (fribidi_get_par_embedding_levels_ex(p.types.data(), brackets.data(), n, &dir, p.levels.data()) == 0) {
        std::fill(p.levels.begin(), p.levels.end(), 0);
        dir = FRIBIDI_PAR_LTR;
    }
    p.baseDirection = dir == FRIBIDI_PAR_RTL ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    p.reorder = std::any_of(p.levels.begin(), p.levels.end(), [](FriBidiLevel l) { return (l & 1) != 0; });
}

std::vector<hb_script_t> ResolveScripts(const std::u32string& text) {
    const auto n = text.size();
    std::vector<hb_script_t> scripts(n, HB_SCRIPT_COMMON);
    hb_unicode_funcs_t* uf = hb_unicode_funcs_get_default();
    hb_script_t last = HB_SCRIPT_INVALID;
    for (size_t i = 0; i < n; ++i) {
        hb_script_t s = hb_unicode_script(uf, text[i]);
        if (s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN) {
            scripts[i] = last; // neutral characters take the script before them
        } else {
            scripts[i] = s;
            last = s;
        }
    }
    // Leading neutrals take the first real script.
    hb_script_t next = HB_SCRIPT_COMMON;
    for (size_t i = n; i-- > 0;) {
        if (scripts[i] == HB_SCRIPT_INVALID) scripts[i] = next;
        else next = scripts[i];
    }
    return scripts;
}

// [SECTION] Face per cluster

bool Covers(const FontFace* face, const char32_t* cps, int count) {
    if (!face) return false;
    bool any = false;
    for (int i = 0; i < count; ++i) {
        if (IsIgnorable(cps[i])) continue;
        if (!face->HasGlyph(cps[i])) return false;
        any = true;
    }
    return any || count > 0;
}

bool IsNeutral(char32_t cp) {
    const auto s = hb_unicode_script(hb_unicode_funcs_get_default(), cp);
    return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

FaceChoice ChooseFace(FontData& font, const char32_t* cps, int count, FontStyle style, const FaceChoice& previous) {
    // Spaces, digits and punctuation stay in the face before them when it has them, so a
    // sentence in a fallback script is not cut into runs at every space.
    bool neutral = true;
    for (int i = 0; i < count && neutral; ++i) neutral = IsNeutral(cps[i]);
    if (neutral && previous.face && Covers(previous.face, cps, count)) return previous;

    const int families = static_cast<int>(font.chain.size());
    for (int f = 0; f < families; ++f) {
        FaceChoice c = font.Choose(f, style);
        if (Covers(c.face, cps, count)) return c;
    }
    for (int f = 0; f < families; ++f) {
        FaceChoice c = font.Choose(f, style);
        if (c.face && c.face->HasGlyph(cps[0])) return c;
    }
    return font.Choose(0, style);
}

// [SECTION] Runs and HarfBuzz

hb_buffer_t* SharedBuffer() {
    static hb_buffer_t* buffer = hb_buffer_create();
    return buffer;
}

void ShapeRun(ShapedParagraph& p, ShapedRun& run, hb_script_t script) {
    hb_buffer_t* buf = SharedBuffer();
    hb_buffer_clear_contents(buf);
    const auto n = static_cast<int>(p.text.size());
    hb_buffer_add_utf32(buf, reinterpret_cast<const uint32_t*>(p.text.data()), n, static_cast<unsigned>(run.start),
                        run.end - run.start);
    hb_buffer_set_direction(buf, (run.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buf, script);
    hb_buffer_set_language(buf, hb_language_from_string("und", -1));
    unsigned flags = HB_BUFFER_FLAG_DEFAULT;
    if (run.start == 0) flags |= HB_BUFFER_FLAG_BOT;
    if (run.end == n) flags |= HB_BUFFER_FLAG_EOT;
    hb_buffer_set_flags(buf, static_cast<hb_buffer_flags_t>(flags));
    hb_shape(run.face.face->hbFont(), buf, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
    const float em = run.face.face->unitsPerEm();
    run.glyphs.resize(count);
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph& g = run.glyphs[i];
        g.glyph = info[i].codepoint;
        g.cluster = static_cast<int>(info[i].cluster);
        if (g.glyph == 0) continue; // missing everywhere: takes no room
        g.advance = pos[i].x_advance / em;
        g.offsetX = pos[i].x_offset / em;
        g.offsetY = pos[i].y_offset / em;
        if (run.face.embolden && pos[i].x_advance != 0) g.advance += kEmboldenEm;
    }

    // Each cluster's advance is shared by the characters it covers, up to the next cluster.
    // One pass sums the glyphs per cluster (HarfBuzz keeps clusters inside the run).
    const int length = run.end - run.start;
    std::vector<float> sums(static_cast<size_t>(length), 0.0f);
    std::vector<uint8_t> starts(static_cast<size_t>(length), 0);
    for (const auto& g : run.glyphs) {
        const int at = g.cluster - run.start;
        sums[at] += g.advance;
        starts[at] = 1;
    }
    for (int c = 0; c < length;) {
        if (!starts[c]) {
            ++c;
            continue;
        }
        int end = c + 1;
        while (end < length && !starts[end]) ++end;
        p.flags[run.start + c] |= ShapedParagraph::kClusterStart;
        for (int j = c; j < end; ++j) p.advance[run.start + j] = sums[c] / static_cast<float>(end - c);
        c = end;
    }
}

} // namespace

bool ShapedParagraph::BreakBefore(int i) const {
    std::call_once(m_BreaksFound, [this] { m_Breaks = BreakOpportunities(text); });
    return m_Breaks[static_cast<size_t>(i)] != 0;
}

int ShapedParagraph::RunOf(int i) const {
    auto it = std::upper_bound(runs.begin(), runs.end(), i, [](int v, const ShapedRun& r) { return v < r.end; });
    return it == runs.end() ? static_cast<int>(runs.size()) - 1 : static_cast<int>(it - runs.begin());
}

std::shared_ptr<const ShapedParagraph> ShapeParagraph(FontData& font, const std::u32string& source,
                                                      const std::vector<uint8_t>& styles, bool bidi) {
    auto p = std::make_shared<ShapedParagraph>();
    const int n = static_cast<int>(source.size());
    p->text.resize(n);
    for (int i = 0; i < n; ++i) p->text[i] = ForShaping(source[i]);
    p->advance.assign(n, 0.0f);
    p->flags.assign(n, 0);
    if (n == 0) return p;

    ResolveBidi(*p, bidi);
    const auto scripts = ResolveScripts(p->text);
    for (int i = 0; i < n; ++i)
        if (IsWhitespace(source[i])) p->flags[i] |= ShapedParagraph::kWhitespace;

    // Fallback clusters: a base character with the marks and joiners that follow it.
    FaceChoice previous;
    std::vector<FaceChoice> faces(n);
    for (int i = 0; i < n;) {
        int j = i + 1;
        while (j < n && (ExtendsCluster(p->text[j]) || p->text[j - 1] == 0x200D)) ++j;
        const auto style = static_cast<FontStyle>(i < static_cast<int>(styles.size()) ? styles[i] : 0);
        const FaceChoice c = ChooseFace(font, p->text.data() + i, j - i, style, previous);
        for (int k = i; k < j; ++k) faces[k] = c;
        previous = c;
        i = j;
    }

    for (int i = 0; i < n;) {
        int j = i + 1;
        while (j < n && p->levels[j] == p->levels[i] && scripts[j] == scripts[i] && faces[j] == faces[i]) ++j;
        ShapedRun run;
        run.start = i;
        run.end = j;
        run.level = p->levels[i];
        run.face = faces[i];
        if (run.face.face) {
            ShapeRun(*p, run, scripts[i]);
        } else {
            for (int k = i; k < j; ++k) {
                run.glyphs.push_back({0, k, 0, 0, 0});
                p->flags[k] |= ShapedParagraph::kClusterStart;
            }
        }
        p->runs.push_back(std::move(run));
        i = j;
    }
    return p;
}

} // namespace engine::text_internal
