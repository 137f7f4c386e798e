// CompositeFormat: the placeholder scanner.
#include "framework/core/Utils/Text/CompositeFormat.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace VumoUtils {

namespace {

constexpr long long kMaxAlignment = 1000;

// Number of code points, for alignment.
size_t Width(std::string_view s) {
    size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

bool ParseInt(std::string_view s, int& out) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

} // namespace

std::string CompositeFormat::Format(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '{' && i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < text.size() && text[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        const size_t close = text.find('}', i + 1);
        if (close == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        std::string_view item = text.substr(i + 1, close - i - 1);
        if (const size_t colon = item.find(':'); colon != std::string_view::npos) item = item.substr(0, colon);
        int alignment = 0;
        if (const size_t comma = item.find(','); comma != std::string_view::npos) {
            if (!ParseInt(item.substr(comma + 1), alignment)) alignment = 0;
            item = item.substr(0, comma);
        }
        int index = -1;
        if (!ParseInt(item, index) || index < 0 || static_cast<size_t>(index) >= args.size()) {
            engine::Debug::LogWarning("[CompositeFormat] No argument for the format item " +
                                      std::string(text.substr(i, close - i + 1)) + " in \"" + std::string(text) + "\"");
            out.append(text.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        const std::string& arg = args[static_cast<size_t>(index)];
        // Widths are limited (a text asking for gigabytes of spaces must not end the app); the
        // magnitude is taken in 64 bits, as the most negative int has no positive counterpart.
        const size_t width = Width(arg),
                     wanted = static_cast<size_t>(std::min<long long>(std::llabs(alignment), kMaxAlignment));
        const std::string pad = wanted > width ? std::string(wanted - width, ' ') : std::string();
        out += alignment > 0 ? pad + arg : arg + pad;
        i = close + 1;
    }
    return out;
}

} // namespace VumoUtils
