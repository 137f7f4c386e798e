// DeeplinkHandler facade: forwards to the installed implementation, the platform's own by default.
#include "platform/DeeplinkHandler.h"

namespace platform::vumodeeplinkhandler {

// Sends each call to one implementation, made on first use. The slot is visible outside this file
// because the desktop's ReceiveHandedOver stores its URL through it, where getDeeplinkURL then
// finds it.
std::shared_ptr<IDeeplinkHandler>& CurrentDeeplinkHandler() {
    static auto* current = new std::shared_ptr<IDeeplinkHandler>();
    if (!*current) *current = MakePlatformDeeplinkHandler();
    return *current;
}

std::string DeeplinkHandlerActivity::getDeeplinkURL() { return CurrentDeeplinkHandler()->getDeeplinkURL(); }
void DeeplinkHandlerActivity::clearDeeplinkURL() { CurrentDeeplinkHandler()->clearDeeplinkURL(); }
void DeeplinkHandlerActivity::SetLaunchUrl(std::string url) { CurrentDeeplinkHandler()->SetLaunchUrl(std::move(url)); }

void DeeplinkHandlerActivity::SetImplementation(std::shared_ptr<IDeeplinkHandler> implementation) {
    // After null, the next call makes a new platform handler, which does not hold the old one's
    // URL.
    CurrentDeeplinkHandler() = std::move(implementation);
}

} // namespace platform::vumodeeplinkhandler
