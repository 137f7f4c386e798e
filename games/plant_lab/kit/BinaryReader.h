// BinaryReader: reads the values BinaryWriter writes from bytes it owns. Reading past the end, or
// a count that cannot fit in what is left, fails the reader for good: every later read answers 0
// and ok() stays false, so a parser reads on and checks once (and before each loop it runs).
#pragma once

#include "games/plant_lab/Export.h"

#include <cstdint>
#include <vector>

namespace Gruvio {

class GAMES_PLANT_LAB_API BinaryReader {
public:
    BinaryReader() = default;
    explicit BinaryReader(std::vector<std::uint8_t> bytes) : m_Bytes(std::move(bytes)) {}
    BinaryReader(const std::uint8_t* data, std::size_t size) : m_Bytes(data, data + size) {}

    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    float ReadSingle();
    // True for any byte but 0.
    bool ReadBoolean();
    // A count of records of at least minRecordBytes each: fails the reader when it is negative or
    // more records than the bytes left could hold.
    std::int32_t ReadCount(std::size_t minRecordBytes);

    // Marks the reader failed (a value the parser found out of range).
    void Fail() { m_Failed = true; }
    bool ok() const { return !m_Failed; }
    std::size_t remaining() const { return m_Failed ? 0 : m_Bytes.size() - m_Position; }
    bool atEnd() const { return remaining() == 0; }
    std::size_t size() const { return m_Bytes.size(); }
    const std::vector<std::uint8_t>& bytes() const { return m_Bytes; }
    // Back to the first byte, not failed.
    void Rewind() {
        m_Position = 0;
        m_Failed = false;
    }

private:
    bool Take(void* out, std::size_t n);

    std::vector<std::uint8_t> m_Bytes;
    std::size_t m_Position = 0;
    bool m_Failed = false;
};

} // namespace Gruvio
