// AESHasher: PBKDF2, AES-128-CBC with zero padding and Base64 through OpenSSL's EVP interface.
#include "framework/core/Utils/Crypto/AESHasher.h"

#include <openssl/evp.h>

#include <cctype>
#include <memory>

namespace VumoUtils {

namespace {
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs the whole input through the cipher in one go, in either direction. The input must be whole
// 16-byte blocks, because the final step fails on a partial one; Encrypt pads for this and Decrypt
// checks it.
std::optional<std::vector<std::uint8_t>> Run(const AESHasher::Key& key, const std::vector<std::uint8_t>& input,
                                             bool encrypt) {
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), key.data(), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // OpenSSL would otherwise add its own padding when encrypting and look for it when decrypting,
    // which zero-filled plaintext does not carry.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    // OpenSSL may need one block more than the input; the resize below cuts the vector to the
    // bytes written.
    std::vector<std::uint8_t> out(input.size() + 16);
    int n = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n, input.data(), static_cast<int>(input.size())) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(n + tail));
    return out;
}
} // namespace

AESHasher::Key AESHasher::GetHashKey(std::string_view hashKey, std::string_view salt) {
    Key key{};
    // The same phrase and salt give the same key. Changing the iteration count or the key length
    // would make text encrypted earlier unreadable.
    PKCS5_PBKDF2_HMAC_SHA1(hashKey.data(), static_cast<int>(hashKey.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), 1000,
                           static_cast<int>(key.size()), key.data());
    return key;
}

std::vector<std::uint8_t> AESHasher::Encrypt(const Key& key, const std::vector<std::uint8_t>& plain) {
    std::vector<std::uint8_t> padded = plain;
    // Rounds up to whole blocks: 5 bytes become 16, 16 stay 16 and 0 stay 0. The original length
    // is not stored, so Decrypt cannot cut the zeros off again.
    padded.resize((plain.size() + 15) / 16 * 16, 0);
    return Run(key, padded, true).value_or(std::vector<std::uint8_t>{});
}

std::optional<std::vector<std::uint8_t>> AESHasher::Decrypt(const Key& key, const std::vector<std::uint8_t>& cipher) {
    if (cipher.size() % 16 != 0) return std::nullopt;
    return Run(key, cipher, false);
}

std::string AESHasher::Encrypt(const Key& key, std::string_view text) {
    return ToBase64(Encrypt(key, std::vector<std::uint8_t>(text.begin(), text.end())));
}

std::optional<std::string> AESHasher::Decrypt(const Key& key, std::string_view text) {
    auto bytes = FromBase64(text);
    if (!bytes) return std::nullopt;
    auto plain = Decrypt(key, *bytes);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

std::string AESHasher::ToBase64(const std::vector<std::uint8_t>& bytes) {
    // Four characters for each three bytes begun, plus one for the NUL that EVP_EncodeBlock
    // writes: 4 bytes need 8 + 1. The returned length leaves the NUL out, so the resize drops it.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::vector<std::uint8_t>> AESHasher::FromBase64(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=')) return std::nullopt;
        clean += c;
    }
    if (clean.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    while (padding < clean.size() && padding < 2 && clean[clean.size() - 1 - padding] == '=') ++padding;
    // An equals sign before the counted padding is refused: "A=BC" has one at index 1, below 4 -
    // 0.
    if (clean.find('=') < clean.size() - padding) return std::nullopt;
    std::vector<std::uint8_t> out(clean.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                  static_cast<int>(clean.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as decoded zero bytes. "TWE=" gives n = 3, and taking off one
    // padding character leaves the 2 real bytes.
    out.resize(static_cast<size_t>(n) - padding);
    return out;
}

} // namespace VumoUtils
