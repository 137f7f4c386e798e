// EnumMaskAttribute bodies.
#include "games/kit/behaviour/EnumMaskAttribute.h"

#include <cstdint>

namespace GamesKit::Zuduze {

EnumMaskAttribute::EnumMaskAttribute(const std::vector<std::string>& enumNames, int startingIndex)
    : m_StartingIndex(startingIndex) {
    // A negative index skips nothing, though startingIndex() still reports it. With 40 names and
    // an index of 2, names 2 to 33 are kept.
    size_t first = startingIndex > 0 ? static_cast<size_t>(startingIndex) : 0;
    for (size_t i = first; i < enumNames.size() && m_Names.size() < 32; ++i) m_Names.push_back(enumNames[i]);
}

int EnumMaskAttribute::GetEnumIndex(std::string_view enumAsString, const std::vector<std::string>& enumNames) {
    for (size_t i = 0; i < enumNames.size(); ++i) {
        // The match is exact, and the first of equal names wins.
        if (enumNames[i] == enumAsString) return static_cast<int>(i);
    }
    return -1;
}

bool EnumMaskAttribute::EnumInMaskedAttribute(int enumValue, int maskedAttribute) {
    // Modulo 32 of the two's-complement bits: -1 is bit 31, as the mask's own bits count.
    const unsigned bit = static_cast<uint32_t>(enumValue) % 32u;
    // Shifting unsigned keeps bit 31 an ordinary bit. Value 33 tests bit 1, so a mask of 2
    // contains it.
    return ((static_cast<uint32_t>(maskedAttribute) >> bit) & 1u) != 0;
}

} // namespace GamesKit::Zuduze
