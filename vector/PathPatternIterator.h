// Walks a dash pattern (alternating dash and gap lengths, starting with a dash) along a path.
#pragma once

#include "vector/Export.h"

#include <vector>

namespace VumoVectorGraphics {

class VECTOR_API PathPatternIterator {
public:
    // An empty pattern, or one that sums to less than Epsilon, is solid throughout.
    explicit PathPatternIterator(const std::vector<float>& pattern, float patternOffset = 0.0f);

    // Moves to the next entry, wrapping round, and flips between dash and gap.
    void Advance();
    bool IsSolidAt(float unitsFromPathStart) const;

    bool solid() const { return m_Solid; }
    // What is left of the current entry; float max when there is no pattern.
    float segmentLength() const { return m_SegmentLength; }

private:
    struct Location {
        bool solid;
        int index;
        float remaining;
    };
    Location Locate(float u) const;

    std::vector<float> m_Pattern;
    int m_CurrentSegment = 0;
    bool m_Solid = true;
    float m_SegmentLength = 0;
    float m_PatternLength = 0;
    float m_PatternOffset = 0;
};

} // namespace VumoVectorGraphics
