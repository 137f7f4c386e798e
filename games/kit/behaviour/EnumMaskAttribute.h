// EnumMaskAttribute: sets of enumeration values stored as 32-bit masks (loved foods, animal kinds,
// sleep times): value n is bit n modulo 32. The names list is what an editor shows for the mask.
#pragma once

#include "games/kit/behaviour/Export.h"

#include <string>
#include <string_view>
#include <vector>

namespace GamesKit::Zuduze {

class GAMES_KIT_BEHAVIOUR_API EnumMaskAttribute {
public:
    // The value names of an enumeration without the first `startingIndex` ones (when positive),
    // cut to the first 32.
    EnumMaskAttribute(const std::vector<std::string>& enumNames, int startingIndex);

    const std::vector<std::string>& names() const { return m_Names; }
    int startingIndex() const { return m_StartingIndex; }

    // The position of `enumAsString` among the names, or -1.
    static int GetEnumIndex(std::string_view enumAsString, const std::vector<std::string>& enumNames);
    // Bit (enumValue modulo 32) of the mask; a negative value wraps as the mask's bits do.
    static bool EnumInMaskedAttribute(int enumValue, int maskedAttribute);

private:
    std::vector<std::string> m_Names;
    int m_StartingIndex = 0;
};

} // namespace GamesKit::Zuduze
