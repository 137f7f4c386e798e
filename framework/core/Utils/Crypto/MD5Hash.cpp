// MD5Hash: the engine's content hash in its text form.
#include "framework/core/Utils/Crypto/MD5Hash.h"

#include "engine/io/Hash128.h"

namespace VumoUtils {

std::string MD5Hash::Hash(std::string_view text) { return engine::Md5Hex(text); }

} // namespace VumoUtils
