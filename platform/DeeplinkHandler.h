// DeeplinkHandler: the deep-link plug-in's launch activity (com.vumovumo.vumodeeplinkhandler.
// DeeplinkHandlerActivity), which keeps the URL the app was opened with until it is cleared.
// A static facade over one implementation per platform; this build compiles the desktop one
// (DeeplinkHandlerDesktop.cpp): the URL comes from the command line (`pipkin 'URL'`, which is
// also how the desktop file's URL-scheme handler starts the app), and while the app runs a later
// launch with a URL hands it over through a local socket instead of starting a second app.
#pragma once

#include "platform/Export.h"

#include <memory>
#include <string>

namespace platform::vumodeeplinkhandler {

class IDeeplinkHandler {
public:
    virtual ~IDeeplinkHandler() = default;
    // Empty when the app holds no launch URL.
    virtual std::string getDeeplinkURL() = 0;
    virtual void clearDeeplinkURL() = 0;
    // The URL the app was (or is now) opened with.
    virtual void SetLaunchUrl(std::string url) = 0;
};

class PLATFORM_API DeeplinkHandlerActivity {
public:
    static std::string getDeeplinkURL();
    static void clearDeeplinkURL();
    static void SetLaunchUrl(std::string url);

    // The running app's side of the handover: starts listening for URLs of later launches.
    // False when another running app of this user and data folder already listens.
    static bool Listen();
    static void StopListening();
    static bool IsListening();
    // Takes the URLs handed over since the last call, without waiting; the newest becomes the
    // launch URL. True when one arrived.
    static bool ReceiveHandedOver();
    // A later launch's side: gives the URL to the running app; true when it took it.
    static bool HandOver(const std::string& url);
    // Longest URL accepted through the handover; longer ones are dropped.
    static constexpr std::size_t MaxUrlBytes = 16 * 1024;

    // Replaces the implementation (tests script one); null restores the platform's own.
    static void SetImplementation(std::shared_ptr<IDeeplinkHandler> implementation);
};

// Defined by the one implementation file the build compiles.
std::shared_ptr<IDeeplinkHandler> MakePlatformDeeplinkHandler();

} // namespace platform::vumodeeplinkhandler
