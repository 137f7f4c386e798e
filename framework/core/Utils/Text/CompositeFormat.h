// CompositeFormat: numbered placeholders in texts: "{0}" is the first argument, "{1}" the second;
// "{0,5}" and "{0,-5}" pad the argument to five characters (right- and left-aligned), a format
// after a colon ("{0:N2}") is accepted and the argument written as it is (callers format their
// own numbers); "{{" and "}}" stand for braces. A placeholder without its argument stays as it is
// written (and is logged), so a translation that names one argument too many never breaks a screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VumoUtils {

class CompositeFormat {
public:
    static std::string Format(std::string_view text, const std::vector<std::string>& args);
};

} // namespace VumoUtils
