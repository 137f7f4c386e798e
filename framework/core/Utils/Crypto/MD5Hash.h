// MD5Hash: the MD5 digest of a text's UTF-8 bytes as 32 lower-case hexadecimal digits; it names
// the key-value store's backup folder after the app's identifier.
#pragma once

#include "framework/core/Export.h"

#include <string>
#include <string_view>

namespace VumoUtils {

class FRAMEWORK_CORE_API MD5Hash {
public:
    static std::string Hash(std::string_view text);
};

} // namespace VumoUtils
