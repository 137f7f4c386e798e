// SocialShare facade: forwards to the installed implementation, the platform's own by default.
#include "platform/SocialShare.h"

namespace platform::vumosocialshare {

namespace {
std::shared_ptr<ISocialShare>& CurrentSocialShare() {
    static auto* current = new std::shared_ptr<ISocialShare>();
    if (!*current) *current = MakePlatformSocialShare();
    return *current;
}
} // namespace

void SocialShareUtil::_SocialShare_Share(const std::string& url, const std::string& text,
                                         std::function<void(bool)> onComplete) {
    CurrentSocialShare()->_SocialShare_Share(url, text, std::move(onComplete));
}

void SocialShareUtil::SetImplementation(std::shared_ptr<ISocialShare> implementation) {
    CurrentSocialShare() = std::move(implementation);
}

} // namespace platform::vumosocialshare
