// UTF-8 to code points and back, for controls that edit text by character.
#pragma once

#include <string>
#include <string_view>

namespace engine::ui_internal {

std::u32string ToUtf32(std::string_view utf8);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(char32_t c);

} // namespace engine::ui_internal
