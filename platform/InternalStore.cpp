/*
 * Passes store-page URLs to UrlOpener, refusing an empty one without calling it, and holds one
 * process-wide callback that starts empty.
 */
#include "platform/InternalStore.h"

#include "platform/UrlOpener.h"

namespace platform::vumointernalstore {

bool InternalStore::OpenAppInStore(const std::string& appUrl) { return !appUrl.empty() && UrlOpener::OpenURL(appUrl); }

std::function<void()>& InternalStore::StoreClosed() {
    static auto* callback = new std::function<void()>();
    return *callback;
}

} // namespace platform::vumointernalstore
