// Dash pattern walk.
#include "vector/PathPatternIterator.h"

#include <cmath>

#include "vector/internal/MathUtil.h"

namespace VumoVectorGraphics {

// Tracks which dash or gap a position falls in, either step by step with Advance or at any
// distance with IsSolidAt. Locate does the lookup for both IsSolidAt and a non-zero starting
// offset. An empty m_Pattern marks the solid case, which the other methods check before indexing.
PathPatternIterator::PathPatternIterator(const std::vector<float>& pattern, float patternOffset) {
    m_Solid = true;
    for (float v : pattern) m_PatternLength += v;
    // Written as a negation so that a NaN sum also ends up solid.
    if (!(m_PatternLength >= internal::kEpsilon)) {
        m_PatternLength = 0;
        m_SegmentLength = internal::kFloatMax;
        return;
    }
    m_Pattern = pattern;
    m_PatternOffset = patternOffset;
    if (patternOffset == 0.0f) {
        m_SegmentLength = m_Pattern[0];
        m_CurrentSegment = 0;
    } else {
        Location loc = Locate(0.0f);
        m_Solid = loc.solid;
        m_CurrentSegment = loc.index;
        m_SegmentLength = loc.remaining;
    }
}

void PathPatternIterator::Advance() {
    if (m_Pattern.empty()) return;
    m_CurrentSegment = (m_CurrentSegment + 1) % static_cast<int>(m_Pattern.size());
    m_Solid = !m_Solid;
    m_SegmentLength = m_Pattern[m_CurrentSegment];
}

bool PathPatternIterator::IsSolidAt(float u) const {
    if (m_Pattern.empty()) return true;
    return Locate(u).solid;
}

PathPatternIterator::Location PathPatternIterator::Locate(float u) const {
    float p = m_PatternOffset + u;
    int cycles = static_cast<int>(std::fabs(p) / m_PatternLength);
    // Negative positions wrap from the pattern's end: with {4, 2}, -1 becomes 5, which lies 1 into
    // the gap with 1 left.
    float pos = p < 0.0f ? m_PatternLength - std::fmod(-p, m_PatternLength) : std::fmod(p, m_PatternLength);
    bool solid;
    // An odd count swaps dashes and gaps on every repeat: with {2, 1, 3}, position 7 is in cycle
    // 1, so its first entry is a gap.
    if (m_Pattern.size() % 2 == 0) solid = true;
    else solid = p >= 0.0f ? (cycles % 2 == 0) : (cycles % 2 == 1);
    int index = 0;
    const int n = static_cast<int>(m_Pattern.size());
    // A position exactly on an entry's end belongs to that entry.
    while (pos > m_Pattern[index]) {
        pos -= m_Pattern[index];
        index = (index + 1) % n;
        solid = !solid;
    }
    return {solid, index, m_Pattern[index] - pos};
}

} // namespace VumoVectorGraphics
