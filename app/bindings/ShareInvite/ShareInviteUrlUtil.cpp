/*
 * Passes link requests to a replaceable platform object, created as the mock on first use and
 * dropped by the binding reset. The result comes back through the completion handler, not as a
 * return value.
 */
#include "app/bindings/ShareInvite/ShareInviteUrlUtil.h"

#include "app/bindings/internal/BindingState.h"

#include "engine/core/Debug.h"

namespace VumoShareInvite {

namespace {
std::shared_ptr<IShareInviteUrlPlatform>& CurrentShareInvitePlatform() {
    static auto* current = new std::shared_ptr<IShareInviteUrlPlatform>();
    return *current;
}
const bool g_ShareInviteReset =
    PipkinApp::Bindings::BindingState::RegisterReset([] { CurrentShareInvitePlatform().reset(); });
} // namespace

void ShareInviteUrlMockPlatform::GenerateShareInviteUrl(const std::string& channel, const std::string& campaign,
                                                        const std::string&,
                                                        std::function<void(const std::string&)> completionHandler) {
    engine::Debug::Log("GenerateShareInviteUrl Mock Platform\nChannel: " + channel + "\nCampaign: " + campaign);
    // The handler runs before this call returns, so callers must have their own state ready
    // beforehand. An empty handler is allowed; calling it would throw.
    if (completionHandler) completionHandler(PlaceholderLink);
}

void ShareInviteUrlUtil::GenerateShareInviteUrl(const std::string& channel, const std::string& campaign,
                                                const std::string& oneLinkId,
                                                std::function<void(const std::string&)> completionHandler) {
    // Checked on each request, so after SetPlatform with null or a reset the next request gets a
    // fresh mock.
    if (!CurrentShareInvitePlatform()) CurrentShareInvitePlatform() = std::make_shared<ShareInviteUrlMockPlatform>();
    CurrentShareInvitePlatform()->GenerateShareInviteUrl(channel, campaign, oneLinkId, std::move(completionHandler));
}

void ShareInviteUrlUtil::SetPlatform(std::shared_ptr<IShareInviteUrlPlatform> platform) {
    CurrentShareInvitePlatform() = std::move(platform);
}

} // namespace VumoShareInvite
