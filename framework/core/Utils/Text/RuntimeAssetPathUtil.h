// RuntimeAssetPathUtil: turns free text (a child's name for a creation, a title) into a name
// that is safe as a file name: printable ASCII, words joined by single underscores, no
// punctuation that file systems or URLs trip on.
#pragma once

#include "framework/core/Export.h"

#include <string>
#include <string_view>

namespace VumoUtils {

class FRAMEWORK_CORE_API RuntimeAssetPathUtil {
public:
    // "  Hello, World!  " gives "Hello_World". Longer results are cut to maxLength characters.
    static std::string GetValidNameFromText(std::string_view text, int maxLength);
};

} // namespace VumoUtils
