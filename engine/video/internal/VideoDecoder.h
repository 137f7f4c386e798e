// VideoDecoder: one film decoded by FFmpeg's libraries on a worker thread of its own, a few
// pictures ahead of the player: each picture is turned into 8-bit RGBA rows, bottom row first (as
// textures keep them), and queued with its time. The main thread takes the pictures whose time has
// come and never waits for the worker; a restart (play again, loop, jump to a frame) drops the
// queue and decodes from the key frame before the asked time.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::video_internal {

struct VideoInfo {
    int width = 0;
    int height = 0;
    double frameRate = 0;
    double length = 0; // seconds
    long long frameCount = 0;
};

struct VideoFrame {
    std::vector<uint8_t> rgba; // width * height * 4, bottom row first
    double time = 0;           // seconds from the film's start
    long long index = 0;
};

// Reads the header on the calling thread; false with `error` when the bytes are no film.
bool ReadVideoInfo(const std::vector<uint8_t>& bytes, VideoInfo& info, std::string& error);

class VideoDecoder {
public:
    enum class Status { Opening, Ready, Failed };

    explicit VideoDecoder(std::shared_ptr<const std::vector<uint8_t>> bytes);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    Status status() const;
    std::string error() const;
    // Valid once Ready.
    VideoInfo info() const;

    // Drops what is queued and decodes again from `time` (pictures before it are skipped).
    void Restart(double time);
    // The latest queued picture whose time is at most `time` (earlier ones are dropped); false
    // when none has come yet.
    bool TakeFrameUpTo(double time, VideoFrame& out);
    // The time of the next queued picture; false when none is queued.
    bool PeekNextTime(double& time) const;
    // The worker read the whole film and everything it decoded has been taken.
    bool Finished() const;
    // Every picture due by `time` has been decoded: one beyond it is queued, the queue is full or
    // the film has ended (or failed). What shows at `time` then no longer depends on the worker.
    bool Covers(double time) const;

private:
    void Run();

    std::shared_ptr<const std::vector<uint8_t>> m_Bytes;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<VideoFrame> m_Queue;
    std::vector<std::vector<uint8_t>> m_Spare; // picture buffers to reuse
    Status m_Status = Status::Opening;
    std::string m_Error;
    VideoInfo m_Info;
    bool m_Stop = false;
    bool m_RestartPending = false;
    double m_RestartTime = 0;
    bool m_EndOfFilm = false;
    std::thread m_Worker;
};

} // namespace engine::video_internal
