// TextAsset: text or raw bytes stored as an asset (string tables, catalogues, binary tables).
#pragma once

#include "engine/core/Export.h"

#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class ENGINE_CORE_API TextAsset : public Object {
public:
    TextAsset() = default;
    explicit TextAsset(std::string content) : m_Bytes(std::move(content)) {}

    // The content read as UTF-8 (a leading byte-order mark is dropped).
    std::string text() const;
    const std::string& bytesString() const { return m_Bytes; }
    std::vector<uint8_t> bytes() const { return {m_Bytes.begin(), m_Bytes.end()}; }
    size_t dataSize() const { return m_Bytes.size(); }

    Ref<Object> CloneAsset() const override { return MakeRef<TextAsset>(*this); }

private:
    std::string m_Bytes;
};

} // namespace engine
