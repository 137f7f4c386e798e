// StoreHelpers: checks the account forms share.
#pragma once

#include "screens/Export.h"

#include <string>
#include <string_view>

namespace VumoStore {

class SCREENS_API StoreHelpers {
public:
    // Dot-separated runs of letters, digits and !#$%&'*+/=?^_`{|}~- before the at sign; domain
    // labels of letters, digits and inner hyphens after it, at least two. Case does not matter;
    // nothing may stand before or after, not even a line break.
    static bool IsValidEmailAddress(std::string_view email);
    // Length as the account service counts it: UTF-16 code units.
    static int Utf16Length(std::string_view utf8);
};

} // namespace VumoStore
