// The collision circles' grid (CollisionIndex.h). A query looks at the buckets its circle, grown
// by the largest radius ever placed, covers; entries off the map sit in the border buckets.
#include "games/nature/kit/naturelib/internal/CollisionIndex.h"

#include <algorithm>
#include <cmath>

namespace naturelib {

namespace {
// One counter for the process: no two placings, on any map, share a serial.
uint32_t g_NextSerial = 0;

uint32_t NextSerial() {
    // Zero is skipped when the counter wraps, since a serial of 0 marks a free slot and Find
    // refuses it.
    if (++g_NextSerial == 0) ++g_NextSerial;
    return g_NextSerial;
}

// floor(f) as an index in [0, hi], for any f (a huge or NaN value cannot be cast as it is).
int BucketIndex(float f, int hi) {
    // The negated test also catches NaN, which fails every comparison.
    if (!(f >= 0)) return 0;
    if (f >= static_cast<float>(hi)) return hi;
    return static_cast<int>(f);
}

// Squared distance from p to the segment s-e. The projection t is clamped to the ends: p (5, 3)
// against (0, 0)-(4, 0) gives t = 1.25, cut to 1, and so 1 + 9 = 10. A segment of no length keeps
// t at 0 and measures to s.
float SegmentDistance2(float px, float pz, float sx, float sz, float ex, float ez) {
    const float dx = ex - sx, dz = ez - sz;
    const float len2 = dx * dx + dz * dz;
    float t = len2 > 0 ? ((px - sx) * dx + (pz - sz) * dz) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    const float qx = sx + dx * t - px, qz = sz + dz * t - pz;
    return qx * qx + qz * qz;
}
} // namespace

CollisionIndex::CollisionIndex(float size, int buckets)
    : m_Buckets(std::max(buckets, 1)), m_BucketSize(size / static_cast<float>(std::max(buckets, 1))) {
    m_Grid.resize(static_cast<size_t>(m_Buckets) * m_Buckets);
}

int CollisionIndex::BucketOf(float x, float z) const {
    const int i = BucketIndex(x / m_BucketSize, m_Buckets - 1);
    const int j = BucketIndex(z / m_BucketSize, m_Buckets - 1);
    // Row by row: with buckets 10 wide and 10 a side, (25, 130) gives i = 2, j = 9 and bucket 92.
    return j * m_Buckets + i;
}

// Both ends are clamped as in BucketOf, so a range wholly off the map still reaches the border
// bucket holding the entries out there.
void CollisionIndex::BucketRange(float lo, float hi, int& b0, int& b1) const {
    b0 = BucketIndex(lo / m_BucketSize, m_Buckets - 1);
    b1 = BucketIndex(hi / m_BucketSize, m_Buckets - 1);
}

NatureLibHandle CollisionIndex::Place(float x, float z, float r, int32_t mask) {
    int slot;
    if (!m_Free.empty()) {
        slot = m_Free.back();
        m_Free.pop_back();
    } else {
        slot = static_cast<int>(m_Entries.size());
        m_Entries.emplace_back();
    }
    Entry& e = m_Entries[static_cast<size_t>(slot)];
    // The fresh serial is what makes older handles to a reused slot fail in Find.
    e = Entry{x, z, r, mask, NextSerial(), BucketOf(x, z)};
    m_Grid[static_cast<size_t>(e.bucket)].push_back(slot);
    // This only grows; Move and Remove never lower it. Too large a value just widens a search,
    // while too small a one would miss entries.
    m_MaxRadius = std::max(m_MaxRadius, r);
    ++m_Live;
    // The low half holds slot + 1, so no handle is 0: slot 0 with serial 7 gives 0x700000001.
    return (static_cast<uint64_t>(e.serial) << 32) | static_cast<uint64_t>(slot + 1);
}

int CollisionIndex::Find(NatureLibHandle handle) const {
    const uint64_t low = handle & 0xFFFFFFFFu;
    const auto serial = static_cast<uint32_t>(handle >> 32);
    if (low == 0 || low > m_Entries.size() || serial == 0) return -1;
    const int slot = static_cast<int>(low - 1);
    return m_Entries[static_cast<size_t>(slot)].serial == serial ? slot : -1;
}

// The slot must still be listed in the bucket its entry names, so callers unlink before changing
// or clearing the entry.
void CollisionIndex::Unlink(int slot) {
    auto& bucket = m_Grid[static_cast<size_t>(m_Entries[static_cast<size_t>(slot)].bucket)];
    bucket.erase(std::find(bucket.begin(), bucket.end(), slot));
}

bool CollisionIndex::Move(NatureLibHandle handle, float x, float z, float r) {
    const int slot = Find(handle);
    if (slot < 0) return false;
    Entry& e = m_Entries[static_cast<size_t>(slot)];
    const int bucket = BucketOf(x, z);
    if (bucket != e.bucket) {
        Unlink(slot);
        e.bucket = bucket;
        m_Grid[static_cast<size_t>(bucket)].push_back(slot);
    }
    e.x = x, e.z = z, e.r = r;
    m_MaxRadius = std::max(m_MaxRadius, r);
    return true;
}

bool CollisionIndex::Remove(NatureLibHandle handle) {
    const int slot = Find(handle);
    if (slot < 0) return false;
    Unlink(slot);
    // Clearing sets the serial to 0, which kills the handle. The slot itself stays, as other
    // handles and buckets refer to entries by index.
    m_Entries[static_cast<size_t>(slot)] = Entry{};
    m_Free.push_back(slot);
    --m_Live;
    return true;
}

void CollisionIndex::Query(float x, float z, float r, int32_t mask, bool first,
                           std::vector<NatureLibHandle>& out) const {
    out.clear();
    // An entry is listed only under its centre. With buckets 10 wide and a largest radius of 4, a
    // query at x = 12 with r = 1 spans 7 to 17, and so finds a circle centred at 8 in the bucket
    // before.
    const float reach = r + m_MaxRadius;
    int i0, i1, j0, j1;
    BucketRange(x - reach, x + reach, i0, i1);
    BucketRange(z - reach, z + reach, j0, j1);
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i) {
            for (int slot : m_Grid[static_cast<size_t>(j * m_Buckets + i)]) {
                const Entry& e = m_Entries[static_cast<size_t>(slot)];
                if ((e.mask & mask) == 0) continue;
                const float dx = e.x - x, dz = e.z - z, rr = e.r + r;
                // Circles that merely touch do not overlap.
                if (dx * dx + dz * dz >= rr * rr) continue;
                out.push_back((static_cast<uint64_t>(e.serial) << 32) | static_cast<uint64_t>(slot + 1));
                if (first) return;
            }
        }
    }
}

int CollisionIndex::Sweep(float sx, float sz, float ex, float ez, float r, int32_t mask, NatureLibHandle ignore,
                          bool first) const {
    // A stale handle gives -1, which equals no slot, so nothing is skipped.
    const int ignored = Find(ignore);
    const float reach = r + m_MaxRadius;
    int i0, i1, j0, j1;
    BucketRange(std::min(sx, ex) - reach, std::max(sx, ex) + reach, i0, i1);
    BucketRange(std::min(sz, ez) - reach, std::max(sz, ez) + reach, j0, j1);
    int hits = 0;
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i) {
            for (int slot : m_Grid[static_cast<size_t>(j * m_Buckets + i)]) {
                if (slot == ignored) continue;
                const Entry& e = m_Entries[static_cast<size_t>(slot)];
                if ((e.mask & mask) == 0) continue;
                const float rr = e.r + r;
                // Sweeping a circle past an entry is the same as testing the entry's centre
                // against the path with both radii added.
                if (SegmentDistance2(e.x, e.z, sx, sz, ex, ez) >= rr * rr) continue;
                ++hits;
                if (first) return hits;
            }
        }
    }
    return hits;
}

} // namespace naturelib
