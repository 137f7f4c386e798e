// Lockstep: the switch and a polling wait. Polling keeps the sites free of any signalling of their
// own; the workers it waits for take milliseconds, so a short sleep between looks costs nothing.
#include "engine/io/Lockstep.h"

#include "engine/io/IoLog.h"

#include <atomic>
#include <string>
#include <thread>

namespace engine {

namespace {
std::atomic<bool> s_Enabled{false};
std::atomic<long long> s_TimeoutMs{30000};
} // namespace

void Lockstep::SetEnabled(bool on) { s_Enabled.store(on); }
bool Lockstep::IsEnabled() { return s_Enabled.load(); }
void Lockstep::SetTimeout(std::chrono::milliseconds timeout) { s_TimeoutMs.store(timeout.count()); }

bool Lockstep::WaitUntil(std::string_view what, const std::function<bool()>& ready) {
    if (ready()) return true;
    if (!IsEnabled()) return false;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(s_TimeoutMs.load());
    while (!ready()) {
        if (Clock::now() >= deadline) {
            // Only the first to give up says so; later waits no longer block.
            if (s_Enabled.exchange(false))
                IoLog(IoLogLevel::Warning, "[Lockstep] Gave up waiting for " + std::string(what) +
                                               "; the run goes on at the machine's pace");
            return ready();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

} // namespace engine
