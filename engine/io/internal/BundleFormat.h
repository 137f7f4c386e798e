// Little helpers shared by the bundle reader and writer: little-endian fields and
// the rules for what a kind and a path may hold.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine::bundle_format {

inline std::uint32_t ReadU32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

inline std::uint64_t ReadU64(const char* p) { return std::uint64_t(ReadU32(p)) | std::uint64_t(ReadU32(p + 4)) << 32; }

inline void PutU32(std::string& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

inline void PutU64(std::string& out, std::size_t at, std::uint64_t v) {
    PutU32(out, at, static_cast<std::uint32_t>(v));
    PutU32(out, at + 4, static_cast<std::uint32_t>(v >> 32));
}

inline constexpr std::uint64_t AlignUp(std::uint64_t v, std::uint64_t to) { return (v + to - 1) / to * to; }

// Kinds are short lower-case words: "texture", "sprite", "object".
inline bool IsValidKind(std::string_view kind) {
    if (kind.empty() || kind.size() > 32) return false;
    for (char c : kind)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

inline bool IsValidPath(std::string_view path) {
    return !path.empty() && path.size() <= 4096 && path.find('\0') == std::string_view::npos;
}

} // namespace engine::bundle_format
