// ShareInviteUrlUtil: an invitation link for a channel and a campaign, from the attribution SDK.
// On the desktop the mock platform answers a fixed placeholder link that points nowhere.
#pragma once

#include "app/Export.h"

#include <functional>
#include <memory>
#include <string>

namespace VumoShareInvite {

class IShareInviteUrlPlatform {
public:
    virtual ~IShareInviteUrlPlatform() = default;
    virtual void GenerateShareInviteUrl(const std::string& channel, const std::string& campaign,
                                        const std::string& oneLinkId,
                                        std::function<void(const std::string&)> completionHandler) = 0;
};

class ShareInviteUrlMockPlatform : public IShareInviteUrlPlatform {
public:
    static constexpr const char* PlaceholderLink = "https://invite.pipkin.invalid/";
    void GenerateShareInviteUrl(const std::string& channel, const std::string& campaign, const std::string& oneLinkId,
                                std::function<void(const std::string&)> completionHandler) override;
};

class APP_API ShareInviteUrlUtil {
public:
    static bool IsShareInviteUrlGenerationAvailable() { return true; }
    static void GenerateShareInviteUrl(const std::string& channel, const std::string& campaign,
                                       const std::string& oneLinkId,
                                       std::function<void(const std::string&)> completionHandler);
    static void SetPlatform(std::shared_ptr<IShareInviteUrlPlatform> platform);
};

} // namespace VumoShareInvite
