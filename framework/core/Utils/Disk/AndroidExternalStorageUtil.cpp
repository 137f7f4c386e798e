// AndroidExternalStorageUtil: plug-in queries with neutral answers and their log lines.
#include "framework/core/Utils/Disk/AndroidExternalStorageUtil.h"

#include "platform/ExternalStorageUtil.h"

#include "engine/core/Debug.h"

namespace VumoUtils {

// Wraps each plug-in query in a try block that turns a standard exception into a neutral answer,
// then logs the final answer on both paths, so a failure leaves an error line followed by an
// ordinary one.
bool AndroidExternalStorageUtil::IsExternalStorageMounted() {
    bool mounted = false;
    try {
        mounted = platform::vumoutils::ExternalStorageUtil::_IsExternalStorageReadAndWritable();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Failed to check if external storage is mounted. Reason: ") + e.what());
        mounted = false;
    }
    engine::Debug::Log(std::string("Is external storage mounted? [") + (mounted ? "True" : "False") + "]");
    return mounted;
}

std::string AndroidExternalStorageUtil::GetExternalPublicDirectory() {
    std::string path;
    try {
        path = platform::vumoutils::ExternalStorageUtil::_GetExternalPublicDirectory();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Failed to get external storage file path. Reason: ") + e.what());
        path.clear();
    }
    // Reached after a failure too, when the line reads "[]"; empty brackets alone do not tell a
    // failed query from a plug-in that answered with empty text.
    engine::Debug::Log("External storage file path is [" + path + "]");
    return path;
}

} // namespace VumoUtils
