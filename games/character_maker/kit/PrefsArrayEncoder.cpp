// The vector and flag forms of the preferences: Base64 over a kind byte and little-endian floats.
#include "games/character_maker/kit/PrefsArrayEncoder.h"

#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/core/Utils/Crypto/AESHasher.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Dolbo::PrefsArrayEncoder {
namespace {

// Turns a vector into text and back through a byte list, and stores it under a preference key.
// Writing and reading share one layout, the kind at 0 and the floats at 1, 5 and 9, so a change to
// one side needs the same change to the other.
constexpr std::uint8_t kFloatArrayKind = 0;

void PutFloat(std::vector<std::uint8_t>& out, float f) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
    // Shifting fixes the byte order whatever the machine's own: 1.0f has the bits 0x3F800000 and
    // is written as 00 00 80 3F.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

float GetFloatAt(const std::vector<std::uint8_t>& in, std::size_t at) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(in[at + i]) << (8 * i);
    return std::bit_cast<float>(bits);
}

} // namespace

std::string EncodeVector3(const engine::Vector3& v) {
    std::vector<std::uint8_t> bytes{kFloatArrayKind};
    PutFloat(bytes, v.x);
    PutFloat(bytes, v.y);
    PutFloat(bytes, v.z);
    return VumoUtils::AESHasher::ToBase64(bytes);
}

std::optional<engine::Vector3> DecodeVector3(std::string_view text, std::string_view key) {
    const auto bytes = VumoUtils::AESHasher::FromBase64(text);
    if (!bytes || bytes->empty()) return std::nullopt;
    // 13 bytes pass, as 12 % 4 is 0; 12 bytes leave 3 and are refused. The empty check comes first
    // because size() - 1 is unsigned and would wrap at 0.
    if ((bytes->size() - 1) % 4 != 0) {
        engine::Debug::LogError("Corrupt preference file for " + std::string(key));
        return std::nullopt;
    }
    if ((*bytes)[0] != kFloatArrayKind) {
        engine::Debug::LogError(std::string(key) + " is not a float array");
        return std::nullopt;
    }
    // Sizes 1, 5 and 9 pass the shape check with fewer than three floats. Longer arrays are
    // accepted and their further floats ignored.
    if (bytes->size() < 13) return std::nullopt;
    return engine::Vector3(GetFloatAt(*bytes, 1), GetFloatAt(*bytes, 5), GetFloatAt(*bytes, 9));
}

engine::Vector3 GetVector3(std::string_view key) {
    if (!engine::PlayerPrefs::HasKey(key)) return engine::Vector3(0, 0, 0);
    return DecodeVector3(engine::PlayerPrefs::GetString(key), key).value_or(engine::Vector3(0, 0, 0));
}

void SetVector3(std::string_view key, const engine::Vector3& v) {
    engine::PlayerPrefs::SetString(key, EncodeVector3(v));
}

bool GetBool(std::string_view key) { return engine::PlayerPrefs::GetInt(key, 0) == 1; }

void SetBool(std::string_view key, bool value) { engine::PlayerPrefs::SetInt(key, value ? 1 : 0); }

} // namespace Dolbo::PrefsArrayEncoder
