// Desktop DiskUtil: statvfs of the folder that stands for each storage (internal: the app's
// persistent data folder; external: the external-storage stand-in under the user's data folder).
#include "platform/DiskUtil.h"

#include "engine/io/Paths.h"
#include "platform/PluginException.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <limits>

namespace platform::vumoutils {

namespace {
class DiskUtilDesktop final : public IDiskUtil {
public:
    std::int64_t _GetAvailableBytes(bool externalStorage) override {
        struct statvfs info = Stat(externalStorage);
        // f_bavail counts the blocks open to unprivileged processes, in units of f_frsize: 1000
        // blocks of 4096 bytes give 4096000. The cast makes the product at least 64 bits wide,
        // whatever the field types are.
        return Clamp(static_cast<unsigned long long>(info.f_bavail) * info.f_frsize);
    }
    std::int64_t _GetTotalBytes(bool externalStorage) override {
        struct statvfs info = Stat(externalStorage);
        return Clamp(static_cast<unsigned long long>(info.f_blocks) * info.f_frsize);
    }

private:
    // A folder that does not exist makes statvfs fail, so both queries then throw rather than
    // report zero bytes.
    static struct statvfs Stat(bool externalStorage) {
        std::filesystem::path folder =
            externalStorage ? engine::Paths::externalStoragePath() : engine::Paths::persistentDataPath();
        struct statvfs info {};
        if (::statvfs(folder.c_str(), &info) != 0)
            throw PluginException("statvfs failed for " + folder.string() + ": " + std::strerror(errno));
        return info;
    }
    // Holds the result at the int64_t maximum, 9223372036854775807; a larger count would otherwise
    // come out negative from the conversion.
    static std::int64_t Clamp(unsigned long long bytes) {
        constexpr auto max = static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max());
        return static_cast<std::int64_t>(bytes > max ? max : bytes);
    }
};
} // namespace

std::shared_ptr<IDiskUtil> MakePlatformDiskUtil() { return std::make_shared<DiskUtilDesktop>(); }

} // namespace platform::vumoutils
