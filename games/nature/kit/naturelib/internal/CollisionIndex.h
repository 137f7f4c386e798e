// The flat index of collision circles on the map: entries with a position, a radius and kind
// bits, kept in a uniform grid of buckets by their centre, queried by circle or swept circle and
// mask. Handles are generation-checked: a handle carries its slot and the serial of the placing,
// so a handle of a removed entry, or of an entry of a destroyed map, is refused.
#pragma once

#include "games/nature/kit/naturelib/NatureLib.h"

#include <cstdint>
#include <vector>

namespace naturelib {

class CollisionIndex {
public:
    CollisionIndex(float size, int buckets);

    NatureLibHandle Place(float x, float z, float r, int32_t mask);
    bool Move(NatureLibHandle handle, float x, float z, float r);
    bool Remove(NatureLibHandle handle);
    bool Alive(NatureLibHandle handle) const { return Find(handle) >= 0; }

    // Entries overlapping the circle whose bits share one with mask (mask -1: any), in bucket
    // order; stops after the first when `first` is set.
    void Query(float x, float z, float r, int32_t mask, bool first, std::vector<NatureLibHandle>& out) const;
    // Entries met by the circle of radius r swept from s to e, never `ignore`.
    int Sweep(float sx, float sz, float ex, float ez, float r, int32_t mask, NatureLibHandle ignore, bool first) const;

    int count() const { return m_Live; }

private:
    struct Entry {
        float x = 0, z = 0, r = 0;
        int32_t mask = 0;
        uint32_t serial = 0; // 0: free slot
        int bucket = -1;
    };
    int Find(NatureLibHandle handle) const;
    int BucketOf(float x, float z) const;
    void Unlink(int slot);
    void BucketRange(float lo, float hi, int& b0, int& b1) const;

    int m_Buckets;
    float m_BucketSize;
    float m_MaxRadius = 0;
    std::vector<Entry> m_Entries;
    std::vector<int> m_Free;
    std::vector<std::vector<int>> m_Grid;
    int m_Live = 0;
};

} // namespace naturelib
