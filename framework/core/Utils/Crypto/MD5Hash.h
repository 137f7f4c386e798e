// MD5Hash: the MD5 digest of a text's UTF-8 bytes as 32 lower-case hexadecimal digits; it names
// the key-value store's backup folder after the app's identifier.
#pragma once

#include <string>
#include <string_view>

namespace VumoUtils {

class MD5Hash {
public:
    static std::string Hash(std::string_view text);
};

} // namespace VumoUtils
