// Fuzz target: access tokens as the app reads them (accounts/web/WebToken.h: WebToken::Create, the
// account id a signed-in model takes from its token, the Base64url codec). Properties checked:
// - a token that reads writes back (Encode) to a token that reads with the same header, claims and
//   signature, and the account id read on its own is the token's;
// - Base64url text that decodes encodes back to text that decodes to the same bytes.
#include "FuzzSupport.h"

#include "accounts/web/WebToken.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace VumoStore::Accounts::Utils;
    const std::string text(pipkin::fuzz::Bytes(data, size));

    if (auto bytes = JsonWebTokenUtil::Base64UrlDecode(text)) {
        const auto again = JsonWebTokenUtil::Base64UrlDecode(JsonWebTokenUtil::Base64UrlEncode(*bytes));
        if (!again || *again != *bytes) pipkin::fuzz::Fail("Base64url bytes do not decode back as encoded");
    }

    const auto token = WebToken::Create(text);
    const auto id = JsonWebTokenUtil::GetAccountId(text);
    if (!token) {
        if (id) pipkin::fuzz::Fail("an account id from a token that does not read");
        return 0;
    }
    if (!id || *id != token->Payload.AccountId) pipkin::fuzz::Fail("the account id is not the token's");
    const auto again = WebToken::Create(token->Encode());
    if (!again) pipkin::fuzz::Fail("a token does not read back as written");
    const WebTokenPayload& a = token->Payload;
    const WebTokenPayload& b = again->Payload;
    if (a.AccountId != b.AccountId || a.DeviceLogin != b.DeviceLogin || a.Expiry != b.Expiry ||
        a.Audience != b.Audience || a.Issuer != b.Issuer || a.Subject != b.Subject ||
        token->Header.Algorithm != again->Header.Algorithm || token->Header.TokenFormat != again->Header.TokenFormat ||
        token->Header.Token != again->Header.Token || token->Signature.Signature != again->Signature.Signature)
        pipkin::fuzz::Fail("a token reads back with other claims");
    return 0;
}
