// libcrypto, opened when the first digest, cipher, encoding or random number is asked for rather
// than when the app starts: no screen of the start hashes or encrypts anything, and linked
// directly the library would be loaded, relocated and partly paged in before the first picture.
//
// The functions below stand in for the few of libcrypto's that our libraries call, under their
// names (declared by OpenSSL's headers), so the code that uses them reads as usual; each forwards
// to the function of the same name in the library. They are exported for the folders above this
// one (framework/core, accounts, app), which link this library instead of libcrypto. Where a
// process also links libcrypto itself (the account service in the tests), either binding of a
// name ends in the library's own function. When libcrypto cannot be opened the calls fail the way
// OpenSSL's report failure: null contexts and ciphers, 0 (-1 for a decoding) for results.
#include "engine/io/Export.h"
#include "engine/io/SystemLibrary.h"

#include <openssl/evp.h>
#include <openssl/opensslv.h>
#include <openssl/rand.h>

#include <dlfcn.h>

#include <cstdio>
#include <mutex>

namespace {

struct Library {
    decltype(&::EVP_MD_CTX_new) md_ctx_new = nullptr;
    decltype(&::EVP_MD_CTX_free) md_ctx_free = nullptr;
    decltype(&::EVP_md5) md5 = nullptr;
    decltype(&::EVP_DigestInit_ex) digest_init = nullptr;
    decltype(&::EVP_DigestUpdate) digest_update = nullptr;
    decltype(&::EVP_DigestFinal_ex) digest_final = nullptr;
    decltype(&::EVP_CIPHER_CTX_new) cipher_ctx_new = nullptr;
    decltype(&::EVP_CIPHER_CTX_free) cipher_ctx_free = nullptr;
    decltype(&::EVP_CIPHER_CTX_set_padding) cipher_set_padding = nullptr;
    decltype(&::EVP_aes_128_cbc) aes_128_cbc = nullptr;
    decltype(&::EVP_CipherInit_ex) cipher_init = nullptr;
    decltype(&::EVP_CipherUpdate) cipher_update = nullptr;
    decltype(&::EVP_CipherFinal_ex) cipher_final = nullptr;
    decltype(&::EVP_EncodeBlock) encode_block = nullptr;
    decltype(&::EVP_DecodeBlock) decode_block = nullptr;
    decltype(&::PKCS5_PBKDF2_HMAC_SHA1) pbkdf2_hmac_sha1 = nullptr;
    decltype(&::RAND_bytes) rand_bytes = nullptr;
};

const Library& Crypto() {
    static Library lib;
    static std::once_flag once;
    std::call_once(once, [] {
        void* h = engine::OpenSystemLibrary("libcrypto.so." PIPKIN_MACRO_TEXT(OPENSSL_VERSION_MAJOR));
        if (!h) {
            std::fprintf(stderr, "libcrypto could not be opened (%s): digests and ciphers fail\n", dlerror());
            return;
        }
        Library l;
        engine::BindSystemFunction(h, l.md_ctx_new, "EVP_MD_CTX_new");
        engine::BindSystemFunction(h, l.md_ctx_free, "EVP_MD_CTX_free");
        engine::BindSystemFunction(h, l.md5, "EVP_md5");
        engine::BindSystemFunction(h, l.digest_init, "EVP_DigestInit_ex");
        engine::BindSystemFunction(h, l.digest_update, "EVP_DigestUpdate");
        engine::BindSystemFunction(h, l.digest_final, "EVP_DigestFinal_ex");
        engine::BindSystemFunction(h, l.cipher_ctx_new, "EVP_CIPHER_CTX_new");
        engine::BindSystemFunction(h, l.cipher_ctx_free, "EVP_CIPHER_CTX_free");
        engine::BindSystemFunction(h, l.cipher_set_padding, "EVP_CIPHER_CTX_set_padding");
        engine::BindSystemFunction(h, l.aes_128_cbc, "EVP_aes_128_cbc");
        engine::BindSystemFunction(h, l.cipher_init, "EVP_CipherInit_ex");
        engine::BindSystemFunction(h, l.cipher_update, "EVP_CipherUpdate");
        engine::BindSystemFunction(h, l.cipher_final, "EVP_CipherFinal_ex");
        engine::BindSystemFunction(h, l.encode_block, "EVP_EncodeBlock");
        engine::BindSystemFunction(h, l.decode_block, "EVP_DecodeBlock");
        engine::BindSystemFunction(h, l.pbkdf2_hmac_sha1, "PKCS5_PBKDF2_HMAC_SHA1");
        engine::BindSystemFunction(h, l.rand_bytes, "RAND_bytes");
        lib = l;
    });
    return lib;
}

} // namespace

extern "C" {

ENGINE_IO_API EVP_MD_CTX* EVP_MD_CTX_new() {
    const auto& c = Crypto();
    return c.md_ctx_new ? c.md_ctx_new() : nullptr;
}

ENGINE_IO_API void EVP_MD_CTX_free(EVP_MD_CTX* ctx) {
    const auto& c = Crypto();
    if (c.md_ctx_free && ctx) c.md_ctx_free(ctx);
}

ENGINE_IO_API const EVP_MD* EVP_md5() {
    const auto& c = Crypto();
    return c.md5 ? c.md5() : nullptr;
}

ENGINE_IO_API int EVP_DigestInit_ex(EVP_MD_CTX* ctx, const EVP_MD* type, ENGINE* impl) {
    const auto& c = Crypto();
    return c.digest_init && ctx ? c.digest_init(ctx, type, impl) : 0;
}

ENGINE_IO_API int EVP_DigestUpdate(EVP_MD_CTX* ctx, const void* data, size_t count) {
    const auto& c = Crypto();
    return c.digest_update && ctx ? c.digest_update(ctx, data, count) : 0;
}

ENGINE_IO_API int EVP_DigestFinal_ex(EVP_MD_CTX* ctx, unsigned char* md, unsigned int* size) {
    const auto& c = Crypto();
    return c.digest_final && ctx ? c.digest_final(ctx, md, size) : 0;
}

ENGINE_IO_API EVP_CIPHER_CTX* EVP_CIPHER_CTX_new() {
    const auto& c = Crypto();
    return c.cipher_ctx_new ? c.cipher_ctx_new() : nullptr;
}

ENGINE_IO_API void EVP_CIPHER_CTX_free(EVP_CIPHER_CTX* ctx) {
    const auto& c = Crypto();
    if (c.cipher_ctx_free && ctx) c.cipher_ctx_free(ctx);
}

ENGINE_IO_API int EVP_CIPHER_CTX_set_padding(EVP_CIPHER_CTX* ctx, int pad) {
    const auto& c = Crypto();
    return c.cipher_set_padding && ctx ? c.cipher_set_padding(ctx, pad) : 0;
}

ENGINE_IO_API const EVP_CIPHER* EVP_aes_128_cbc() {
    const auto& c = Crypto();
    return c.aes_128_cbc ? c.aes_128_cbc() : nullptr;
}

ENGINE_IO_API int EVP_CipherInit_ex(EVP_CIPHER_CTX* ctx, const EVP_CIPHER* cipher, ENGINE* impl,
                                    const unsigned char* key, const unsigned char* iv, int enc) {
    const auto& c = Crypto();
    return c.cipher_init && ctx ? c.cipher_init(ctx, cipher, impl, key, iv, enc) : 0;
}

ENGINE_IO_API int EVP_CipherUpdate(EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl, const unsigned char* in,
                                   int inl) {
    const auto& c = Crypto();
    return c.cipher_update && ctx ? c.cipher_update(ctx, out, outl, in, inl) : 0;
}

ENGINE_IO_API int EVP_CipherFinal_ex(EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl) {
    const auto& c = Crypto();
    return c.cipher_final && ctx ? c.cipher_final(ctx, out, outl) : 0;
}

ENGINE_IO_API int EVP_EncodeBlock(unsigned char* t, const unsigned char* f, int n) {
    const auto& c = Crypto();
    if (c.encode_block) return c.encode_block(t, f, n);
    if (t) *t = 0;
    return 0;
}

ENGINE_IO_API int EVP_DecodeBlock(unsigned char* t, const unsigned char* f, int n) {
    const auto& c = Crypto();
    return c.decode_block ? c.decode_block(t, f, n) : -1;
}

ENGINE_IO_API int PKCS5_PBKDF2_HMAC_SHA1(const char* pass, int passlen, const unsigned char* salt, int saltlen,
                                         int iter, int keylen, unsigned char* out) {
    const auto& c = Crypto();
    return c.pbkdf2_hmac_sha1 ? c.pbkdf2_hmac_sha1(pass, passlen, salt, saltlen, iter, keylen, out) : 0;
}

ENGINE_IO_API int RAND_bytes(unsigned char* buf, int num) {
    const auto& c = Crypto();
    return c.rand_bytes ? c.rand_bytes(buf, num) : 0;
}

} // extern "C"
