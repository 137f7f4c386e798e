// UTF-8 to code points and back, the one codec for text, the controls that edit it and the
// framework's text services, so that character indices mean the same everywhere. Malformed input
// never stops decoding: a byte that cannot start a character, or a lead byte whose continuation
// bytes are missing, is one U+FFFD and the next byte starts afresh (no following letter is
// swallowed); a complete sequence naming no character (overlong, surrogate, beyond U+10FFFF) is
// one U+FFFD as a whole. Encoding writes U+FFFD for surrogates and values beyond U+10FFFF.
#pragma once

#include "engine/text/Export.h"

#include <string>
#include <string_view>

namespace engine {

ENGINE_TEXT_API std::u32string DecodeUtf8(std::string_view text);
ENGINE_TEXT_API void AppendUtf8(std::string& out, char32_t cp);
ENGINE_TEXT_API std::string EncodeUtf8(std::u32string_view text);

} // namespace engine
