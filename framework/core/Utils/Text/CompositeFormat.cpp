// CompositeFormat: the placeholder scanner. One pass over the text; each "{" starts an item that
// is parsed by the grammar in the header, digit runs saturate instead of overflowing.
#include "framework/core/Utils/Text/CompositeFormat.h"

#include "engine/core/Debug.h"

namespace VumoUtils {

namespace {

// Number of code points, for alignment.
size_t Width(std::string_view s) {
    size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A run of digits from pos, its value saturated just above `limit`.
size_t Digits(std::string_view s, size_t& pos, size_t limit) {
    size_t value = 0;
    while (pos < s.size() && IsDigit(s[pos])) {
        if (value <= limit) value = value * 10 + static_cast<size_t>(s[pos] - '0');
        ++pos;
    }
    return value;
}

void SkipSpaces(std::string_view s, size_t& pos) {
    while (pos < s.size() && s[pos] == ' ') ++pos;
}

struct Item {
    size_t index = 0;
    size_t width = 0;
    bool leftAligned = false;
    size_t end = 0; // one past the closing brace
};

// Parses the item whose "{" is at `open`; false when it is malformed.
bool ParseItem(std::string_view s, size_t open, Item& item) {
    size_t pos = open + 1;
    if (pos >= s.size() || !IsDigit(s[pos])) return false;
    item.index = Digits(s, pos, CompositeFormat::IndexLimit);
    if (item.index >= CompositeFormat::IndexLimit) return false;
    SkipSpaces(s, pos);
    if (pos < s.size() && s[pos] == ',') {
        ++pos;
        SkipSpaces(s, pos);
        if (pos < s.size() && s[pos] == '-') {
            item.leftAligned = true;
            ++pos;
        }
        if (pos >= s.size() || !IsDigit(s[pos])) return false;
        item.width = Digits(s, pos, CompositeFormat::MaxAlignment);
        SkipSpaces(s, pos);
    }
    if (pos < s.size() && s[pos] == ':') {
        ++pos;
        while (pos < s.size() && s[pos] != '}') {
            if (s[pos] == '{') return false;
            ++pos;
        }
    }
    if (pos >= s.size() || s[pos] != '}') return false;
    item.end = pos + 1;
    return true;
}

void Warn(const std::string& what, std::string_view text) {
    engine::Debug::LogWarning("[CompositeFormat] " + what + " in \"" + std::string(text) + "\"");
}

} // namespace

std::string CompositeFormat::Format(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '}') {
            Warn("Unbalanced \"}\" at " + std::to_string(i), text);
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        Item item;
        if (!ParseItem(text, i, item)) {
            // Written as it stands, up to the next closing brace (or the end).
            const size_t close = text.find('}', i + 1);
            const size_t end = close == std::string_view::npos ? text.size() : close + 1;
            Warn((close == std::string_view::npos ? "Unclosed format item " : "Bad format item ") +
                     std::string(text.substr(i, end - i)),
                 text);
            out.append(text.substr(i, end - i));
            i = end;
            continue;
        }
        const std::string_view written = text.substr(i, item.end - i);
        if (item.index >= args.size()) {
            Warn("No argument for the format item " + std::string(written), text);
            out.append(written);
            i = item.end;
            continue;
        }
        size_t wanted = item.width;
        if (wanted > MaxAlignment) {
            Warn("Alignment of " + std::string(written) + " limited to " + std::to_string(MaxAlignment) + " characters",
                 text);
            wanted = MaxAlignment;
        }
        const std::string& arg = args[item.index];
        const size_t width = Width(arg);
        const size_t pad = wanted > width ? wanted - width : 0;
        if (!item.leftAligned) out.append(pad, ' ');
        out += arg;
        if (item.leftAligned) out.append(pad, ' ');
        i = item.end;
    }
    return out;
}

} // namespace VumoUtils
