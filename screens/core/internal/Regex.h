// Regex: the screen layer's regular expressions, on PCRE2 (UTF-8, Unicode properties), which
// has what the screen-text markup needs and std::regex lacks: lookbehind, \A and \z. A pattern
// that does not compile is a programming error and throws std::invalid_argument.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace VumoStore::internal {

class Regex {
public:
    struct Options {
        bool ignoreCase = false;
        bool dotMatchesNewline = false;
    };
    explicit Regex(std::string_view pattern) : Regex(pattern, Options{}) {}
    Regex(std::string_view pattern, Options options);
    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    // True when the pattern matches somewhere in the text.
    bool Search(std::string_view text) const;
    // True when the whole text matches.
    bool Match(std::string_view text) const;
    // Every match replaced by the evaluator's answer for the matched text (left to right, no
    // overlaps; an empty match moves on by one character).
    std::string Replace(std::string_view text, const std::function<std::string(std::string_view)>& evaluator) const;
    // Every match replaced by a fixed text.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace VumoStore::internal
