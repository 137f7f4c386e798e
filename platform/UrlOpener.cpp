// UrlOpener facade: remembers the request and forwards it to the installed implementation.
#include "platform/UrlOpener.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace platform {

namespace {
struct UrlOpenerState {
    std::mutex mutex;
    std::shared_ptr<IUrlOpener> implementation;
    std::deque<std::string> requested;
    std::atomic<bool> launch{false};
};
UrlOpenerState& UrlOpenerGlobals() {
    // Allocated on first use and not freed, so code that runs while statics are being destroyed
    // still finds a live mutex.
    static auto* s = new UrlOpenerState();
    return *s;
}
} // namespace

bool UrlOpener::OpenURL(const std::string& url) {
    std::shared_ptr<IUrlOpener> implementation;
    {
        std::lock_guard lock(UrlOpenerGlobals().mutex);
        UrlOpenerGlobals().requested.push_back(url);
        // Trims after the push: the 33rd URL pushes out the first, leaving 32.
        if (UrlOpenerGlobals().requested.size() > 32) UrlOpenerGlobals().requested.pop_front();
        if (!UrlOpenerGlobals().implementation) UrlOpenerGlobals().implementation = MakePlatformUrlOpener();
        implementation = UrlOpenerGlobals().implementation;
    }
    // Called after the lock is released, on a local shared_ptr: the implementation may call back
    // into this facade without deadlocking on the non-recursive mutex, and one that is replaced
    // meanwhile lives until its call returns.
    return implementation->OpenURL(url);
}

void UrlOpener::SetLaunchEnabled(bool enabled) { UrlOpenerGlobals().launch = enabled; }

bool UrlOpener::launchEnabled() { return UrlOpenerGlobals().launch; }

std::vector<std::string> UrlOpener::RequestedUrls() {
    std::lock_guard lock(UrlOpenerGlobals().mutex);
    return {UrlOpenerGlobals().requested.begin(), UrlOpenerGlobals().requested.end()};
}

void UrlOpener::ClearRequestedUrls() {
    std::lock_guard lock(UrlOpenerGlobals().mutex);
    UrlOpenerGlobals().requested.clear();
}

void UrlOpener::SetImplementation(std::shared_ptr<IUrlOpener> implementation) {
    std::lock_guard lock(UrlOpenerGlobals().mutex);
    // Storing null makes the next OpenURL build the platform's own implementation again.
    UrlOpenerGlobals().implementation = std::move(implementation);
}

} // namespace platform
