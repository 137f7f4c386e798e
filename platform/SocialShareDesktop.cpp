// Desktop SocialShare: the desktop has no share sheet, so the link (the text when there is no
// link) goes to the clipboard, the log says so, and the share counts as done when the clipboard
// took it.
#include "platform/SocialShare.h"

#include "engine/core/Debug.h"

#include <SDL.h>

namespace platform::vumosocialshare {

namespace {
class SocialShareDesktop final : public ISocialShare {
public:
    void _SocialShare_Share(const std::string& url, const std::string& text,
                            std::function<void(bool)> onComplete) override {
        const std::string& shared = url.empty() ? text : url;
        const bool copied = SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(shared.c_str()) == 0;
        if (copied) engine::Debug::Log("[SocialShare] The link was copied to the clipboard: " + shared);
        else engine::Debug::LogWarning("[SocialShare] The link could not be copied to the clipboard: " + shared);
        if (onComplete) onComplete(copied);
    }
};
} // namespace

std::shared_ptr<ISocialShare> MakePlatformSocialShare() { return std::make_shared<SocialShareDesktop>(); }

} // namespace platform::vumosocialshare
