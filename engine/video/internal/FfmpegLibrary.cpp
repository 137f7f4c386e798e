// FFmpeg's libraries, opened when the first film is opened rather than when the app starts:
// linked directly, libavformat and libavcodec bring some ninety further libraries (codecs, TLS,
// network, SVG, ...) that the loader would map and relocate before the first picture, which
// plays no film.
//
// The functions below stand in for FFmpeg's own under their names (declared by its headers, so a
// signature that drifts from the headers does not compile); each forwards to the function of the
// same name in the library. These names stay inside this library (see the version script beside
// CMakeLists.txt), so FFmpeg's calls between its own libraries never land here. When the
// libraries cannot be opened, allocations return null and calls return an error, and a film fails
// to open with the reason.
#include "engine/video/internal/FfmpegLibrary.h"

#include "engine/io/SystemLibrary.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <dlfcn.h>

#include <mutex>
#include <string>

namespace {

// Binds FFmpeg's functions at run time and lets the video sources call them as though they were
// linked. A call to a forwarder below goes through Ffmpeg(), which on first use opens four shared
// libraries in order of dependence and fills one table of function pointers. After that the table
// is only read, so threads share it without a lock. A forwarder whose pointer is null does nothing
// or returns a failure value. The macro joins a library's name to the major version of the headers
// compiled against: "avcodec" with a major of 60 gives "libavcodec.so.60".
#define PIPKIN_SONAME(lib, major) "lib" lib ".so." AV_STRINGIFY(major)

// The table of pointers, each typed from the header's own declaration. Null means not bound. If a
// single name is missing, `loaded` stays false but the pointers that were found are kept, which is
// why the forwarders test their own pointer and not `loaded`.
struct Library {
    bool loaded = false;
    // The first thing that went wrong; empty exactly when the binding succeeded.
    std::string error;
    // The leading :: reaches the global function; without it the name would clash with the member
    // being declared.
    decltype(&::av_malloc) av_malloc = nullptr;
    decltype(&::av_freep) av_freep = nullptr;
    decltype(&::av_strerror) av_strerror = nullptr;
    decltype(&::av_log_set_level) av_log_set_level = nullptr;
    decltype(&::av_frame_alloc) av_frame_alloc = nullptr;
    decltype(&::av_frame_free) av_frame_free = nullptr;
    decltype(&::av_frame_unref) av_frame_unref = nullptr;
    decltype(&::av_packet_alloc) av_packet_alloc = nullptr;
    decltype(&::av_packet_free) av_packet_free = nullptr;
    decltype(&::av_packet_unref) av_packet_unref = nullptr;
    decltype(&::avcodec_alloc_context3) avcodec_alloc_context3 = nullptr;
    decltype(&::avcodec_free_context) avcodec_free_context = nullptr;
    decltype(&::avcodec_parameters_to_context) avcodec_parameters_to_context = nullptr;
    decltype(&::avcodec_open2) avcodec_open2 = nullptr;
    decltype(&::avcodec_send_packet) avcodec_send_packet = nullptr;
    decltype(&::avcodec_receive_frame) avcodec_receive_frame = nullptr;
    decltype(&::avcodec_flush_buffers) avcodec_flush_buffers = nullptr;
    decltype(&::avformat_alloc_context) avformat_alloc_context = nullptr;
    decltype(&::avformat_open_input) avformat_open_input = nullptr;
    decltype(&::avformat_find_stream_info) avformat_find_stream_info = nullptr;
    decltype(&::avformat_close_input) avformat_close_input = nullptr;
    decltype(&::av_find_best_stream) av_find_best_stream = nullptr;
    decltype(&::av_guess_frame_rate) av_guess_frame_rate = nullptr;
    decltype(&::av_read_frame) av_read_frame = nullptr;
    decltype(&::av_seek_frame) av_seek_frame = nullptr;
    decltype(&::avio_alloc_context) avio_alloc_context = nullptr;
    decltype(&::avio_context_free) avio_context_free = nullptr;
    decltype(&::sws_getCachedContext) sws_getCachedContext = nullptr;
    decltype(&::sws_scale) sws_scale = nullptr;
    decltype(&::sws_freeContext) sws_freeContext = nullptr;
};

// Looks up one function and stores it in `fn`, whose type F is deduced from the table's member. A
// miss does not stop the binding, and only the first one is recorded, for example "FFmpeg has no
// av_packet_alloc".
template <class F>
void Bind(void* handle, F& fn, const char* name, std::string& error) {
    if (!engine::BindSystemFunction(handle, fn, name) && error.empty()) error = std::string("FFmpeg has no ") + name;
}

// Returns the one table, opening the libraries on the first call. A failed opening is remembered
// and not tried again, because the lambda returns normally and so uses up the once flag.
const Library& Ffmpeg() {
    static Library lib;
    static std::once_flag once;
    // Several decoder threads may arrive here together; call_once makes the later ones wait until
    // the table is complete.
    std::call_once(once, [] {
        // Each library's own needs come with it; the handles stay open for the process's life.
        void* util = engine::OpenSystemLibrary(PIPKIN_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR));
        // Each library is opened only when the one before it was, so a null `scale` stands for a
        // failure anywhere in the chain, and no later open can replace the message that dlerror()
        // holds.
        void* codec = util ? engine::OpenSystemLibrary(PIPKIN_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR)) : nullptr;
        void* format =
            codec ? engine::OpenSystemLibrary(PIPKIN_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR)) : nullptr;
        void* scale = format ? engine::OpenSystemLibrary(PIPKIN_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR)) : nullptr;
        // Filled aside and copied into the static in one step at the end.
        Library l;
        if (!scale) {
            // dlerror() gives its message once and then returns null, so it is read a single time.
            // The null case needs its own word, since a std::string cannot be built from a null
            // pointer.
            const char* why = dlerror();
            // Only the reason is stored; every pointer stays null, so each forwarder takes its
            // fallback.
            lib.error = std::string("FFmpeg's libraries could not be opened (") + (why ? why : "unknown") + ")";
            return;
        }
        Bind(util, l.av_malloc, "av_malloc", l.error);
        Bind(util, l.av_freep, "av_freep", l.error);
        Bind(util, l.av_strerror, "av_strerror", l.error);
        Bind(util, l.av_log_set_level, "av_log_set_level", l.error);
        Bind(util, l.av_frame_alloc, "av_frame_alloc", l.error);
        Bind(util, l.av_frame_free, "av_frame_free", l.error);
        Bind(util, l.av_frame_unref, "av_frame_unref", l.error);
        // The packet functions are exported by libavcodec, not by libavutil as the frame functions
        // are.
        Bind(codec, l.av_packet_alloc, "av_packet_alloc", l.error);
        Bind(codec, l.av_packet_free, "av_packet_free", l.error);
        Bind(codec, l.av_packet_unref, "av_packet_unref", l.error);
        Bind(codec, l.avcodec_alloc_context3, "avcodec_alloc_context3", l.error);
        Bind(codec, l.avcodec_free_context, "avcodec_free_context", l.error);
        Bind(codec, l.avcodec_parameters_to_context, "avcodec_parameters_to_context", l.error);
        Bind(codec, l.avcodec_open2, "avcodec_open2", l.error);
        Bind(codec, l.avcodec_send_packet, "avcodec_send_packet", l.error);
        Bind(codec, l.avcodec_receive_frame, "avcodec_receive_frame", l.error);
        Bind(codec, l.avcodec_flush_buffers, "avcodec_flush_buffers", l.error);
        Bind(format, l.avformat_alloc_context, "avformat_alloc_context", l.error);
        Bind(format, l.avformat_open_input, "avformat_open_input", l.error);
        Bind(format, l.avformat_find_stream_info, "avformat_find_stream_info", l.error);
        Bind(format, l.avformat_close_input, "avformat_close_input", l.error);
        Bind(format, l.av_find_best_stream, "av_find_best_stream", l.error);
        Bind(format, l.av_guess_frame_rate, "av_guess_frame_rate", l.error);
        Bind(format, l.av_read_frame, "av_read_frame", l.error);
        Bind(format, l.av_seek_frame, "av_seek_frame", l.error);
        Bind(format, l.avio_alloc_context, "avio_alloc_context", l.error);
        Bind(format, l.avio_context_free, "avio_context_free", l.error);
        Bind(scale, l.sws_getCachedContext, "sws_getCachedContext", l.error);
        Bind(scale, l.sws_scale, "sws_scale", l.error);
        Bind(scale, l.sws_freeContext, "sws_freeContext", l.error);
        // One missing name is enough to make FFmpeg count as unavailable.
        l.loaded = l.error.empty();
        lib = l;
    });
    return lib;
}

#undef PIPKIN_SONAME // (the sources compiled after this one in a unit do not see it)

} // namespace

namespace engine::video_internal {

// Triggers the opening if nothing has yet. `error` may be null and is written only on failure.
// Film::Open asks here before any other FFmpeg call, so a film fails with the real reason and not
// with a bare error code from a forwarder.
bool FfmpegAvailable(std::string* error) {
    const Library& l = Ffmpeg();
    if (!l.loaded && error) *error = l.error;
    return l.loaded;
}

} // namespace engine::video_internal

extern "C" {

// C linkage and the exact name make this the definition that the linker finds for calls in
// VideoDecoder.cpp. A null result reads as out of memory to the caller.
void* av_malloc(size_t size) {
    const auto& f = Ffmpeg();
    return f.av_malloc ? f.av_malloc(size) : nullptr;
}

// `ptr` is the address of the caller's pointer, passed as void*; FFmpeg frees what it points to
// and sets it to null.
void av_freep(void* ptr) {
    const auto& f = Ffmpeg();
    if (f.av_freep) f.av_freep(ptr);
}

// The fallback leaves `errbuf` untouched, so a caller must clear it beforehand, as AvError does.
int av_strerror(int errnum, char* errbuf, size_t errbuf_size) {
    const auto& f = Ffmpeg();
    return f.av_strerror ? f.av_strerror(errnum, errbuf, errbuf_size) : AVERROR(ENOSYS);
}

void av_log_set_level(int level) {
    const auto& f = Ffmpeg();
    if (f.av_log_set_level) f.av_log_set_level(level);
}

AVFrame* av_frame_alloc(void) {
    const auto& f = Ffmpeg();
    return f.av_frame_alloc ? f.av_frame_alloc() : nullptr;
}

void av_frame_free(AVFrame** frame) {
    const auto& f = Ffmpeg();
    if (f.av_frame_free) f.av_frame_free(frame);
}

void av_frame_unref(AVFrame* frame) {
    const auto& f = Ffmpeg();
    if (f.av_frame_unref) f.av_frame_unref(frame);
}

AVPacket* av_packet_alloc(void) {
    const auto& f = Ffmpeg();
    return f.av_packet_alloc ? f.av_packet_alloc() : nullptr;
}

void av_packet_free(AVPacket** pkt) {
    const auto& f = Ffmpeg();
    if (f.av_packet_free) f.av_packet_free(pkt);
}

void av_packet_unref(AVPacket* pkt) {
    const auto& f = Ffmpeg();
    if (f.av_packet_unref) f.av_packet_unref(pkt);
}

AVCodecContext* avcodec_alloc_context3(const AVCodec* codec) {
    const auto& f = Ffmpeg();
    return f.avcodec_alloc_context3 ? f.avcodec_alloc_context3(codec) : nullptr;
}

// Takes the address of the pointer, as the other av free functions here do, so that the caller's
// copy becomes null too.
void avcodec_free_context(AVCodecContext** avctx) {
    const auto& f = Ffmpeg();
    if (f.avcodec_free_context) f.avcodec_free_context(avctx);
}

// AVERROR negates an errno value: on Linux ENOSYS is 38, so the fallback is -38 and any caller
// testing for `< 0` sees a failure.
int avcodec_parameters_to_context(AVCodecContext* codec, const AVCodecParameters* par) {
    const auto& f = Ffmpeg();
    return f.avcodec_parameters_to_context ? f.avcodec_parameters_to_context(codec, par) : AVERROR(ENOSYS);
}

int avcodec_open2(AVCodecContext* avctx, const AVCodec* codec, AVDictionary** options) {
    const auto& f = Ffmpeg();
    return f.avcodec_open2 ? f.avcodec_open2(avctx, codec, options) : AVERROR(ENOSYS);
}

int avcodec_send_packet(AVCodecContext* avctx, const AVPacket* avpkt) {
    const auto& f = Ffmpeg();
    return f.avcodec_send_packet ? f.avcodec_send_packet(avctx, avpkt) : AVERROR(ENOSYS);
}

// The fallback is neither AVERROR(EAGAIN) nor AVERROR_EOF, so Film::Next stops on it and does not
// go on feeding packets.
int avcodec_receive_frame(AVCodecContext* avctx, AVFrame* frame) {
    const auto& f = Ffmpeg();
    return f.avcodec_receive_frame ? f.avcodec_receive_frame(avctx, frame) : AVERROR(ENOSYS);
}

void avcodec_flush_buffers(AVCodecContext* avctx) {
    const auto& f = Ffmpeg();
    if (f.avcodec_flush_buffers) f.avcodec_flush_buffers(avctx);
}

AVFormatContext* avformat_alloc_context(void) {
    const auto& f = Ffmpeg();
    return f.avformat_alloc_context ? f.avformat_alloc_context() : nullptr;
}

int avformat_open_input(AVFormatContext** ps, const char* url, const AVInputFormat* fmt, AVDictionary** options) {
    const auto& f = Ffmpeg();
    return f.avformat_open_input ? f.avformat_open_input(ps, url, fmt, options) : AVERROR(ENOSYS);
}

int avformat_find_stream_info(AVFormatContext* ic, AVDictionary** options) {
    const auto& f = Ffmpeg();
    return f.avformat_find_stream_info ? f.avformat_find_stream_info(ic, options) : AVERROR(ENOSYS);
}

void avformat_close_input(AVFormatContext** s) {
    const auto& f = Ffmpeg();
    if (f.avformat_close_input) f.avformat_close_input(s);
}

int av_find_best_stream(AVFormatContext* ic, enum AVMediaType type, int wanted_stream_nb, int related_stream,
                        const AVCodec** decoder_ret, int flags) {
    const auto& f = Ffmpeg();
    return f.av_find_best_stream ? f.av_find_best_stream(ic, type, wanted_stream_nb, related_stream, decoder_ret, flags)
                                 : AVERROR(ENOSYS);
}

// There is no error code to return here, so the fallback is 0/1, FFmpeg's own value for an unknown
// rate. Film::Open then uses its default rate.
AVRational av_guess_frame_rate(AVFormatContext* ctx, AVStream* stream, AVFrame* frame) {
    const auto& f = Ffmpeg();
    return f.av_guess_frame_rate ? f.av_guess_frame_rate(ctx, stream, frame) : AVRational{0, 1};
}

// Film::Feed takes any negative result, this fallback included, as the end of the film.
int av_read_frame(AVFormatContext* s, AVPacket* pkt) {
    const auto& f = Ffmpeg();
    return f.av_read_frame ? f.av_read_frame(s, pkt) : AVERROR(ENOSYS);
}

int av_seek_frame(AVFormatContext* s, int stream_index, int64_t timestamp, int flags) {
    const auto& f = Ffmpeg();
    return f.av_seek_frame ? f.av_seek_frame(s, stream_index, timestamp, flags) : AVERROR(ENOSYS);
}

// `opaque` is handed back as the first argument of each callback, which is how MemoryReader's
// static functions find their object.
AVIOContext* avio_alloc_context(unsigned char* buffer, int buffer_size, int write_flag, void* opaque,
                                int (*read_packet)(void*, uint8_t*, int), int (*write_packet)(void*, uint8_t*, int),
                                int64_t (*seek)(void*, int64_t, int)) {
    const auto& f = Ffmpeg();
    return f.avio_alloc_context
               ? f.avio_alloc_context(buffer, buffer_size, write_flag, opaque, read_packet, write_packet, seek)
               : nullptr;
}

// Frees the context but not its buffer, so the caller has to free `buffer` through the context
// first.
void avio_context_free(AVIOContext** s) {
    const auto& f = Ffmpeg();
    if (f.avio_context_free) f.avio_context_free(s);
}

// The real function returns `context` itself when the settings match and otherwise frees it and
// makes another, so the caller must replace its pointer with the result.
SwsContext* sws_getCachedContext(SwsContext* context, int srcW, int srcH, enum AVPixelFormat srcFormat, int dstW,
                                 int dstH, enum AVPixelFormat dstFormat, int flags, SwsFilter* srcFilter,
                                 SwsFilter* dstFilter, const double* param) {
    const auto& f = Ffmpeg();
    return f.sws_getCachedContext ? f.sws_getCachedContext(context, srcW, srcH, srcFormat, dstW, dstH, dstFormat, flags,
                                                           srcFilter, dstFilter, param)
                                  : nullptr;
}

// Success returns the height of the slice written, so a negative result cannot be mistaken for
// one.
int sws_scale(SwsContext* c, const uint8_t* const srcSlice[], const int srcStride[], int srcSliceY, int srcSliceH,
              uint8_t* const dst[], const int dstStride[]) {
    const auto& f = Ffmpeg();
    return f.sws_scale ? f.sws_scale(c, srcSlice, srcStride, srcSliceY, srcSliceH, dst, dstStride) : AVERROR(ENOSYS);
}

// Takes the pointer by value, so unlike the av free functions it leaves the caller's copy as it
// was.
void sws_freeContext(SwsContext* swsContext) {
    const auto& f = Ffmpeg();
    if (f.sws_freeContext) f.sws_freeContext(swsContext);
}

} // extern "C"
