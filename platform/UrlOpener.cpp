// UrlOpener facade: remembers the request and forwards it to the installed implementation.
#include "platform/UrlOpener.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace platform {

namespace {
struct State {
    std::mutex mutex;
    std::shared_ptr<IUrlOpener> implementation;
    std::deque<std::string> requested;
    std::atomic<bool> launch{false};
};
State& S() {
    static auto* s = new State();
    return *s;
}
} // namespace

bool UrlOpener::OpenURL(const std::string& url) {
    std::shared_ptr<IUrlOpener> implementation;
    {
        std::lock_guard lock(S().mutex);
        S().requested.push_back(url);
        if (S().requested.size() > 32) S().requested.pop_front();
        if (!S().implementation) S().implementation = MakePlatformUrlOpener();
        implementation = S().implementation;
    }
    return implementation->OpenURL(url);
}

void UrlOpener::SetLaunchEnabled(bool enabled) { S().launch = enabled; }

bool UrlOpener::launchEnabled() { return S().launch; }

std::vector<std::string> UrlOpener::RequestedUrls() {
    std::lock_guard lock(S().mutex);
    return {S().requested.begin(), S().requested.end()};
}

void UrlOpener::ClearRequestedUrls() {
    std::lock_guard lock(S().mutex);
    S().requested.clear();
}

void UrlOpener::SetImplementation(std::shared_ptr<IUrlOpener> implementation) {
    std::lock_guard lock(S().mutex);
    S().implementation = std::move(implementation);
}

} // namespace platform
