// libcurl, opened when the first request needs it rather than when the app starts: linked
// directly, it and the two dozen libraries it needs (TLS, Kerberos, LDAP, SSH, ...) would be
// loaded, relocated and partly paged in before the first picture, which no web request needs.
//
// The functions below stand in for libcurl's own under their names (declared by curl.h), so the
// code that uses libcurl reads as usual; each forwards to the function of the same name in the
// library. The library's names stay inside this library (see the version script beside
// CMakeLists.txt), so libcurl's own calls never land here. When libcurl cannot be opened, the
// calls fail as libcurl's do on a failed allocation: null handles and error codes.
#include "engine/io/SystemLibrary.h"

#include <curl/curl.h>

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {

struct Library {
    void* handle = nullptr;
    CURLcode (*global_init)(long) = nullptr;
    CURL* (*easy_init)() = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    void (*easy_reset)(CURL*) = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    CURLcode (*easy_perform)(CURL*) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
    curl_slist* (*slist_append)(curl_slist*, const char*) = nullptr;
    void (*slist_free_all)(curl_slist*) = nullptr;
    CURLM* (*multi_init)() = nullptr;
    CURLMcode (*multi_cleanup)(CURLM*) = nullptr;
    CURLMcode (*multi_add_handle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multi_perform)(CURLM*, int*) = nullptr;
    CURLMcode (*multi_wait)(CURLM*, curl_waitfd[], unsigned int, int, int*) = nullptr;
    CURLMsg* (*multi_info_read)(CURLM*, int*) = nullptr;
    const char* (*multi_strerror)(CURLMcode) = nullptr;
    char* (*version)() = nullptr;
    CURLU* (*url)() = nullptr;
    void (*url_cleanup)(CURLU*) = nullptr;
    CURLUcode (*url_get)(CURLU*, CURLUPart, char**, unsigned int) = nullptr;
    CURLUcode (*url_set)(CURLU*, CURLUPart, const char*, unsigned int) = nullptr;
    const char* (*url_strerror)(CURLUcode) = nullptr;
    void (*free)(void*) = nullptr;
};

const Library& Curl() {
    static Library lib;
    static std::once_flag once;
    std::call_once(once, [] {
        void* h = engine::OpenSystemLibrary("libcurl.so.4");
        if (!h) {
            std::fprintf(stderr, "libcurl could not be opened (%s): web requests fail\n", dlerror());
            return;
        }
        Library l;
        l.handle = h;
        engine::BindSystemFunction(h, l.global_init, "curl_global_init");
        engine::BindSystemFunction(h, l.easy_init, "curl_easy_init");
        engine::BindSystemFunction(h, l.easy_cleanup, "curl_easy_cleanup");
        engine::BindSystemFunction(h, l.easy_reset, "curl_easy_reset");
        engine::BindSystemFunction(h, l.easy_setopt, "curl_easy_setopt");
        engine::BindSystemFunction(h, l.easy_getinfo, "curl_easy_getinfo");
        engine::BindSystemFunction(h, l.easy_perform, "curl_easy_perform");
        engine::BindSystemFunction(h, l.easy_strerror, "curl_easy_strerror");
        engine::BindSystemFunction(h, l.slist_append, "curl_slist_append");
        engine::BindSystemFunction(h, l.slist_free_all, "curl_slist_free_all");
        engine::BindSystemFunction(h, l.multi_init, "curl_multi_init");
        engine::BindSystemFunction(h, l.multi_cleanup, "curl_multi_cleanup");
        engine::BindSystemFunction(h, l.multi_add_handle, "curl_multi_add_handle");
        engine::BindSystemFunction(h, l.multi_remove_handle, "curl_multi_remove_handle");
        engine::BindSystemFunction(h, l.multi_perform, "curl_multi_perform");
        engine::BindSystemFunction(h, l.multi_wait, "curl_multi_wait");
        engine::BindSystemFunction(h, l.multi_info_read, "curl_multi_info_read");
        engine::BindSystemFunction(h, l.multi_strerror, "curl_multi_strerror");
        engine::BindSystemFunction(h, l.version, "curl_version");
        engine::BindSystemFunction(h, l.url, "curl_url");
        engine::BindSystemFunction(h, l.url_cleanup, "curl_url_cleanup");
        engine::BindSystemFunction(h, l.url_get, "curl_url_get");
        engine::BindSystemFunction(h, l.url_set, "curl_url_set");
        engine::BindSystemFunction(h, l.url_strerror, "curl_url_strerror");
        engine::BindSystemFunction(h, l.free, "curl_free");
        lib = l;
    });
    return lib;
}

// Options and information items carry the type of their argument in their number.
constexpr long kObjectPoint = 10000, kFunctionPoint = 20000, kOffT = 30000;

} // namespace

extern "C" {

CURLcode curl_global_init(long flags) {
    const auto& c = Curl();
    return c.global_init ? c.global_init(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init() {
    const auto& c = Curl();
    return c.easy_init ? c.easy_init() : nullptr;
}

void curl_easy_cleanup(CURL* curl) {
    const auto& c = Curl();
    if (c.easy_cleanup && curl) c.easy_cleanup(curl);
}

void curl_easy_reset(CURL* curl) {
    const auto& c = Curl();
    if (c.easy_reset && curl) c.easy_reset(curl);
}

// curl.h declares these with an enumeration before the "...", which clang warns of for va_start;
// both enumerations fit in an int, which is what they promote to, so the argument list is read
// as it was passed.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wvarargs"
#endif
CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
    const auto& c = Curl();
    if (!c.easy_setopt) return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, option);
    CURLcode result;
    const long kind = static_cast<long>(option);
    if (kind < kObjectPoint) {
        result = c.easy_setopt(curl, option, va_arg(args, long));
    } else if (kind < kFunctionPoint) {
        result = c.easy_setopt(curl, option, va_arg(args, void*));
    } else if (kind < kOffT) {
        // Function pointers travel as such; any function pointer type carries the value.
        result = c.easy_setopt(curl, option, va_arg(args, void (*)()));
    } else if (kind < CURLOPTTYPE_BLOB) {
        result = c.easy_setopt(curl, option, va_arg(args, curl_off_t));
    } else {
        result = c.easy_setopt(curl, option, va_arg(args, void*));
    }
    va_end(args);
    return result;
}

CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
    const auto& c = Curl();
    if (!c.easy_getinfo) return CURLE_FAILED_INIT;
    // Every item is answered through a pointer.
    va_list args;
    va_start(args, info);
    void* out = va_arg(args, void*);
    va_end(args);
    return c.easy_getinfo(curl, info, out);
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

CURLcode curl_easy_perform(CURL* curl) {
    const auto& c = Curl();
    return c.easy_perform ? c.easy_perform(curl) : CURLE_FAILED_INIT;
}

const char* curl_easy_strerror(CURLcode code) {
    const auto& c = Curl();
    return c.easy_strerror ? c.easy_strerror(code) : "libcurl could not be opened";
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
    const auto& c = Curl();
    return c.slist_append ? c.slist_append(list, text) : list;
}

void curl_slist_free_all(curl_slist* list) {
    const auto& c = Curl();
    if (c.slist_free_all && list) c.slist_free_all(list);
}

CURLM* curl_multi_init() {
    const auto& c = Curl();
    return c.multi_init ? c.multi_init() : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
    const auto& c = Curl();
    return c.multi_cleanup ? c.multi_cleanup(multi) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* curl) {
    const auto& c = Curl();
    return c.multi_add_handle ? c.multi_add_handle(multi, curl) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* curl) {
    const auto& c = Curl();
    return c.multi_remove_handle ? c.multi_remove_handle(multi, curl) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    const auto& c = Curl();
    if (!c.multi_perform) {
        if (running) *running = 0;
        return CURLM_BAD_HANDLE;
    }
    return c.multi_perform(multi, running);
}

CURLMcode curl_multi_wait(CURLM* multi, curl_waitfd extra[], unsigned int count, int timeoutMs, int* ready) {
    const auto& c = Curl();
    return c.multi_wait ? c.multi_wait(multi, extra, count, timeoutMs, ready) : CURLM_BAD_HANDLE;
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
    const auto& c = Curl();
    if (!c.multi_info_read) {
        if (left) *left = 0;
        return nullptr;
    }
    return c.multi_info_read(multi, left);
}

const char* curl_multi_strerror(CURLMcode code) {
    const auto& c = Curl();
    return c.multi_strerror ? c.multi_strerror(code) : "libcurl could not be opened";
}

char* curl_version() {
    const auto& c = Curl();
    static char none[] = "libcurl (not opened)";
    return c.version ? c.version() : none;
}

// The URL parser (engine::ParseUrl).
CURLU* curl_url() {
    const auto& c = Curl();
    return c.url ? c.url() : nullptr;
}

void curl_url_cleanup(CURLU* url) {
    const auto& c = Curl();
    if (c.url_cleanup && url) c.url_cleanup(url);
}

CURLUcode curl_url_get(CURLU* url, CURLUPart part, char** out, unsigned int flags) {
    const auto& c = Curl();
    if (out) *out = nullptr;
    return c.url_get ? c.url_get(url, part, out, flags) : CURLUE_OUT_OF_MEMORY;
}

CURLUcode curl_url_set(CURLU* url, CURLUPart part, const char* text, unsigned int flags) {
    const auto& c = Curl();
    return c.url_set ? c.url_set(url, part, text, flags) : CURLUE_OUT_OF_MEMORY;
}

const char* curl_url_strerror(CURLUcode code) {
    const auto& c = Curl();
    return c.url_strerror ? c.url_strerror(code) : "libcurl could not be opened";
}

// Memory libcurl handed out; without the library there is none.
void curl_free(void* p) {
    const auto& c = Curl();
    if (c.free && p) c.free(p);
}

} // extern "C"
