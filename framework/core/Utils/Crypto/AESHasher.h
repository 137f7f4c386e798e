// AESHasher: the cipher of the key-value store's backup file. Keys come from PBKDF2 with
// HMAC-SHA1 (1000 iterations, the first 16 bytes); texts are encrypted with AES-128 in CBC mode,
// the key doubling as the initialization vector, the plaintext filled with zero bytes up to a
// multiple of 16, and carried as standard Base64. This keeps values from casual reading, not from
// anyone holding the app: it is no protection for secrets. Leans on OpenSSL.
#pragma once

#include "framework/core/Export.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VumoUtils {

class FRAMEWORK_CORE_API AESHasher {
public:
    using Key = std::array<std::uint8_t, 16>;

    static Key GetHashKey(std::string_view hashKey, std::string_view salt);

    // The Base64 text of the ciphertext of the text's UTF-8 bytes.
    static std::string Encrypt(const Key& key, std::string_view text);
    // Base64 (white space ignored) to the decrypted text, trailing NULs kept; nothing for text
    // that is not Base64 or not a whole number of blocks.
    static std::optional<std::string> Decrypt(const Key& key, std::string_view text);

    static std::vector<std::uint8_t> Encrypt(const Key& key, const std::vector<std::uint8_t>& plain);
    static std::optional<std::vector<std::uint8_t>> Decrypt(const Key& key, const std::vector<std::uint8_t>& cipher);

    static std::string ToBase64(const std::vector<std::uint8_t>& bytes);
    static std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text);
};

} // namespace VumoUtils
