// AndroidExternalStorageUtil: whether the public external storage can be read and written, and
// its folder, from the device's plug-in (platform/ExternalStorageUtil.h). Each answer is logged; a
// failing plug-in is logged with its reason and answers false or empty text.
#pragma once

#include "framework/core/Export.h"

#include <string>

namespace VumoUtils {

class FRAMEWORK_CORE_API AndroidExternalStorageUtil {
public:
    static bool IsExternalStorageMounted();
    static std::string GetExternalPublicDirectory();
};

} // namespace VumoUtils
