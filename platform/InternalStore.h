// InternalStore: the store-page plug-in: opens an app's store page by its URL (the numeric id
// is not used on these platforms), and the callback meant for when a store page was closed,
// which the sibling-app lists set to refresh themselves (the desktop, like Android, never calls
// it). Store pages open through the platform's URL opener.
#pragma once

#include "platform/Export.h"

#include <functional>
#include <string>

namespace platform::vumointernalstore {

class PLATFORM_API InternalStore {
public:
    // Opens the URL; false when there is none or the platform did not take it.
    static bool OpenAppInStore(const std::string& appUrl);
    static std::function<void()>& StoreClosed();
};

} // namespace platform::vumointernalstore
