// Fuzz target: the key-value store's encrypted backup (AndroidStorageHandler::ReadBackup) and the
// date texts the store reads back from it.
//
// Every input is tried twice: as the file's bytes (Base64, cipher and envelope checks), and as the
// plain envelope, encrypted here with the store's cipher so that mutations reach the JSON inside.
// Property checked: a stored value that reads as a date writes back to a text that reads as the
// same date.
#include "FuzzSupport.h"

#include "framework/core/Utils/Crypto/AESHasher.h"
#include "framework/core/Utils/Dates/DateTimeUtil.h"
#include "framework/core/Utils/Storage/AndroidStorageHandler.h"

namespace {

using namespace VumoUtils;

void Read(const AESHasher::Key& key, std::string_view file) {
    std::string reason;
    const auto table = AndroidStorageHandler::ReadBackup(key, file, reason);
    if (!table) {
        if (reason.empty()) pipkin::fuzz::Fail("a refused backup gives no reason");
        return;
    }
    for (const auto& [name, value] : *table) {
        DateTime date;
        if (!DateTimeUtil::TryParse(value, date)) continue;
        const std::string text = DateTimeUtil::ToString(date);
        DateTime again;
        if (!DateTimeUtil::TryParse(text, again) || DateTimeUtil::ToString(again) != text)
            pipkin::fuzz::Fail("a date the store writes does not read back");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const AESHasher::Key key = AESHasher::GetHashKey("fuzz pass phrase", "fuzz salt");
    const std::string_view input = pipkin::fuzz::Bytes(data, size);
    Read(key, input);
    Read(key, "\xEF\xBB\xBF" + AESHasher::Encrypt(key, input));
    return 0;
}
