// Fixed-point rectangle operations.
#include "vector/RectLong.h"

namespace VumoVectorGraphics {

// Clamps, grows, prints and hashes a rectangle through its stored position and size, reading the
// other rectangle by its normalised edges.
void RectLong::ClampToBounds(const RectLong& bounds) {
    m_XMin = std::max(std::min(bounds.xMax(), m_XMin), bounds.xMin());
    m_YMin = std::max(std::min(bounds.yMax(), m_YMin), bounds.yMin());
    // Measured from the position clamped above: x 8 with width 5 in bounds 0 to 10 gives min(10 -
    // 8, 5) = 2.
    m_Width = std::min(bounds.xMax() - m_XMin, m_Width);
    m_Height = std::min(bounds.yMax() - m_YMin, m_Height);
}

void RectLong::Encapsulate(const RectLong& other) {
    // Both corners are worked out before SetMinMax writes, since xMin() and xMax() read the fields
    // it changes.
    IntPoint mn{std::min(xMin(), other.xMin()), std::min(yMin(), other.yMin())};
    IntPoint mx{std::max(xMax(), other.xMax()), std::max(yMax(), other.yMax())};
    SetMinMax(mn, mx);
}

std::string RectLong::ToString() const {
    return "(x:" + std::to_string(m_XMin) + ", y:" + std::to_string(m_YMin) + ", width:" + std::to_string(m_Width) +
           ", height:" + std::to_string(m_Height) + ")";
}

std::int32_t RectLong::GetHashCode() const {
    auto h = [](std::int64_t v) {
        auto u = static_cast<std::uint64_t>(v);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(u) ^ static_cast<std::uint32_t>(u >> 32));
    };
    return h(m_XMin) ^ static_cast<std::int32_t>(static_cast<std::uint32_t>(h(m_Width)) << 2) ^ (h(m_YMin) >> 2) ^
           (h(m_Height) >> 1);
}

} // namespace VumoVectorGraphics
