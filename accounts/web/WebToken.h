// WebToken: the reader and writer of JSON Web Tokens (three Base64url parts: header, payload,
// signature). The client never verifies a signature; it only reads claims such as the account id.
// A token is a credential: nothing here logs one.
#pragma once

#include "accounts/Export.h"

#include "framework/core/Utils/Dates/DateTime.h"

#include <memory>
#include <optional>
#include <string>

namespace VumoStore::Accounts::Utils {

struct WebTokenHeader {
    std::string Algorithm;   // alg
    std::string TokenFormat; // typ
    std::string Token;       // tok
    static std::optional<WebTokenHeader> FromJson(const std::string& text);
    std::string ToJson(bool pretty) const;
};

struct ACCOUNTS_API WebTokenPayload {
    std::string AccountId;           // id
    VumoUtils::DateTime DeviceLogin; // iat, UTC
    VumoUtils::DateTime Expiry;      // exp, UTC
    std::string Audience;            // aud
    std::string Issuer;              // iss
    std::string Subject;             // sub
    static std::optional<WebTokenPayload> FromJson(const std::string& text);
    std::string ToJson(bool pretty) const;
};

struct WebTokenSignature {
    WebTokenSignature() = default;
    explicit WebTokenSignature(std::string signature) : Signature(std::move(signature)) {}
    std::string Signature; // still Base64url-encoded
};

class ACCOUNTS_API WebToken {
public:
    WebTokenHeader Header;
    WebTokenPayload Payload;
    WebTokenSignature Signature;
    // Null for anything but three parts of valid Base64url holding JSON objects.
    static std::unique_ptr<WebToken> Create(const std::string& accessToken);
    std::string Encode() const;
};

class ACCOUNTS_API JsonWebTokenUtil {
public:
    static std::optional<std::string> GetAccountId(const std::string& accessToken);
    static std::optional<WebTokenPayload> GetPayload(const std::string& accessToken);
    // Nullopt when the text is not Base64url.
    static std::optional<std::string> Base64UrlDecode(const std::string& text);
    static std::string Base64UrlEncode(const std::string& bytes);
};

} // namespace VumoStore::Accounts::Utils
