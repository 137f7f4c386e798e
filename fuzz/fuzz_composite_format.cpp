// Fuzz target: the composite-format scanner (VumoUtils::CompositeFormat), which reads texts from
// translation tables. The input is the text, then up to four arguments, each after a NUL byte.
// Properties checked: a text without braces comes back unchanged, and one without arguments
// never grows beyond its own brace escapes.
#include "FuzzSupport.h"

#include "framework/core/Utils/Text/CompositeFormat.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> parts = pipkin::fuzz::SplitAtNul(pipkin::fuzz::Bytes(data, size), 5);
    const std::string_view text = parts.front();
    const std::vector<std::string> args(parts.begin() + 1, parts.end());
    const std::string out = VumoUtils::CompositeFormat::Format(text, args);
    if (text.find_first_of("{}") == std::string_view::npos && out != text)
        pipkin::fuzz::Fail("a text without placeholders changed");
    if (VumoUtils::CompositeFormat::Format(text, {}).size() > text.size())
        pipkin::fuzz::Fail("a text without arguments grew");
    return 0;
}
