#include "app/bindings/internal/PrivateText.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace PipkinApp::Bindings {

namespace {

constexpr std::string_view kRedacted = "[redacted]";

bool IsMailChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
}

void RedactMails(std::string& text) {
    size_t at = 0;
    while ((at = text.find('@', at)) != std::string::npos) {
        size_t begin = at, end = at + 1;
        while (begin > 0 && IsMailChar(text[begin - 1])) --begin;
        while (end < text.size() && IsMailChar(text[end])) ++end;
        const std::string_view domain(text.data() + at + 1, end - at - 1);
        if (begin < at && domain.find('.') != std::string_view::npos && domain.front() != '.') {
            text.replace(begin, end - begin, kRedacted);
            at = begin + kRedacted.size();
        } else {
            at = at + 1;
        }
    }
}

// After a private word: optional quote, optional blanks, ':' or '=', optional blanks and quote,
// then the value up to a blank, quote, '&', ',' or a brace.
void RedactValuesAfter(std::string& text, std::string_view word) {
    std::string lower(text.size(), '\0');
    std::transform(text.begin(), text.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    size_t pos = 0;
    std::vector<std::pair<size_t, size_t>> spans;
    while ((pos = lower.find(word, pos)) != std::string::npos) {
        size_t i = pos + word.size();
        while (i < lower.size() && (lower[i] == '"' || lower[i] == '\'' || lower[i] == ' ')) ++i;
        if (i < lower.size() && (lower[i] == ':' || lower[i] == '=')) {
            ++i;
            while (i < lower.size() && (lower[i] == ' ' || lower[i] == '"' || lower[i] == '\'')) ++i;
            size_t end = i;
            while (end < lower.size() && !std::isspace(static_cast<unsigned char>(lower[end])) && lower[end] != '"' &&
                   lower[end] != '\'' && lower[end] != '&' && lower[end] != ',' && lower[end] != '}' &&
                   lower[end] != '\\')
                ++end;
            if (end > i) spans.emplace_back(i, end);
            pos = end;
        } else {
            pos = pos + word.size();
        }
    }
    for (auto it = spans.rbegin(); it != spans.rend(); ++it) text.replace(it->first, it->second - it->first, kRedacted);
}

} // namespace

std::string RedactPrivateText(std::string text, const std::vector<std::string>& secrets) {
    for (const auto& secret : secrets) {
        if (secret.empty()) continue;
        size_t pos = 0;
        while ((pos = text.find(secret, pos)) != std::string::npos) {
            text.replace(pos, secret.size(), kRedacted);
            pos += kRedacted.size();
        }
    }
    RedactMails(text);
    for (std::string_view word : {"password", "token", "secret", "key"}) RedactValuesAfter(text, word);
    return text;
}

} // namespace PipkinApp::Bindings
