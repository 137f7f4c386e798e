// CameraRoll: puts a picture into the device's photo album: writes it as a PNG into the app's
// persistent data folder and hands that file to the album plug-in
// (com.vumovumo.savescreenshot.SaveScreenshot), then deletes the copy, since the album keeps its
// own; when the album does not take it, the copy stays in the data folder (it is the only one). Saving is allowed while
// the preference "VumoPhoto.SaveToCameraRollEnabled" (default 1) is 1. A name that is not a plain file name is refused;
// plug-in and file failures are logged and never reach the caller.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/render/Texture2D.h"

#include <string>

namespace VumoPhoto {

class FRAMEWORK_PRESENTATION_API CameraRoll {
public:
    static constexpr const char* SaveToCameraRollEnabledKey = "VumoPhoto.SaveToCameraRollEnabled";

    // Saves under DefaultFilename when saving is enabled; true when the album took the picture.
    static bool Save(const engine::Ref<engine::Texture2D>& texture);
    static bool Save(const engine::Ref<engine::Texture2D>& texture, const std::string& pngName);
    static bool IsSaveToCameraRollEnabled();
    // The local date and time now as "yyyy-MM-dd-HHmmss.fff.png".
    static std::string DefaultFilename();
    // The name for a given local time (broken down as by localtime) and millisecond.
    static std::string FilenameFor(int year, int month, int day, int hour, int minute, int second, int millisecond);
    // The save itself, whatever the preference says.
    static bool SaveScreenshot(const engine::Ref<engine::Texture2D>& texture, const std::string& pngName);
};

} // namespace VumoPhoto
