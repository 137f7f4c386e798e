// VideoDecoder: FFmpeg's demuxer and decoder over the film's bytes in memory.
#include "engine/video/internal/VideoDecoder.h"

#include "engine/video/internal/FfmpegLibrary.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::video_internal {

namespace {

// Decodes a film held in memory into RGBA pictures shortly before they are needed. The constructor
// starts a thread in Run(), which opens a Film, publishes its info and then keeps up to four
// pictures queued. The owner takes pictures by time with TakeFrameUpTo and jumps with Restart;
// both wake the thread through m_Wake. The status, queue, spare buffers and restart request are
// shared under m_Mutex, while decoding runs outside it. Only the thread touches its Film;
// ReadVideoInfo opens a separate one on the caller's thread.
constexpr size_t kQueueLength = 4;
constexpr int kIoBufferSize = 32 * 1024;

// The array starts zeroed, so the result is an empty string if av_strerror writes nothing.
std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The film's bytes as FFmpeg reads them: a position over a shared buffer.
struct MemoryReader {
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    // Stays within 0 and the size: Read stops at the end and Seek refuses anything outside.
    int64_t position = 0;

    // Copies what is left, up to `size`. With 100 bytes, position 90 and size 32 it returns 10;
    // the next call has n = 0 and returns AVERROR_EOF, which FFmpeg expects at the end in place of
    // 0.
    static int Read(void* opaque, uint8_t* buffer, int size) {
        auto* r = static_cast<MemoryReader*>(opaque);
        const int64_t total = static_cast<int64_t>(r->bytes->size());
        const int64_t n = std::min<int64_t>(size, total - r->position);
        if (n <= 0) return AVERROR_EOF;
        std::memcpy(buffer, r->bytes->data() + r->position, static_cast<size_t>(n));
        r->position += n;
        return static_cast<int>(n);
    }
    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        auto* r = static_cast<MemoryReader*>(opaque);
        const int64_t total = static_cast<int64_t>(r->bytes->size());
        // A question about the length, not a move, so the position is left alone.
        if (whence & AVSEEK_SIZE) return total;
        int64_t to = offset;
        switch (whence & ~AVSEEK_FORCE) {
        case SEEK_SET: break;
        case SEEK_CUR: to = r->position + offset; break;
        case SEEK_END: to = total + offset; break;
        default: return -1;
        }
        // The very end is a valid place, where the next Read reports the end. A refused seek keeps
        // the old position.
        if (to < 0 || to > total) return -1;
        r->position = to;
        return to;
    }
};

// One opened film: demuxer, the picture stream's decoder and the converter to RGBA.
class Film {
public:
    explicit Film(std::shared_ptr<const std::vector<uint8_t>> bytes) { m_Reader.bytes = std::move(bytes); }
    // Also runs after an Open that stopped halfway, as the free functions accept null. The demuxer
    // closes before m_Io, which it reads through. The buffer is freed through m_Io because FFmpeg
    // may have replaced the one it was given.
    ~Film() {
        sws_freeContext(m_Scaler);
        av_frame_free(&m_Frame);
        av_packet_free(&m_Packet);
        avcodec_free_context(&m_Codec);
        if (m_Format) avformat_close_input(&m_Format);
        if (m_Io) {
            av_freep(&m_Io->buffer);
            avio_context_free(&m_Io);
        }
    }

    // Must succeed before SeekTo or Next is called. On failure `error` is set and the destructor
    // releases whatever was made.
    bool Open(std::string& error) {
        if (!FfmpegAvailable(&error)) return false;
        av_log_set_level(AV_LOG_QUIET);
        if (m_Reader.bytes->empty()) {
            error = "the clip has no bytes";
            return false;
        }
        auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferSize));
        // m_Io keeps the address of m_Reader, so a Film must not move once it is open. The write
        // callback is null because the film is only read.
        m_Io =
            avio_alloc_context(buffer, kIoBufferSize, 0, &m_Reader, &MemoryReader::Read, nullptr, &MemoryReader::Seek);
        m_Format = avformat_alloc_context();
        if (!m_Io || !m_Format) {
            error = "out of memory";
            return false;
        }
        m_Format->pb = m_Io;
        // Tells FFmpeg that m_Io belongs to the caller, so closing the demuxer does not free it.
        m_Format->flags |= AVFMT_FLAG_CUSTOM_IO;
        if (int rc = avformat_open_input(&m_Format, nullptr, nullptr, nullptr); rc < 0) {
            m_Format = nullptr; // freed by the failed open
            error = "not a film FFmpeg can read (" + AvError(rc) + ")";
            return false;
        }
        if (int rc = avformat_find_stream_info(m_Format, nullptr); rc < 0) {
            error = "the film's streams cannot be read (" + AvError(rc) + ")";
            return false;
        }
        const AVCodec* decoder = nullptr;
        m_Stream = av_find_best_stream(m_Format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (m_Stream < 0 || !decoder) {
            error = m_Stream == AVERROR_DECODER_NOT_FOUND ? "no decoder for the film's pictures"
                                                          : "the film has no pictures";
            return false;
        }
        m_Codec = avcodec_alloc_context3(decoder);
        const AVStream* stream = m_Format->streams[m_Stream];
        if (!m_Codec || avcodec_parameters_to_context(m_Codec, stream->codecpar) < 0 ||
            avcodec_open2(m_Codec, decoder, nullptr) < 0) {
            error = "the picture decoder would not open";
            return false;
        }
        // With both sides at most 8192, a row is at most 32768 bytes and a picture 268435456
        // bytes, so the int stride in Convert cannot overflow.
        if (m_Codec->width <= 0 || m_Codec->height <= 0 || m_Codec->width > 8192 || m_Codec->height > 8192) {
            error = "the film's picture size is out of range";
            return false;
        }
        m_Frame = av_frame_alloc();
        m_Packet = av_packet_alloc();
        if (!m_Frame || !m_Packet) {
            error = "out of memory";
            return false;
        }
        AVRational rate = av_guess_frame_rate(m_Format, const_cast<AVStream*>(stream), nullptr);
        m_Info.width = m_Codec->width;
        m_Info.height = m_Codec->height;
        m_Info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
        // A stream's duration counts its own time base: 900000 units of 1/90000 s are 10 s. The
        // container's counts microseconds. With neither, the length stays as it was.
        if (stream->duration > 0) m_Info.length = static_cast<double>(stream->duration) * av_q2d(stream->time_base);
        else if (m_Format->duration > 0) m_Info.length = static_cast<double>(m_Format->duration) / AV_TIME_BASE;
        // Without a count in the header it is worked out: 10 s at 29.97 pictures a second gives
        // 299.7, rounded to 300.
        m_Info.frameCount = stream->nb_frames > 0
                                ? stream->nb_frames
                                : static_cast<long long>(std::llround(m_Info.length * m_Info.frameRate));
        // Some films do not start at zero; Convert subtracts this so that times given out do.
        m_StartTime = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
        return true;
    }

    const VideoInfo& info() const { return m_Info; }

    // Lands on a key picture at or before the target, since decoding can only start there; Run
    // drops the pictures in between. The flush clears the decoder's old references and its end
    // state, so both end flags are reset with it.
    void SeekTo(double seconds) {
        const AVStream* stream = m_Format->streams[m_Stream];
        int64_t ts = m_StartTime + static_cast<int64_t>(seconds / av_q2d(stream->time_base));
        av_seek_frame(m_Format, m_Stream, ts, AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(m_Codec);
        m_Drained = false;
        m_SentEnd = false;
    }

    // The next decoded picture into `frame`; false at the end of the film (or on a broken one).
    bool Next(VideoFrame& frame) {
        // Asks for a picture first and feeds a packet only on EAGAIN, as one packet may yield no
        // picture or several.
        while (true) {
            int rc = avcodec_receive_frame(m_Codec, m_Frame);
            if (rc == 0) {
                Convert(frame);
                av_frame_unref(m_Frame);
                return true;
            }
            if (rc == AVERROR_EOF || m_Drained) return false;
            if (rc != AVERROR(EAGAIN)) return false;
            if (m_SentEnd) {
                m_Drained = true;
                return false;
            }
            if (!Feed()) return false;
        }
    }

private:
    // One packet of the picture stream to the decoder (the end-of-film marker after the last).
    bool Feed() {
        while (true) {
            int rc = av_read_frame(m_Format, m_Packet);
            if (rc < 0) {
                // The null packet makes the decoder release the pictures it still holds for
                // reordering, after which it reports AVERROR_EOF.
                avcodec_send_packet(m_Codec, nullptr);
                m_SentEnd = true;
                return true;
            }
            if (m_Packet->stream_index != m_Stream) {
                av_packet_unref(m_Packet);
                continue;
            }
            rc = avcodec_send_packet(m_Codec, m_Packet);
            // The decoder keeps its own reference to the data, so the packet can be released at
            // once.
            av_packet_unref(m_Packet);
            // A damaged packet is skipped: the pictures around it still show.
            if (rc < 0 && rc != AVERROR(EAGAIN) && rc != AVERROR_INVALIDDATA) return false;
            return true;
        }
    }

    void Convert(VideoFrame& out) {
        const int w = m_Info.width, h = m_Info.height;
        // The source size comes from each picture, as it may change within a film, while the
        // output keeps the size found by Open.
        m_Scaler =
            sws_getCachedContext(m_Scaler, m_Frame->width, m_Frame->height, static_cast<AVPixelFormat>(m_Frame->format),
                                 w, h, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        out.rgba.resize(static_cast<size_t>(w) * h * 4);
        if (m_Scaler) {
            // Written upside down: the last row first, as textures keep their rows.
            uint8_t* dst[4] = {out.rgba.data() + static_cast<size_t>(h - 1) * w * 4, nullptr, nullptr, nullptr};
            // A negative stride walks upwards. For a 4 by 3 picture a row is 16 bytes, so rows are
            // written at offsets 32, 16 and 0.
            int dstStride[4] = {-w * 4, 0, 0, 0};
            sws_scale(m_Scaler, m_Frame->data, m_Frame->linesize, 0, m_Frame->height, dst, dstStride);
        }
        const AVStream* stream = m_Format->streams[m_Stream];
        // A picture without a timestamp takes the previous one's.
        int64_t pts = m_Frame->best_effort_timestamp != AV_NOPTS_VALUE ? m_Frame->best_effort_timestamp : m_LastPts;
        m_LastPts = pts;
        out.time = std::max(0.0, static_cast<double>(pts - m_StartTime) * av_q2d(stream->time_base));
        // Derived from the time, not counted, so it holds after a seek: 2 s at 25 a second is
        // picture 50.
        out.index = static_cast<long long>(std::llround(out.time * m_Info.frameRate));
    }

    MemoryReader m_Reader;
    AVIOContext* m_Io = nullptr;
    AVFormatContext* m_Format = nullptr;
    AVCodecContext* m_Codec = nullptr;
    AVFrame* m_Frame = nullptr;
    AVPacket* m_Packet = nullptr;
    SwsContext* m_Scaler = nullptr;
    int m_Stream = -1;
    int64_t m_StartTime = 0;
    int64_t m_LastPts = 0;
    bool m_SentEnd = false;
    bool m_Drained = false;
    VideoInfo m_Info;
};

} // namespace

// Wraps the caller's vector without copying it; the empty deleter leaves it to the caller. `info`
// is written only on success.
bool ReadVideoInfo(const std::vector<uint8_t>& bytes, VideoInfo& info, std::string& error) {
    // The header reader needs its own shared copy only for the reader's lifetime.
    Film film(std::shared_ptr<const std::vector<uint8_t>>(&bytes, [](const std::vector<uint8_t>*) {}));
    if (!film.Open(error)) return false;
    info = film.info();
    return true;
}

// The thread starts in the body, when every member it uses has been built.
VideoDecoder::VideoDecoder(std::shared_ptr<const std::vector<uint8_t>> bytes) : m_Bytes(std::move(bytes)) {
    m_Worker = std::thread([this] { Run(); });
}

// m_Stop is set under the lock so the worker cannot miss it between testing its condition and
// going to sleep. The join waits for an opening or a picture in progress.
VideoDecoder::~VideoDecoder() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stop = true;
    }
    m_Wake.notify_all();
    if (m_Worker.joinable()) m_Worker.join();
}

VideoDecoder::Status VideoDecoder::status() const {
    std::lock_guard lock(m_Mutex);
    return m_Status;
}

std::string VideoDecoder::error() const {
    std::lock_guard lock(m_Mutex);
    return m_Error;
}

VideoInfo VideoDecoder::info() const {
    std::lock_guard lock(m_Mutex);
    return m_Info;
}

// Only records the request, as the seek belongs to the worker. Until it is picked up the queue
// counts as empty, and clearing m_EndOfFilm lets a finished film run again.
void VideoDecoder::Restart(double time) {
    {
        std::lock_guard lock(m_Mutex);
        for (auto& f : m_Queue) m_Spare.push_back(std::move(f.rgba));
        m_Queue.clear();
        m_RestartPending = true;
        m_RestartTime = std::max(0.0, time);
        m_EndOfFilm = false;
    }
    m_Wake.notify_all();
}

// Takes the latest picture due and drops earlier ones. With 0.00, 0.04, 0.08 and 0.12 queued, a
// time of 0.1 yields 0.08 and the two before it give their buffers to m_Spare. `out` is unchanged
// when nothing is due.
bool VideoDecoder::TakeFrameUpTo(double time, VideoFrame& out) {
    bool took = false;
    {
        std::lock_guard lock(m_Mutex);
        while (!m_RestartPending && !m_Queue.empty() && m_Queue.front().time <= time) {
            if (took) m_Spare.push_back(std::move(out.rgba));
            out = std::move(m_Queue.front());
            m_Queue.pop_front();
            took = true;
        }
    }
    if (took) m_Wake.notify_all();
    return took;
}

bool VideoDecoder::PeekNextTime(double& time) const {
    std::lock_guard lock(m_Mutex);
    if (m_RestartPending || m_Queue.empty()) return false;
    time = m_Queue.front().time;
    return true;
}

// The end of decoding is not enough: queued pictures must be taken too.
bool VideoDecoder::Finished() const {
    std::lock_guard lock(m_Mutex);
    return m_Status == Status::Failed || (m_EndOfFilm && !m_RestartPending && m_Queue.empty());
}

// Tells whether waiting could still bring a better picture for `time`. A failed film, a reached
// end or a full queue answers true, so that a caller holding its clock is not stuck.
bool VideoDecoder::Covers(double time) const {
    std::lock_guard lock(m_Mutex);
    if (m_Status == Status::Failed) return true;
    if (m_Status != Status::Ready || m_RestartPending) return false;
    return m_EndOfFilm || m_Queue.size() >= kQueueLength || (!m_Queue.empty() && m_Queue.back().time > time);
}

void VideoDecoder::Run() {
    Film film(m_Bytes);
    std::string error;
    if (!film.Open(error)) {
        std::lock_guard lock(m_Mutex);
        m_Status = Status::Failed;
        m_Error = error;
        return;
    }
    {
        std::lock_guard lock(m_Mutex);
        m_Info = film.info();
        m_Status = Status::Ready;
    }
    double skipBefore = 0;
    // At 25 pictures a second this is 0.02 s. A restart at 2.0 then skips what lies before 1.98,
    // so 1.96 is dropped but a picture stamped 1.9999 through rounding is kept.
    const double halfFrame = 0.5 / std::max(1.0, film.info().frameRate);
    VideoFrame frame;
    while (true) {
        {
            std::unique_lock lock(m_Mutex);
            // After the end of the film the worker sleeps here until a restart or a stop.
            m_Wake.wait(lock,
                        [&] { return m_Stop || m_RestartPending || (!m_EndOfFilm && m_Queue.size() < kQueueLength); });
            if (m_Stop) return;
            if (m_RestartPending) {
                m_RestartPending = false;
                skipBefore = m_RestartTime - halfFrame;
                lock.unlock();
                film.SeekTo(m_RestartTime);
                continue;
            }
            // Reuses a buffer that already has the right size, sparing an allocation for each
            // picture.
            if (!m_Spare.empty()) {
                frame.rgba = std::move(m_Spare.back());
                m_Spare.pop_back();
            }
        }
        // Runs without the lock, so the owner's calls do not wait for a decode.
        const bool got = film.Next(frame);
        std::lock_guard lock(m_Mutex);
        if (m_RestartPending) continue; // what was decoded belongs to the old position
        // Tested after the restart check, so an end reached at the old position does not end the
        // new one.
        if (!got) {
            m_EndOfFilm = true;
            continue;
        }
        if (frame.time < skipBefore) continue;
        m_Queue.push_back(std::move(frame));
        // A moved-from picture has unspecified contents, so the next round starts from a fresh
        // one.
        frame = VideoFrame();
    }
}

} // namespace engine::video_internal
