// UTF-8 to code points and back. Text indices throughout the text library count code points.
// Malformed bytes decode to U+FFFD one byte at a time, so any byte string is safe to lay out.
#pragma once

#include <string>
#include <string_view>

namespace engine::text_internal {

std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t cp);
std::string EncodeUtf8(std::u32string_view text);

} // namespace engine::text_internal
