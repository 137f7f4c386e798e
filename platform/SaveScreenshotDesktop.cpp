// Desktop SaveScreenshot: the album is the user's pictures folder (engine::Paths::picturesPath())
// and its "Pipkin" sub-folder; saving copies the picture there with a crash-safe write, replacing
// a picture of the same name.
#include "platform/SaveScreenshot.h"

#include "platform/PluginException.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/Paths.h"

namespace platform::savescreenshot {

namespace {
class SaveScreenshotDesktop final : public ISaveScreenshot {
public:
    void SaveImage(const std::string& name, const std::string& path, const std::shared_ptr<Activity>&) override {
        if (!SaveScreenshot::IsPlainFileName(name))
            throw PluginException("SaveImage: not a plain file name: \"" + name + "\"");
        std::string bytes;
        if (auto read = engine::AtomicFile::Read(path, bytes); !read)
            throw PluginException("SaveImage: cannot read " + path + ": " + read.error());
        std::filesystem::path target = engine::Paths::picturesPath() / "Pipkin" / name;
        if (auto written = engine::AtomicFile::Write(target, bytes); !written)
            throw PluginException("SaveImage: cannot write " + target.string() + ": " + written.error());
    }
};
} // namespace

std::shared_ptr<ISaveScreenshot> MakePlatformSaveScreenshot() { return std::make_shared<SaveScreenshotDesktop>(); }

} // namespace platform::savescreenshot
