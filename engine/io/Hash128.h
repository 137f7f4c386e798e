// Hash128: the engine's 128-bit content hash, naming one version of an asset bundle in the
// catalogue and in the download cache. Its text form is 32 lowercase hexadecimal digits; all
// zero means "no hash". Computed as the MD5 of the bytes (OpenSSL EVP).
#pragma once

#include "engine/io/Export.h"

#include "engine/io/IoResult.h"

#include <array>
#include <compare>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class ENGINE_IO_API Hash128 {
public:
    Hash128() = default;
    explicit Hash128(const std::array<std::uint8_t, 16>& bytes) : m_Bytes(bytes) {}

    // Exactly 32 hexadecimal digits (either case); anything else is refused.
    static bool TryParse(std::string_view text, Hash128& out);
    // As TryParse, giving the zero hash for text that is not a hash.
    static Hash128 Parse(std::string_view text);
    static Hash128 Compute(std::string_view bytes);
    static IoResult ComputeFile(const std::filesystem::path& path, Hash128& out);

    // 32 lowercase hexadecimal digits, the bytes in order.
    std::string ToString() const;
    // False for the zero hash.
    bool isValid() const;
    const std::array<std::uint8_t, 16>& bytes() const { return m_Bytes; }

    friend auto operator<=>(const Hash128&, const Hash128&) = default;

private:
    std::array<std::uint8_t, 16> m_Bytes{};
};

// MD5 of the text as 32 lowercase hexadecimal digits (the default GUID of a content file).
ENGINE_IO_API std::string Md5Hex(std::string_view text);

} // namespace engine

template <>
struct std::hash<engine::Hash128> {
    std::size_t operator()(const engine::Hash128& h) const noexcept {
        std::size_t value = 0;
        for (std::uint8_t b : h.bytes()) value = value * 131 + b;
        return value;
    }
};
