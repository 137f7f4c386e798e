// PrefsArrayEncoder: vectors and flags kept in the string and integer preferences. A vector is the
// standard Base64 text of 13 bytes: a kind byte 0 (an array of floats), then x, y and z as
// single-precision numbers, least significant byte first; always 20 characters ending in "==".
// Stored values are untrusted: whatever does not decode to three floats reads as the zero vector
// (a wrong byte count or kind is logged with the key), and a flag is true only when stored as 1.
#pragma once

#include "games/character_maker/Export.h"

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace Dolbo::PrefsArrayEncoder {

// The 20-character text of a vector.
GAMES_CHARACTER_MAKER_API std::string EncodeVector3(const engine::Vector3& v);
// The vector a stored text holds; nothing for text that is not Base64, holds fewer than three
// floats or has the wrong shape. `key` only names the value in the error logged for a wrong shape.
GAMES_CHARACTER_MAKER_API std::optional<engine::Vector3> DecodeVector3(std::string_view text, std::string_view key);

// The preference under key as a vector: the zero vector when it is missing or damaged.
GAMES_CHARACTER_MAKER_API engine::Vector3 GetVector3(std::string_view key);
GAMES_CHARACTER_MAKER_API void SetVector3(std::string_view key, const engine::Vector3& v);

// Flags: 1 for true, 0 for false; anything but a stored 1 reads false.
GAMES_CHARACTER_MAKER_API bool GetBool(std::string_view key);
GAMES_CHARACTER_MAKER_API void SetBool(std::string_view key, bool value);

} // namespace Dolbo::PrefsArrayEncoder
