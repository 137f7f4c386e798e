// Skyline packing of glyph images into one growable alpha texture (see GlyphAtlas.h).
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <unordered_set>

namespace engine {

// Packs glyph images into a square coverage image and remembers each one's rectangle by key. Add
// places new images along a skyline, a list of segments telling how far down each span of columns
// is filled, and widens the dirty rectangle as it goes. When one does not fit, Add copies the
// placed images out and has Repack build the texture again, at larger sizes first. Skyline, slots
// and pixels describe one layout and must be reset together, as Repack and Clear do.
GlyphAtlas::GlyphAtlas(int initialSize, int maxSize)
    : m_InitialSize(std::max(16, initialSize)), m_MaxSize(std::max(std::max(16, initialSize), maxSize)),
      m_Width(m_InitialSize), m_Height(m_InitialSize), m_Pixels(static_cast<size_t>(m_Width) * m_Height, 0) {
    ResetPacker();
}

const GlyphAtlas::PixelRect* GlyphAtlas::Find(uint64_t key) const {
    auto it = m_Slots.find(key);
    return it == m_Slots.end() ? nullptr : &it->second;
}

// Must run after m_Width is set, since the single starting segment spans the whole width at depth
// 0.
void GlyphAtlas::ResetPacker() {
    m_Skyline.clear();
    m_Skyline.push_back({0, 0, m_Width});
}

// Tries each segment's left end as the box's left edge and takes the spot with the smallest
// bottom, the leftmost on a tie. In a texture 100 wide holding a 10 by 20 box at the origin, a 30
// by 10 box would rest at y 20 from x 0 but at y 0 from x 10, so it goes to (10, 0). On failure
// `out` and the skyline are untouched.
bool GlyphAtlas::Place(int w, int h, PixelRect& out) {
    int bestIndex = -1, bestX = 0, bestY = 0, bestBottom = INT_MAX;
    for (size_t i = 0; i < m_Skyline.size(); ++i) {
        const int x = m_Skyline[i].x;
        // Segments are kept in order of x, so once one is too far right the rest are too.
        if (x + w > m_Width) break;
        int y = 0;
        int left = w;
        for (size_t j = i; left > 0 && j < m_Skyline.size(); ++j) {
            y = std::max(y, m_Skyline[j].y);
            left -= m_Skyline[j].width;
        }
        if (y + h > m_Height) continue;
        if (y + h < bestBottom) {
            bestBottom = y + h;
            bestIndex = static_cast<int>(i);
            bestX = x;
            bestY = y;
        }
    }
    if (bestIndex < 0) return false;

    m_Skyline.insert(m_Skyline.begin() + bestIndex, Skyline{bestX, bestY + h, w});
    // The new segment overlaps those after it: segments wholly beneath it are erased and the first
    // that sticks out is trimmed from the left, so the skyline still covers each column exactly
    // once.
    for (size_t k = bestIndex + 1; k < m_Skyline.size();) {
        const int prevEnd = m_Skyline[k - 1].x + m_Skyline[k - 1].width;
        if (m_Skyline[k].x >= prevEnd) break;
        const int shrink = prevEnd - m_Skyline[k].x;
        m_Skyline[k].x += shrink;
        m_Skyline[k].width -= shrink;
        if (m_Skyline[k].width > 0) break;
        m_Skyline.erase(m_Skyline.begin() + k);
    }
    for (size_t k = 0; k + 1 < m_Skyline.size();) {
        if (m_Skyline[k].y == m_Skyline[k + 1].y) {
            m_Skyline[k].width += m_Skyline[k + 1].width;
            m_Skyline.erase(m_Skyline.begin() + k + 1);
        } else {
            ++k;
        }
    }
    out = {bestX, bestY, w, h};
    return true;
}

void GlyphAtlas::Blit(const PixelRect& r, const uint8_t* src, int srcPitch) {
    for (int y = 0; y < r.height; ++y) {
        std::memcpy(&m_Pixels[static_cast<size_t>(r.y + y) * m_Width + r.x], src + static_cast<size_t>(y) * srcPitch,
                    static_cast<size_t>(r.width));
    }
}

// Grows to the bounding box of both: {0, 0, 10, 10} and {20, 5, 10, 10} become {0, 0, 30, 15}.
void GlyphAtlas::MarkDirty(const PixelRect& r) {
    if (r.empty()) return;
    if (m_Dirty.empty()) {
        m_Dirty = r;
        return;
    }
    const int x0 = std::min(m_Dirty.x, r.x), y0 = std::min(m_Dirty.y, r.y);
    const int x1 = std::max(m_Dirty.x + m_Dirty.width, r.x + r.width);
    const int y1 = std::max(m_Dirty.y + m_Dirty.height, r.y + r.height);
    m_Dirty = {x0, y0, x1 - x0, y1 - y0};
}

// Rebuilds the texture from `images`, limited to the keys in `onlyKeep` when given. A false return
// leaves a half-filled texture with the generation unchanged, so the caller must repack again
// before anything reads it.
bool GlyphAtlas::Repack(int size, std::vector<Pending>& images, const std::vector<uint64_t>* onlyKeep, bool partialOk) {
    std::vector<const Pending*> order;
    order.reserve(images.size());
    if (onlyKeep) {
        std::unordered_set<uint64_t> keep(onlyKeep->begin(), onlyKeep->end());
        for (const auto& p : images) {
            if (keep.count(p.key)) order.push_back(&p);
        }
    } else {
        for (const auto& p : images) order.push_back(&p);
    }
    // Tallest first packs a skyline tightly; the key makes the order total, hence deterministic.
    std::sort(order.begin(), order.end(), [](const Pending* a, const Pending* b) {
        if (a->height != b->height) return a->height > b->height;
        if (a->width != b->width) return a->width > b->width;
        return a->key < b->key;
    });

    m_Width = m_Height = size;
    m_Pixels.assign(static_cast<size_t>(size) * size, 0);
    ResetPacker();
    m_Slots.clear();
    for (const Pending* p : order) {
        if (p->width <= 0 || p->height <= 0) {
            // The empty slot makes Find return a rectangle rather than null, and lets Add skip the
            // key next time.
            m_Slots[p->key] = {};
            continue;
        }
        PixelRect cell;
        if (!Place(p->width + 2 * kPadding, p->height + 2 * kPadding, cell)) {
            if (!partialOk) return false;
            continue;
        }
        // A 10 by 12 image takes a 12 by 14 cell; in a cell at (0, 0) the image itself starts at
        // (1, 1).
        const PixelRect r{cell.x + kPadding, cell.y + kPadding, p->width, p->height};
        Blit(r, p->alpha.data(), p->width);
        m_Slots[p->key] = r;
    }
    ++m_Generation;
    m_Dirty = {0, 0, m_Width, m_Height};
    return true;
}

bool GlyphAtlas::Add(std::vector<Pending>& images, const std::vector<uint64_t>& keep) {
    bool overflow = false;
    for (auto& p : images) {
        // Also skips a key repeated within the same request.
        if (m_Slots.count(p.key)) continue;
        if (p.width <= 0 || p.height <= 0) {
            m_Slots[p.key] = {};
            continue;
        }
        PixelRect cell;
        if (!Place(p.width + 2 * kPadding, p.height + 2 * kPadding, cell)) {
            overflow = true;
            break;
        }
        const PixelRect r{cell.x + kPadding, cell.y + kPadding, p.width, p.height};
        Blit(r, p.alpha.data(), p.width);
        m_Slots[p.key] = r;
        MarkDirty(r);
    }
    if (!overflow) return false;

    // Everything already placed (copied out of the texture) plus what is still waiting.
    std::vector<Pending> all;
    all.reserve(m_Slots.size() + images.size());
    // The copies must be taken before Repack, which wipes both pixels and slots.
    for (const auto& [key, r] : m_Slots) {
        Pending p{key, r.width, r.height, {}};
        p.alpha.resize(static_cast<size_t>(r.width) * r.height);
        for (int y = 0; y < r.height; ++y) {
            std::memcpy(&p.alpha[static_cast<size_t>(y) * r.width],
                        &m_Pixels[static_cast<size_t>(r.y + y) * m_Width + r.x], static_cast<size_t>(r.width));
        }
        all.push_back(std::move(p));
    }
    std::unordered_set<uint64_t> placed;
    for (const auto& [key, r] : m_Slots) placed.insert(key);
    for (auto& p : images) {
        if (!placed.count(p.key)) {
            placed.insert(p.key);
            all.push_back(p);
        }
    }

    // Grow rather than squeeze: repacking at the same size would overflow again soon and
    // every rebuild costs each text a new layout.
    int size = m_Width < m_MaxSize ? std::min(m_Width * 2, m_MaxSize) : m_MaxSize;
    // From 256 this tries 512, 1024 and so on up to the maximum. Each attempt starts from an empty
    // texture, so a failed one needs no cleanup.
    for (;;) {
        if (Repack(size, all, nullptr, false)) return true;
        if (size >= m_MaxSize) break;
        size = std::min(size * 2, m_MaxSize);
    }
    std::vector<uint64_t> survivors = keep;
    for (const auto& p : images) survivors.push_back(p.key);
    Repack(m_MaxSize, all, &survivors, true);
    return true;
}

void GlyphAtlas::Clear() {
    m_Width = m_Height = m_InitialSize;
    m_Pixels.assign(static_cast<size_t>(m_Width) * m_Height, 0);
    ResetPacker();
    m_Slots.clear();
    ++m_Generation;
    m_Dirty = {0, 0, m_Width, m_Height};
}

} // namespace engine
