/*
 * Hands a link and a text to the current share platform and reports the outcome as a bool to the
 * caller's handler. Unless another platform was set, the plugin platform is used, which tracks one
 * share at a time through a listener object.
 */
#include "app/bindings/SocialShare/SocialShareUtil.h"

#include "app/bindings/internal/BindingState.h"

#include "platform/SocialShare.h"

#include "engine/core/Debug.h"

namespace VumoSocialShare {

namespace {
std::shared_ptr<ISocialSharePlatform>& CurrentSocialSharePlatform() {
    static auto* current = new std::shared_ptr<ISocialSharePlatform>();
    return *current;
}
const bool g_SocialShareReset =
    PipkinApp::Bindings::BindingState::RegisterReset([] { CurrentSocialSharePlatform().reset(); });
} // namespace

void SocialShareMockPlatform::SocialShare(const std::string& url, const std::string& text,
                                          std::function<void(bool)> completionHandler) {
    engine::Debug::Log("Social share Mock Platform\nUrl: " + url + "\nText: " + text);
    // Reports success at once, before the call returns.
    if (completionHandler) completionHandler(true);
}

void SocialSharePluginPlatform::SocialShare(const std::string& url, const std::string& text,
                                            std::function<void(bool)> completionHandler) {
    // Detaches the handler of a share still pending, so a late answer to it no longer reaches its
    // caller.
    if (m_ShareListener) m_ShareListener->CompleteAction = nullptr;
    auto listener = std::make_shared<SocialShareListenerProxy>();
    m_ShareListener = listener;
    // The action is stored inside the listener, so a strong pointer captured there would make the
    // listener keep itself alive.
    std::weak_ptr<SocialShareListenerProxy> weak = listener;
    listener->CompleteAction = [this, weak, completionHandler = std::move(completionHandler)](bool success) {
        if (completionHandler) completionHandler(success);
        if (auto self = weak.lock(); self && m_ShareListener == self) m_ShareListener.reset();
    };
    // This callback holds the listener strongly, so it stays valid for the plugin even after
    // m_ShareListener moves on to a newer share.
    platform::vumosocialshare::SocialShareUtil::_SocialShare_Share(
        url, text, [listener](bool success) { listener->OnComplete(success); });
}

ISocialSharePlatform& SocialShareUtil::Platform() {
    // The default is the plugin platform; the mock takes part only when passed to SetPlatform.
    if (!CurrentSocialSharePlatform()) CurrentSocialSharePlatform() = std::make_shared<SocialSharePluginPlatform>();
    return *CurrentSocialSharePlatform();
}

void SocialShareUtil::SetPlatform(std::shared_ptr<ISocialSharePlatform> platform) {
    CurrentSocialSharePlatform() = std::move(platform);
}

void SocialShareUtil::SocialShare(const std::string& url, const std::string& text,
                                  std::function<void(bool)> completionHandler) {
    Platform().SocialShare(url, text, std::move(completionHandler));
}

} // namespace VumoSocialShare
