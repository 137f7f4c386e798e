// Shaping one paragraph (text between hard line breaks) with the faces of a font: bidi
// levels from FriBidi, runs split by level, script and face, a face chosen per cluster
// from the fallback chain, HarfBuzz for glyphs and positions, ICU for break opportunities
// (found only once a line of the paragraph is too long for its box).
// The result is in em units, independent of pixel size, so one shaping serves every size
// that layout and best fit try.
#pragma once

#include <fribidi.h>

#include "engine/text/internal/FontData.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine::text_internal {

struct ShapedGlyph {
    uint32_t glyph = 0; // 0: no face has the character; takes no room and is not drawn
    int cluster = 0;    // index of the first character of its cluster
    float advance = 0;  // em
    float offsetX = 0;  // em
    float offsetY = 0;  // em, y up
};

struct ShapedRun {
    int start = 0, end = 0; // characters [start, end)
    int level = 0;          // bidi embedding level; odd is right to left
    FaceChoice face;
    std::vector<ShapedGlyph> glyphs; // in visual order within the run
};

struct ShapedParagraph {
    std::u32string text;
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiLevel> levels;
    FriBidiParType baseDirection = FRIBIDI_PAR_LTR;
    bool reorder = false;        // true when some level is odd, so lines need visual reordering
    std::vector<float> advance;  // em per character (a cluster's advance shared evenly)
    std::vector<uint8_t> flags;  // kClusterStart | kWhitespace
    std::vector<ShapedRun> runs; // logical order

    static constexpr uint8_t kClusterStart = 1;
    static constexpr uint8_t kWhitespace = 4;

    bool rightToLeft() const { return baseDirection == FRIBIDI_PAR_RTL; }
    // The run holding character i.
    int RunOf(int i) const;
    // Whether a line may start at character i (see BreakOpportunities). They are found on the
    // first call, from any thread: most text fits its box on one line and never asks, and then
    // the line breaking rules and their data are neither run nor paged in.
    bool BreakBefore(int i) const;

private:
    mutable std::once_flag m_BreaksFound;
    mutable std::vector<uint8_t> m_Breaks;
};

// `styles` holds a FontStyle per character. With `bidi` false the text is taken as already
// in visual order and laid out left to right.
std::shared_ptr<const ShapedParagraph> ShapeParagraph(FontData& font, const std::u32string& text,
                                                      const std::vector<uint8_t>& styles, bool bidi);

// A line may start before character i when flags[i] says so (ICU's line breaking rules:
// after spaces for Latin, between ideographs for Chinese, between phrases for Japanese).
std::vector<uint8_t> BreakOpportunities(const std::u32string& text);

bool IsWhitespace(char32_t cp);

} // namespace engine::text_internal
