// Ogg Vorbis decoding from memory through libvorbisfile with in-memory read/seek callbacks.
#include "engine/audio/internal/AudioDecoders.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>

namespace engine::audio_internal {

namespace {

// Decodes a whole in-memory Ogg Vorbis stream into interleaved float samples. DecodeOgg keeps one
// MemorySource on its stack, and vorbisfile pulls bytes through the read, seek and tell callbacks,
// which share its cursor. The bytes are borrowed, not copied, so they must stay put during the
// call. The output is complete only when DecodeOgg returns true, since a late error leaves the
// frames decoded so far.
struct MemorySource {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos;
};

size_t ReadCallback(void* ptr, size_t size, size_t count, void* user) {
    auto* src = static_cast<MemorySource*>(user);
    if (size == 0) return 0;
    const std::size_t want = size * count;
    const std::size_t left = src->size - src->pos;
    // Rounds down to whole items: with 27 bytes left, ten 4-byte items become 24 bytes and a
    // return of 6. At the end it returns 0, which vorbisfile takes as end of data.
    const std::size_t take = (want < left ? want : left) / size * size;
    std::memcpy(ptr, src->data + src->pos, take);
    src->pos += take;
    return take / size;
}

int SeekCallback(void* user, ogg_int64_t offset, int whence) {
    auto* src = static_cast<MemorySource*>(user);
    ogg_int64_t target = 0;
    switch (whence) {
    case SEEK_SET: target = offset; break;
    case SEEK_CUR: target = static_cast<ogg_int64_t>(src->pos) + offset; break;
    case SEEK_END: target = static_cast<ogg_int64_t>(src->size) + offset; break;
    default: return -1;
    }
    // The end itself is a valid position, and vorbisfile seeks there to measure the stream.
    // Refusing anything beyond keeps pos <= size, so the subtraction in ReadCallback cannot wrap.
    if (target < 0 || target > static_cast<ogg_int64_t>(src->size)) return -1;
    src->pos = static_cast<std::size_t>(target);
    return 0;
}

long TellCallback(void* user) { return static_cast<long>(static_cast<MemorySource*>(user)->pos); }

const char* OpenErrorText(int code) {
    switch (code) {
    case OV_ENOTVORBIS: return "not a Vorbis stream";
    case OV_EVERSION: return "unsupported Vorbis version";
    case OV_EBADHEADER: return "corrupt Vorbis header";
    case OV_EREAD: return "read error";
    default: return "corrupt Ogg data";
    }
}

} // namespace

// Matches only the Ogg page marker, so Ogg data with another codec passes here and is refused when
// DecodeOgg opens it.
bool LooksLikeOgg(std::span<const std::uint8_t> b) { return b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0; }

bool DecodeOgg(std::span<const std::uint8_t> bytes, DecodedAudio& out, std::string& error) {
    MemorySource src{bytes.data(), bytes.size(), 0};
    // No close callback, because the caller owns the bytes.
    const ov_callbacks callbacks{ReadCallback, SeekCallback, nullptr, TellCallback};
    OggVorbis_File vf;
    const int opened = ov_open_callbacks(&src, &vf, nullptr, 0, callbacks);
    if (opened != 0) {
        error = std::string("Ogg Vorbis: ") + OpenErrorText(opened);
        return false;
    }
    // Made only after a successful open; from here every return path releases the decoder.
    struct Closer {
        OggVorbis_File* f;
        ~Closer() { ov_clear(f); }
    } closer{&vf};

    const vorbis_info* info = ov_info(&vf, -1);
    if (!info) {
        error = "Ogg Vorbis: no stream information";
        return false;
    }
    if (!CheckLayout(info->channels, info->rate, error)) {
        error = "Ogg Vorbis: " + error;
        return false;
    }
    const int channels = info->channels;
    const long rate = info->rate;
    const std::size_t maxFrames = static_cast<std::size_t>(kMaxClipSeconds * rate);

    out.channels = channels;
    out.frequency = static_cast<int>(rate);
    out.samples.clear();
    const ogg_int64_t total = ov_pcm_total(&vf, -1);
    // The total only sizes the reservation; the loop below enforces the limit on what is really
    // decoded.
    if (total > 0 && static_cast<std::size_t>(total) <= maxFrames)
        out.samples.reserve(static_cast<std::size_t>(total) * channels);

    // Never reset, so the 65th gap fails the decode even with good audio in between.
    int holes = 0;
    for (;;) {
        float** pcm = nullptr;
        int link = 0;
        const long got = ov_read_float(&vf, &pcm, 4096, &link);
        if (got == 0) break;
        if (got == OV_HOLE) {
            // A gap in the page sequence: vorbisfile resynchronises; give up on streams that
            // are mostly gaps.
            if (++holes > 64) {
                error = "Ogg Vorbis: stream is corrupt";
                return false;
            }
            continue;
        }
        if (got < 0) {
            error = "Ogg Vorbis: corrupt data";
            return false;
        }
        // Each chained link has its own header, but the output has a single layout, so every link
        // must match the first.
        const vorbis_info* li = ov_info(&vf, link);
        if (!li || li->channels != channels || li->rate != rate) {
            error = "Ogg Vorbis: chained streams change channels or rate";
            return false;
        }
        if (out.samples.size() / channels + static_cast<std::size_t>(got) > maxFrames) {
            error = "Ogg Vorbis: longer than the longest clip allowed";
            return false;
        }
        // vorbisfile returns one array per channel; this interleaves them frame by frame.
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < channels; ++c) out.samples.push_back(CleanSample(pcm[c][i]));
    }
    return true;
}

} // namespace engine::audio_internal
