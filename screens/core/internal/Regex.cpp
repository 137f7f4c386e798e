/*
 * Compiles a pattern once in the constructor and runs it over UTF-8 text for searching, whole-text
 * matching and replacing. The compiled code lives in Impl for the object's lifetime and is only
 * read afterwards, while each call makes its own match data, so calls share no mutable state. A
 * negative PCRE2 result, whether no match or an error such as invalid UTF-8, counts as no match.
 */
#include "screens/core/internal/Regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>

namespace VumoStore::internal {

struct Regex::Impl {
    pcre2_code* code = nullptr;
    ~Impl() {
        // The code is null when compilation failed: the constructor throws, and m_Impl is still
        // destroyed on the way out.
        if (code) pcre2_code_free(code);
    }
};

namespace {
// Match data sized for the pattern, freed when the call ends.
struct MatchData {
    explicit MatchData(const pcre2_code* code) : data(pcre2_match_data_create_from_pattern(code, nullptr)) {}
    ~MatchData() { pcre2_match_data_free(data); }
    pcre2_match_data* data;
};
} // namespace

Regex::Regex(std::string_view pattern, Options options) : m_Impl(std::make_unique<Impl>()) {
    uint32_t flags = PCRE2_UTF | PCRE2_UCP;
    if (options.ignoreCase) flags |= PCRE2_CASELESS;
    if (options.dotMatchesNewline) flags |= PCRE2_DOTALL;
    int error = 0;
    PCRE2_SIZE offset = 0;
    // The length is passed explicitly because a string_view need not end in a null character.
    m_Impl->code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &error, &offset, nullptr);
    if (!m_Impl->code) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        throw std::invalid_argument("regular expression '" + std::string(pattern) + "' at " + std::to_string(offset) +
                                    ": " + reinterpret_cast<const char*>(message));
    }
}

Regex::~Regex() = default;

bool Regex::Search(std::string_view text) const {
    MatchData match(m_Impl->code);
    return pcre2_match(m_Impl->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, match.data,
                       nullptr) >= 0;
}

bool Regex::Match(std::string_view text) const {
    MatchData match(m_Impl->code);
    int rc = pcre2_match(m_Impl->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, PCRE2_ANCHORED,
                         match.data, nullptr);
    if (rc < 0) return false;
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match.data);
    return ovector[0] == 0 && ovector[1] == text.size();
}

// Builds the result from the unmatched stretches and the evaluator's answers; `copied` marks how
// far the input has reached the output and `start` where the next match may begin. With "x*"
// replaced by "-", "axb" becomes "-a--b-".
std::string Regex::Replace(std::string_view text, const std::function<std::string(std::string_view)>& evaluator) const {
    MatchData match(m_Impl->code);
    std::string out;
    size_t start = 0;
    size_t copied = 0;
    // Equality is allowed so that a pattern such as \z can still match at the very end of the
    // text.
    while (start <= text.size()) {
        // The whole text is passed with an offset, not a shortened view, so lookbehind sees the
        // characters before `start` and \A matches only at the real beginning.
        int rc = pcre2_match(m_Impl->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), start, 0, match.data,
                             nullptr);
        if (rc < 0) break;
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match.data);
        size_t begin = ovector[0], end = ovector[1];
        out.append(text.substr(copied, begin - copied));
        out.append(evaluator(text.substr(begin, end - begin)));
        copied = end;
        if (end > begin) {
            start = end;
        } else {
            // An empty match: step over one whole UTF-8 character.
            if (end >= text.size()) break;
            // Continuation bytes have the form 10xxxxxx, so for "é" (C3 A9) at 0 `next` goes from
            // 1 to 2. Without this step the same empty match would be found forever.
            size_t next = end + 1;
            while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
            out.append(text.substr(end, next - end));
            copied = next;
            start = next;
        }
    }
    if (copied < text.size()) out.append(text.substr(copied));
    return out;
}

// The replacement is inserted literally; group references in it are not expanded.
std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    std::string fixed(replacement);
    return Replace(text, [&](std::string_view) { return fixed; });
}

} // namespace VumoStore::internal
