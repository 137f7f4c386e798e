// TestAndroidStorage: the manual round trip through the shared store.
#include "framework/core/Utils/Storage/TestAndroidStorage.h"

#include "framework/core/Utils/Permissions/AndroidPermissionUtil.h"
#include "framework/core/Utils/Storage/AndroidStorage.h"

#include "engine/core/Debug.h"

#include <cmath>

namespace VumoUtils {

void TestAndroidStorage::Start() {
    const auto asked = [](const char* permission) {
        return AndroidPermissionUtil::HasAskedForPermission(permission) ? "True" : "False";
    };
    engine::Debug::Log(std::string("[TestAndroidStorage] Asked for storage permissions? read [") +
                       asked(AndroidStorageHandler::ReadExternalStoragePermission) + "] write [" +
                       asked(AndroidStorageHandler::WriteExternalStoragePermission) + "]");
    if (!AndroidStorage::IsSupported()) {
        engine::Debug::Log("[TestAndroidStorage] The backup file is not in use.");
        return;
    }
    const DateTime date(2020, 1, 1, 1, 1, 1, 1);
    auto check = [](const char* name, bool ok) {
        engine::Debug::Log(std::string("[TestAndroidStorage] ") + name + (ok ? " read back." : " did not read back."));
    };
    check("stringKey", AndroidStorage::ReadStringFromStore("stringKey").value_or("") == "foo");
    check("doubleKey", std::fabs(AndroidStorage::ReadDoubleFromStore("doubleKey", 0.0) - 48957.587) < 1e-9);
    check("intKey", AndroidStorage::ReadIntFromStore("intKey", 0) == 54893);
    check("boolKey", AndroidStorage::ReadBoolFromStore("boolKey", false));
    check("dateTimeKey",
          AndroidStorage::ReadDateTimeFromStore("dateTimeKey", DateTime()) == DateTime(2020, 1, 1, 1, 1, 1));
    check("deletedKey (absent)", !AndroidStorage::StoreContainsKey("deletedKey"));

    AndroidStorage::SetStringInStore("stringKey", "foo");
    AndroidStorage::WriteDoubleToStore("doubleKey", 48957.587);
    AndroidStorage::WriteIntToStore("intKey", 54893);
    AndroidStorage::WriteBoolToStore("boolKey", true);
    AndroidStorage::WriteDateTimeToStore("dateTimeKey", date);
    AndroidStorage::WriteIntToStore("deletedKey", 150);
    AndroidStorage::DeleteStringFromStore("deletedKey");
}

} // namespace VumoUtils
