// Base64: the standard Base64 text (padded) of bytes, through OpenSSL, for the account service's
// basic authorization and the shared sign-in file.
#pragma once

#include <openssl/evp.h>

#include <string>

namespace VumoStore::Accounts::internal {

inline std::string Base64(const std::string& bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

} // namespace VumoStore::Accounts::internal
