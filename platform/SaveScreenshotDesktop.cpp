// Desktop SaveScreenshot: the album is the user's pictures folder (engine::Paths::picturesPath())
// and its "Pipkin" sub-folder; saving copies the picture there with a crash-safe write, replacing
// a picture of the same name. A copy killed half-way leaves its temporary file in the album, where
// the user sees it: each save first removes those left by earlier runs.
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
        const std::filesystem::path album = engine::Paths::picturesPath() / "Pipkin";
        engine::AtomicFile::RemoveStaleTemporaries(album);
        const std::filesystem::path target = album / name;
        if (auto written = engine::AtomicFile::Write(target, bytes); !written)
            throw PluginException("SaveImage: cannot write " + target.string() + ": " + written.error());
    }
};
} // namespace

std::shared_ptr<ISaveScreenshot> MakePlatformSaveScreenshot() { return std::make_shared<SaveScreenshotDesktop>(); }

} // namespace platform::savescreenshot
