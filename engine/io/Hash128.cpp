// Hash128: MD5 through OpenSSL's EVP digest interface.
#include "engine/io/Hash128.h"

#include "engine/io/internal/FileChunks.h"

#include <memory>
#include <openssl/evp.h>

namespace engine {
namespace {

// Computes MD5 digests of byte ranges and files, and converts them to and from hexadecimal text.
// Compute and ComputeFile both take a context from NewMd5, feed it bytes and end in Finish. The
// zero hash doubles as the failure value of Compute and Parse, while TryParse answers with a bool.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct DigestDeleter {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using Digest = std::unique_ptr<EVP_MD_CTX, DigestDeleter>;

Digest NewMd5() {
    Digest ctx(EVP_MD_CTX_new());
    // A context that cannot be initialised is dropped here, so callers need only test for null.
    if (ctx && EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) ctx.reset();
    return ctx;
}

Hash128 Finish(EVP_MD_CTX* ctx) {
    std::array<std::uint8_t, 16> out{};
    unsigned int length = 0;
    // OpenSSL writes as many bytes as the digest has, so the buffer takes the library's maximum
    // and only a 16-byte result is copied out.
    unsigned char digest[EVP_MAX_MD_SIZE];
    if (EVP_DigestFinal_ex(ctx, digest, &length) == 1 && length == 16)
        for (int i = 0; i < 16; ++i) out[i] = digest[i];
    return Hash128(out);
}

} // namespace

bool Hash128::TryParse(std::string_view text, Hash128& out) {
    if (text.size() != 32) return false;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < 16; ++i) {
        int hi = HexValue(text[2 * i]);
        int lo = HexValue(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        // "af" gives 10 * 16 + 15 = 175.
        bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    // Assigned only once all 32 digits have passed, so refused text leaves the caller's value
    // untouched.
    out = Hash128(bytes);
    return true;
}

Hash128 Hash128::Parse(std::string_view text) {
    Hash128 h;
    if (!TryParse(text, h)) return Hash128();
    return h;
}

Hash128 Hash128::Compute(std::string_view bytes) {
    Digest ctx = NewMd5();
    if (!ctx || EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1) return Hash128();
    return Finish(ctx.get());
}

IoResult Hash128::ComputeFile(const std::filesystem::path& path, Hash128& out) {
    Digest ctx = NewMd5();
    if (!ctx) return IoResult::Fail("MD5 is not available");
    IoResult r = file_chunks::ForEachChunk(
        path, [&](std::string_view chunk) { return EVP_DigestUpdate(ctx.get(), chunk.data(), chunk.size()) == 1; },
        "MD5 failed on " + path.string());
    // A failed read leaves out as it was.
    if (!r) return r;
    out = Finish(ctx.get());
    return IoResult::Ok();
}

std::string Hash128::ToString() const {
    static const char digits[] = "0123456789abcdef";
    std::string s(32, '0');
    for (std::size_t i = 0; i < 16; ++i) {
        // High half first, the order TryParse reads: 175 becomes "af".
        s[2 * i] = digits[m_Bytes[i] >> 4];
        s[2 * i + 1] = digits[m_Bytes[i] & 15];
    }
    return s;
}

bool Hash128::isValid() const {
    for (std::uint8_t b : m_Bytes)
        if (b != 0) return true;
    return false;
}

std::string Md5Hex(std::string_view text) { return Hash128::Compute(text).ToString(); }

} // namespace engine
