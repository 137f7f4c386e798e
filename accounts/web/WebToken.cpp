/*
 * Takes a three-part web token apart and puts one together. Create splits the text at the points,
 * decodes the first two parts from base64url and parses each as JSON; the third stays as its
 * undecoded text. A failure at any of these steps gives a null token, which the GetPayload and
 * GetAccountId helpers pass on as nullopt. Encode goes the other way, from the fields back to
 * text.
 */
#include "accounts/web/WebToken.h"

#include <nlohmann/json.hpp>

namespace VumoStore::Accounts::Utils {

using json = nlohmann::ordered_json;

namespace {

const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet, which must change together with it; -1 marks a character outside the
// alphabet.
int Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

VumoUtils::DateTime FromUnix(long long seconds) {
    return VumoUtils::DateTime::FromTicks(VumoUtils::DateTime::UnixEpochTicks, VumoUtils::DateTimeKind::Utc)
        .AddTicks(seconds * VumoUtils::DateTime::TicksPerSecond);
}

long long ToUnix(const VumoUtils::DateTime& date) {
    return (date.Ticks() - VumoUtils::DateTime::UnixEpochTicks) / VumoUtils::DateTime::TicksPerSecond;
}

// A missing member and one of another type both read as empty, so a numeric "id" of 7 gives an
// empty text.
std::string Text(const json& j, const char* name) {
    auto it = j.find(name);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

std::optional<std::string> JsonWebTokenUtil::Base64UrlDecode(const std::string& input) {
    std::string text = input;
    for (char& c : text) {
        if (c == '_') c = '/';
        else if (c == '-') c = '+';
    }
    // Tokens leave out the padding, so it is restored to fill the last group of four: "QUI"
    // becomes "QUI=". A remainder of 1 cannot come from whole bytes and is refused below. Empty
    // input decodes to an empty text, not to nullopt.
    if (text.size() % 4 == 2) text += "==";
    else if (text.size() % 4 == 3) text += "=";
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < text.size(); i += 4) {
        int v[4];
        for (int k = 0; k < 4; ++k) {
            char c = text[i + k];
            if (c == '=') {
                // Padding may stand only in the last group, as its fourth character or as its
                // third and fourth together.
                if (i + 4 != text.size() || k < 2 || (k == 2 && text[i + 3] != '=')) return std::nullopt;
                v[k] = -2;
            } else if ((v[k] = Value(c)) < 0) {
                return std::nullopt;
            }
        }
        // Four 6-bit values make up to three bytes, and the negative mark of a padded place drops
        // its byte. "QUI=" has the values 16, 20 and 8, which give 65 and 66, the text "AB".
        out += static_cast<char>((v[0] << 2) | (v[1] >> 4));
        if (v[2] >= 0) out += static_cast<char>(((v[1] & 15) << 4) | (v[2] >> 2));
        if (v[3] >= 0) out += static_cast<char>(((v[2] & 3) << 6) | v[3]);
    }
    return out;
}

std::string JsonWebTokenUtil::Base64UrlEncode(const std::string& bytes) {
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts matter: a char of 128 or more may be negative, and its sign bits would spill
        // over the other bytes.
        unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
        for (int k = 3; k >= 0; --k) out += kAlphabet[(n >> (6 * k)) & 63];
    }
    // One leftover byte gives two characters and two give three, with no padding written: "A" (65)
    // becomes "QQ".
    if (i < bytes.size()) {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        if (i + 1 < bytes.size()) out += kAlphabet[(n >> 6) & 63];
    }
    for (char& c : out) {
        if (c == '+') c = '-';
        else if (c == '/') c = '_';
    }
    return out;
}

std::optional<WebTokenHeader> WebTokenHeader::FromJson(const std::string& text) {
    json j = json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    return WebTokenHeader{Text(j, "alg"), Text(j, "typ"), Text(j, "tok")};
}

std::string WebTokenHeader::ToJson(bool pretty) const {
    // The ordered JSON type keeps the members in the order listed here, so the encoded text
    // depends on that order.
    json j = {{"alg", Algorithm}, {"typ", TokenFormat}, {"tok", Token}};
    return pretty ? j.dump(2) : j.dump();
}

std::optional<WebTokenPayload> WebTokenPayload::FromJson(const std::string& text) {
    json j = json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    WebTokenPayload p;
    p.AccountId = Text(j, "id");
    // NumericDate: seconds since 1970-01-01T00:00:00Z; absent or unreadable gives the zero date.
    auto date = [&](const char* name) {
        auto it = j.find(name);
        if (it == j.end() || !it->is_number()) return VumoUtils::DateTime();
        double seconds = it->get<double>();
        // The range test comes before the cast, since converting a double that does not fit in a
        // long long is undefined. A fraction of a second is dropped.
        if (!(seconds > -62135596800.0 && seconds < 253402300799.0)) return VumoUtils::DateTime();
        return FromUnix(static_cast<long long>(seconds));
    };
    p.DeviceLogin = date("iat");
    p.Expiry = date("exp");
    p.Audience = Text(j, "aud");
    p.Issuer = Text(j, "iss");
    p.Subject = Text(j, "sub");
    return p;
}

std::string WebTokenPayload::ToJson(bool pretty) const {
    // Every member is written even if the token read had none, an absent time as the seconds of
    // the zero date.
    json j = {{"id", AccountId},       {"iat", ToUnix(DeviceLogin)},
              {"exp", ToUnix(Expiry)}, {"aud", Audience},
              {"iss", Issuer},         {"sub", Subject}};
    return pretty ? j.dump(2) : j.dump();
}

std::unique_ptr<WebToken> WebToken::Create(const std::string& accessToken) {
    if (accessToken.empty()) return nullptr;
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t dot = accessToken.find('.', start);
        // Empty pieces are kept, so "a..c" still counts as three parts; its empty payload then
        // fails to parse as JSON.
        parts.push_back(accessToken.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.size() != 3) return nullptr;
    auto headerText = JsonWebTokenUtil::Base64UrlDecode(parts[0]);
    auto payloadText = JsonWebTokenUtil::Base64UrlDecode(parts[1]);
    if (!headerText || !payloadText) return nullptr;
    auto header = WebTokenHeader::FromJson(*headerText);
    auto payload = WebTokenPayload::FromJson(*payloadText);
    if (!header || !payload) return nullptr;
    auto token = std::make_unique<WebToken>();
    token->Header = *header;
    token->Payload = *payload;
    token->Signature = WebTokenSignature(parts[2]);
    return token;
}

std::string WebToken::Encode() const {
    // The JSON is written anew from the known fields while the signature is copied. A token that
    // had other members, spacing or order does not come back as the same text.
    return JsonWebTokenUtil::Base64UrlEncode(Header.ToJson(false)) + "." +
           JsonWebTokenUtil::Base64UrlEncode(Payload.ToJson(false)) + "." + Signature.Signature;
}

std::optional<WebTokenPayload> JsonWebTokenUtil::GetPayload(const std::string& accessToken) {
    auto token = WebToken::Create(accessToken);
    if (!token) return std::nullopt;
    return token->Payload;
}

std::optional<std::string> JsonWebTokenUtil::GetAccountId(const std::string& accessToken) {
    auto payload = GetPayload(accessToken);
    if (!payload) return std::nullopt;
    // A readable token without a text "id" gives an empty string, not nullopt, so callers have two
    // cases to tell apart.
    return payload->AccountId;
}

} // namespace VumoStore::Accounts::Utils
