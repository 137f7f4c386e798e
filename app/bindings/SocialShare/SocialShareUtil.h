// SocialShareUtil: shares a link with a text through the platform's sharing and tells the caller
// whether it went. At most one share waits for its answer: a new share makes a late answer of
// the earlier one go unheard. On the desktop the link goes to the clipboard (the sharing
// plug-in's desktop stand-in); SocialShareMockPlatform only logs.
#pragma once

#include "app/Export.h"

#include <functional>
#include <memory>
#include <string>

namespace VumoSocialShare {

class APP_API ISocialSharePlatform {
public:
    virtual ~ISocialSharePlatform() = default;
    virtual void SocialShare(const std::string& url, const std::string& text,
                             std::function<void(bool)> completionHandler) = 0;
};

class SocialShareMockPlatform : public ISocialSharePlatform {
public:
    void SocialShare(const std::string& url, const std::string& text,
                     std::function<void(bool)> completionHandler) override;
};

// The sharing plug-in's listener: passes one answer on, then forgets its action.
struct SocialShareListenerProxy {
    std::function<void(bool)> CompleteAction;
    void OnComplete(bool success) {
        if (auto action = std::move(CompleteAction)) action(success);
    }
};

class SocialSharePluginPlatform : public ISocialSharePlatform {
public:
    void SocialShare(const std::string& url, const std::string& text,
                     std::function<void(bool)> completionHandler) override;

private:
    std::shared_ptr<SocialShareListenerProxy> m_ShareListener;
};

class APP_API SocialShareUtil {
public:
    static void SocialShare(const std::string& url, const std::string& text,
                            std::function<void(bool)> completionHandler = {});
    static ISocialSharePlatform& Platform();
    static void SetPlatform(std::shared_ptr<ISocialSharePlatform> platform);
};

} // namespace VumoSocialShare
