// The output used when there is no sound device: a thread that renders a block, then waits
// until that block would have finished playing. Deadlines are counted from the start in whole
// frames, so the clock never drifts; after a stall (a suspended process) it restarts the count
// instead of racing to catch up.
#include "engine/audio/internal/AudioOutput.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/internal/MixerCore.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <pthread.h>
#endif

namespace engine::audio_internal {

namespace {

class SilentAudioOutput final : public AudioOutput {
public:
    explicit SilentAudioOutput(std::shared_ptr<MixerCore> core) : m_Core(std::move(core)) {
        m_Thread = std::thread([this] { Run(); });
#if defined(__linux__)
        pthread_setname_np(m_Thread.native_handle(), "pipkin-audio");
#endif
    }

    ~SilentAudioOutput() override {
        {
            std::lock_guard lock(m_Mutex);
            m_Stop = true;
        }
        m_Wake.notify_all();
        m_Thread.join();
    }

    bool IsSilent() const override { return true; }
    std::string Description() const override { return "silent output"; }

private:
    void Run() {
        using Clock = std::chrono::steady_clock;
        constexpr int kFrames = Mixer::kBlockFrames;
        constexpr auto kStall = std::chrono::milliseconds(250);
        std::vector<float> block(static_cast<std::size_t>(kFrames) * Mixer::kChannels);
        Clock::time_point start = Clock::now();
        std::uint64_t frames = 0;
        std::unique_lock lock(m_Mutex);
        while (!m_Stop) {
            lock.unlock();
            m_Core->Render(block.data(), kFrames);
            lock.lock();
            frames += kFrames;
            const auto due = start + std::chrono::nanoseconds(frames * 1'000'000'000ull / Mixer::kSampleRate);
            const auto now = Clock::now();
            if (now - due > kStall) {
                start = now;
                frames = 0;
                continue;
            }
            m_Wake.wait_until(lock, due, [this] { return m_Stop; });
        }
    }

    std::shared_ptr<MixerCore> m_Core;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_Stop = false;
    std::thread m_Thread;
};

} // namespace

std::unique_ptr<AudioOutput> OpenSilentAudioOutput(std::shared_ptr<MixerCore> core) {
    return std::make_unique<SilentAudioOutput>(std::move(core));
}

} // namespace engine::audio_internal
