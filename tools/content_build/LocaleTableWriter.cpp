// LocaleTableWriter: the binary string table from its JSON source.
#include "tools/content_build/LocaleTableWriter.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace pipkin::content {

namespace {

// Writes the lowest byte first whatever the host's byte order: 300 becomes 2C 01 00 00. Shifting
// the unsigned copy keeps the sign bit out of it.
void PutInt32(std::string& out, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The length goes out seven bits at a time, lowest first, with the top bit set while more follow:
// 300 becomes AC 02. The loop runs at least once, so an empty string still writes its single zero
// byte.
void PutString(std::string& out, const std::string& s) {
    auto length = static_cast<std::uint32_t>(s.size());
    do {
        std::uint8_t byte = length & 0x7F;
        length >>= 7;
        if (length) byte |= 0x80;
        out += static_cast<char>(byte);
    } while (length);
    out += s;
}

} // namespace

bool WriteLocaleTable(const std::string& source, std::string& table, std::string& error) {
    // The ordered variant keeps the keys as the source lists them; plain nlohmann::json would sort
    // them.
    nlohmann::ordered_json root;
    try {
        root = nlohmann::ordered_json::parse(source);
    } catch (const nlohmann::json::exception& e) {
        error = std::string("bad JSON: ") + e.what();
        return false;
    }
    if (!root.is_object()) {
        error = "a string table must be an object from language code to an object of texts";
        return false;
    }
    // From here on a failure leaves the table partly written, so the caller must discard it when
    // the result is false.
    table.clear();
    PutInt32(table, static_cast<std::int32_t>(root.size()));
    for (auto language = root.begin(); language != root.end(); ++language) {
        if (language.key().empty() || !language->is_object()) {
            error = "language \"" + language.key() + "\" must be a non-empty code with an object of texts";
            return false;
        }
        PutString(table, language.key());
        PutInt32(table, static_cast<std::int32_t>(language->size()));
        for (auto entry = language->begin(); entry != language->end(); ++entry) {
            if (!entry->is_string()) {
                error = "text \"" + entry.key() + "\" of language \"" + language.key() + "\" must be a string";
                return false;
            }
            PutString(table, entry.key());
            PutString(table, entry->get<std::string>());
        }
    }
    return true;
}

} // namespace pipkin::content
