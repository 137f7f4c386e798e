/*
 * Picks a link, hands it to the share sheet and reports the outcome once. SocialShare wraps the
 * last two steps in one callback, which either the link generator or the default link feeds, and
 * both its endings go through Finish. RunImpl only starts that chain with the store's template and
 * returns, so the result can arrive after the routine has ended.
 */
#include "accounts/flows/SocialShareCoordinator.h"

#include "screens/core/IStoreFactory.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/core/StorePrefs.h"

#include "app/bindings/ShareInvite/ShareInviteUrlUtil.h"
#include "app/bindings/SocialShare/SocialShareUtil.h"

#include "framework/core/Localization/LocalizationUtil.h"

#include <memory>

namespace VumoStore::Accounts {

namespace {

// Null without store preferences; each caller then falls back to its own default.
const nlohmann::json* ShareSettings() {
    auto prefs = StorePrefs::Instance();
    return prefs ? &prefs->SocialSharePrefs().Values() : nullptr;
}

// The event is tracked before the handler runs, and also when there is no handler.
void Finish(bool success, const std::function<void(bool)>& completionHandler) {
    StoreAnalytics::TrackEvent(StoreAnalytics::Event_SocialShareResult, {{"Status", success ? "Yes" : "No"}});
    if (completionHandler) completionHandler(success);
}

} // namespace

void SocialShareCoordinator::Install(IStoreFactory& factory) {
    factory.Register<VumoStore::SocialShareCoordinator, SocialShareCoordinator>();
}

bool SocialShareCoordinator::IsShareInviteUrlGenerationEnabled() {
    const auto* settings = ShareSettings();
    if (!settings) return true;
    auto it = settings->find("m_IsShareInviteGenerationEnabled");
    // Only a boolean false turns generation off; a missing entry or the text "false" leaves it on.
    return it == settings->end() || !it->is_boolean() || it->get<bool>();
}

std::string SocialShareCoordinator::DefaultShareInviteUrl() {
    const auto* settings = ShareSettings();
    if (!settings) return {};
    auto link = settings->find("m_DefaultShareInviteUrl");
    // The link is an object holding the address in m_Url. Any other shape gives an empty string,
    // which SocialShare treats as a failure.
    if (link == settings->end() || !link->is_object()) return {};
    auto url = link->find("m_Url");
    return url != link->end() && url->is_string() ? url->get<std::string>() : std::string();
}

std::string SocialShareCoordinator::ShareText() {
    return VumoLocalization::LocalizationUtil::GetString(
        "SocialShare.Body.Text", "I think you'll really like Orlanda \xE2\x80\x93 the award-winning app that provides "
                                 "hours of fun for preschoolers (finally!).");
}

void SocialShareCoordinator::SocialShare(const std::string& campaign, bool includeText,
                                         std::function<void(bool)> completionHandler, const std::string& channel,
                                         const std::string& oneLinkId) {
    const std::string text = includeText ? ShareText() : std::string();
    // Captures text and handler by value, since the link may come after this function has
    // returned.
    auto share = [text, completionHandler](const std::string& url) {
        if (url.empty()) return Finish(false, completionHandler);
        VumoSocialShare::SocialShareUtil::SocialShare(
            url, text, [completionHandler](bool shared) { Finish(shared, completionHandler); });
    };
    // All three conditions must hold, else the default link is used. A generator that then
    // delivers an empty link ends in failure, without trying the default.
    if (IsShareInviteUrlGenerationEnabled() &&
        VumoShareInvite::ShareInviteUrlUtil::IsShareInviteUrlGenerationAvailable() && !oneLinkId.empty()) {
        VumoShareInvite::ShareInviteUrlUtil::GenerateShareInviteUrl(channel, campaign, oneLinkId, share);
    } else {
        share(DefaultShareInviteUrl());
    }
}

engine::Routine SocialShareCoordinator::RunImpl() {
    const auto* settings = ShareSettings();
    std::string oneLinkId;
    if (settings) {
        auto it = settings->find("m_ShareInviteTemplateId");
        if (it != settings->end() && it->is_string()) oneLinkId = it->get<std::string>();
    }
    // Copies, so the completion below does not depend on the coordinator still existing.
    auto success = SuccessAction;
    auto close = CloseAction;
    SocialShare(
        ShareNoRewardCampaign, false,
        [success, close](bool shared) {
            // Success runs before close, and close runs whether or not anything was shared.
            if (shared && success) success();
            if (close) close();
        },
        "", oneLinkId);
    co_return;
}

} // namespace VumoStore::Accounts
