// Screenshot: the permission asked once, then the album.
#include "games/inventions/kit/Screenshot.h"

#include "framework/core/Utils/Permissions/AndroidPermissionUtil.h"
#include "framework/presentation/Photo/CameraRoll.h"

namespace Tinkra::Scripts::Utilities {

// Joins the permission request and the album. The answer to the request is not used here: the save
// goes to the album in the same call, whether or not a request was just made, and the album's
// result is returned unchanged.
bool Screenshot::SaveScreenshot(const engine::Ref<engine::Texture2D>& texture) {
    if (!VumoUtils::AndroidPermissionUtil::HasAskedForPermission(kStoragePermission))
        VumoUtils::AndroidPermissionUtil::AskForPermission(kStoragePermission, [](bool) {});
    return VumoPhoto::CameraRoll::Save(texture);
}

} // namespace Tinkra::Scripts::Utilities
