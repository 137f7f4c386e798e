/*
 * Stores imported bytes unchanged and drops a UTF-8 byte-order mark only when text() is read.
 */
#include "engine/core/TextAsset.h"

#include "engine/core/AssetImporters.h"

namespace engine {

std::string TextAsset::text() const {
    // Where char is signed, byte 0xEF reads as -17, so the casts are needed.
    if (m_Bytes.size() >= 3 && static_cast<unsigned char>(m_Bytes[0]) == 0xEF &&
        static_cast<unsigned char>(m_Bytes[1]) == 0xBB && static_cast<unsigned char>(m_Bytes[2]) == 0xBF)
        return m_Bytes.substr(3);
    return m_Bytes;
}

namespace detail {
Ref<Object> ImportTextAsset(const std::vector<uint8_t>& bytes, AssetImportContext&) {
    return Ref<Object>(MakeRef<TextAsset>(std::string(bytes.begin(), bytes.end())));
}
} // namespace detail

} // namespace engine
