// Screenshot: hands a photo to the device album, asking once for the storage permission first.
#pragma once

#include "games/inventions/Export.h"

#include "engine/render/Texture2D.h"

namespace Tinkra::Scripts::Utilities {

class GAMES_INVENTIONS_API Screenshot {
public:
    static constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

    // Asks for the storage permission when it was never asked, then saves to the album (which does
    // nothing while saving to the album is off). Returns whether the album took it.
    static bool SaveScreenshot(const engine::Ref<engine::Texture2D>& texture);
};

} // namespace Tinkra::Scripts::Utilities
