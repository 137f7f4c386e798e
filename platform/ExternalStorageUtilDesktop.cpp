// Desktop ExternalStorageUtil: the external storage is a folder under the user's data folder
// (engine::Paths::externalStoragePath()); it is usable when that folder can be read and written.
#include "platform/ExternalStorageUtil.h"

#include "engine/io/Paths.h"
#include "platform/PluginException.h"

#include <unistd.h>

namespace platform::vumoutils {

namespace {
class ExternalStorageUtilDesktop final : public IExternalStorageUtil {
public:
    bool _IsExternalStorageReadAndWritable() override {
        std::filesystem::path folder = engine::Paths::externalStoragePath();
        return ::access(folder.c_str(), R_OK | W_OK | X_OK) == 0;
    }
    std::string _GetExternalPublicDirectory() override {
        std::filesystem::path folder = engine::Paths::externalStoragePath();
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec))
            throw PluginException("external storage folder " + folder.string() + " is not available");
        return folder.string();
    }
};
} // namespace

std::shared_ptr<IExternalStorageUtil> MakePlatformExternalStorageUtil() {
    return std::make_shared<ExternalStorageUtilDesktop>();
}

} // namespace platform::vumoutils
