// SocialShare: the sharing plug-in (com.vumovumo.vumosocialshare.SocialShareUtil): offers a link
// with a text to the platform's sharing, and tells the listener once whether it went. A static
// facade over one implementation per platform; this build compiles the desktop one
// (SocialShareDesktop.cpp), which puts the link on the clipboard.
#pragma once

#include "platform/Export.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::vumosocialshare {

class PLATFORM_API ISocialShare {
public:
    virtual ~ISocialShare() = default;
    // onComplete(success) is called once, possibly later.
    virtual void _SocialShare_Share(const std::string& url, const std::string& text,
                                    std::function<void(bool)> onComplete) = 0;
};

class PLATFORM_API SocialShareUtil {
public:
    static void _SocialShare_Share(const std::string& url, const std::string& text,
                                   std::function<void(bool)> onComplete);
    // Replaces the implementation (tests script one); null restores the platform's own.
    static void SetImplementation(std::shared_ptr<ISocialShare> implementation);
};

// Defined by the one implementation file the build compiles.
std::shared_ptr<ISocialShare> MakePlatformSocialShare();

} // namespace platform::vumosocialshare
