// CompositeFormat: numbered placeholders in texts: "{0}" is the first argument, "{1}" the second;
// "{0,5}" and "{0,-5}" pad the argument to five characters (right- and left-aligned), a format
// after a colon ("{0:N2}") is accepted and the argument written as it is (callers format their
// own numbers); "{{" and "}}" stand for braces.
//
// The texts come from translation tables, so every mistake in one is survived: a format item is
// "{" index [spaces] ["," [spaces] ["-"] digits [spaces]] [":" format without "{"] "}", the index
// being ASCII digits right after the brace and below 1,000,000. A placeholder without its
// argument, a malformed item, an unclosed "{" and a lone "}" stay as they are written (and are
// logged), so a translation that names one argument too many never breaks a screen. An alignment
// wider than MaxAlignment is limited to it (and logged): no text asks for a megabyte of spaces.
#pragma once

#include "framework/core/Export.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace VumoUtils {

class FRAMEWORK_CORE_API CompositeFormat {
public:
    static constexpr std::size_t MaxAlignment = 1000;
    static constexpr std::size_t IndexLimit = 1000000;

    static std::string Format(std::string_view text, const std::vector<std::string>& args);
};

} // namespace VumoUtils
