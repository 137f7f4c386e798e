// CameraRoll: the PNG file, the album plug-in call, and clean-up of the copy once the album has its own.
#include "framework/presentation/Photo/CameraRoll.h"

#include "platform/Activity.h"
#include "platform/SaveScreenshot.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace VumoPhoto {

bool CameraRoll::IsSaveToCameraRollEnabled() { return engine::PlayerPrefs::GetInt(SaveToCameraRollEnabledKey, 1) == 1; }

bool CameraRoll::Save(const engine::Ref<engine::Texture2D>& texture) {
    if (!IsSaveToCameraRollEnabled()) return false;
    return SaveScreenshot(texture, DefaultFilename());
}

bool CameraRoll::Save(const engine::Ref<engine::Texture2D>& texture, const std::string& pngName) {
    if (!IsSaveToCameraRollEnabled()) return false;
    return SaveScreenshot(texture, pngName);
}

std::string CameraRoll::FilenameFor(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d-%02d%02d%02d.%03d.png", year, month, day, hour, minute, second,
                  millisecond);
    return buf;
}

std::string CameraRoll::DefaultFilename() {
    auto now = engine::Clock::UtcNow();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    ms += static_cast<long long>(engine::Clock::LocalOffsetSeconds(now)) * 1000;
    std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    gmtime_r(&seconds, &local); // the offset is already applied
    return FilenameFor(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                       static_cast<int>(ms % 1000));
}

bool CameraRoll::SaveScreenshot(const engine::Ref<engine::Texture2D>& texture, const std::string& pngName) {
    using platform::savescreenshot::SaveScreenshot;
    // The name becomes part of a path: only a plain file name may.
    if (!SaveScreenshot::IsPlainFileName(pngName)) {
        engine::Debug::LogError("[CameraRoll] Refused to save a photo named \"" + pngName +
                                "\": not a plain file name.");
        return false;
    }
    if (!texture) {
        engine::Debug::LogError("[CameraRoll] Failed to save " + pngName + ". Reason: no picture");
        return false;
    }
    const std::filesystem::path fullPath = engine::Paths::persistentDataPath() / pngName;
    bool handedOver = false;
    try {
        auto plugin = SaveScreenshot::instance();
        std::vector<uint8_t> png = texture->EncodeToPNG();
        if (png.empty()) throw std::runtime_error("the picture could not be encoded as PNG");
        if (auto written = engine::AtomicFile::Write(
                fullPath, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
            !written)
            throw std::runtime_error(written.error());
        plugin->SaveImage(pngName, fullPath.string(), platform::Activity::currentActivity());
        handedOver = true;
    } catch (const std::exception& e) {
        engine::Debug::LogError("[CameraRoll] Failed to save " + pngName + ". Reason: " + e.what());
    }
    // Once the album holds its own copy, ours goes, so children's photos do not pile up in the app's
    // folder. When the album did not take the picture, the copy we wrote is the only one: it stays.
    if (handedOver) {
        std::error_code ec;
        std::filesystem::remove(fullPath, ec);
    }
    return handedOver;
}

} // namespace VumoPhoto
