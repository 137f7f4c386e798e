// JsonConvertStringExtensions: the member-name conversions of the JSON front: PascalCase to
// lower_case_with_underscores and back. Case mapping is that of the invariant culture, so JSON
// names never depend on the device's language.
#pragma once

#include "framework/core/Export.h"

#include <string>
#include <string_view>

namespace VumoUtils {

class FRAMEWORK_CORE_API JsonConvertStringExtensions {
public:
    // CreatedAt and createdAt give created_at; every capital after the first character gets its
    // own underscore (URLValue gives u_r_l_value).
    static std::string PascalToUnderscoreCase(std::string_view words);
    // created_at gives CreatedAt; leading, trailing and doubled underscores vanish.
    static std::string UnderscoreWordsToPascalCase(std::string_view text);
    // The first character upper-cased, the rest unchanged. Throws std::invalid_argument for "".
    static std::string SingleWordToPascalCase(std::string_view word);
};

} // namespace VumoUtils
