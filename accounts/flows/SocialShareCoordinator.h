// Invite friends: makes an invite link when the settings allow it and a link template is given,
// else takes the configured default link, and hands the link (and, when asked, the invite text)
// to the platform's share sheet; "Store Social Share Result" tells whether it was shared. No link
// means no share sheet and a failure. Each call keeps its own text and completion.
// The flow the facade opens shares as the parents area does: the "ShareNoReward" campaign, no
// text, the link template of the share settings.
#pragma once

#include "accounts/Export.h"

#include "screens/core/AccountFlows.h"

#include <functional>
#include <string>

namespace VumoStore {
class IStoreFactory;
}

namespace VumoStore::Accounts {

class ACCOUNTS_API SocialShareCoordinator : public VumoStore::SocialShareCoordinator {
public:
    static constexpr const char* ShareNoRewardCampaign = "ShareNoReward";
    static void Install(IStoreFactory& factory);

    // True without store settings.
    static bool IsShareInviteUrlGenerationEnabled();
    // Empty without store settings.
    static std::string DefaultShareInviteUrl();
    static std::string ShareText();
    static void SocialShare(const std::string& campaign, bool includeText, std::function<void(bool)> completionHandler,
                            const std::string& channel, const std::string& oneLinkId);

protected:
    engine::Routine RunImpl() override;
};

} // namespace VumoStore::Accounts
