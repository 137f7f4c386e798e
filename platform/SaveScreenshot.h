// SaveScreenshot: the device's album plug-in (com.vumovumo.savescreenshot.SaveScreenshot):
// instance().SaveImage(name, path, activity) adds the picture file at path to the photo album
// under the given file name. A static facade over one implementation per platform; this build
// compiles the desktop one (SaveScreenshotDesktop.cpp), which copies the picture into the user's
// pictures folder under "Pipkin". A failure raises PluginException; a name that is not a plain
// file name (empty, with a separator, "." or "..") is refused that way and never used as a path.
#pragma once

#include "platform/Export.h"

#include "platform/Activity.h"

#include <memory>
#include <string>

namespace platform::savescreenshot {

class PLATFORM_API ISaveScreenshot {
public:
    virtual ~ISaveScreenshot() = default;
    virtual void SaveImage(const std::string& name, const std::string& path,
                           const std::shared_ptr<Activity>& activity) = 0;
};

class PLATFORM_API SaveScreenshot {
public:
    // The plug-in object; raises PluginException when the plug-in cannot be reached.
    static std::shared_ptr<ISaveScreenshot> instance();
    // Replaces the implementation (tests script one); null restores the platform's own.
    static void SetImplementation(std::shared_ptr<ISaveScreenshot> implementation);
    // True for a plain file name the album may take: not empty, no path separator, no NUL,
    // neither "." nor "..".
    static bool IsPlainFileName(const std::string& name);
};

// Defined by the one implementation file the build compiles.
std::shared_ptr<ISaveScreenshot> MakePlatformSaveScreenshot();

} // namespace platform::savescreenshot
