// The index the resource and scene maps build after loading: one dictionary for asset paths and
// GUIDs together. A key met a second time is logged with the map's tag and its row is skipped,
// so one bad row never hides the rows after it; the first row with a key wins.
// The index holds key references (row number * 2, + 1 for the GUID) sorted by their key: four
// bytes a key where a dictionary of copied keys took a hundred, and a map copied with its rows
// keeps an index that is right for the copy.
#pragma once

#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace VumoCore::internal {

template <class Row>
std::string_view PathGuidKey(const std::vector<Row>& rows, std::uint32_t ref) {
    const Row& row = rows[ref >> 1];
    return (ref & 1) ? std::string_view(row.Guid) : std::string_view(row.AssetPath);
}

template <class Row>
std::vector<std::uint32_t> BuildPathGuidIndex(const std::vector<Row>& rows, const char* tag) {
    std::vector<std::uint32_t> index;
    index.reserve(rows.size() * 2);
    {
        std::unordered_map<std::string_view, int> seen; // only while building
        seen.reserve(rows.size() * 2);
        for (int j = 0; j < static_cast<int>(rows.size()); ++j) {
            const Row& row = rows[static_cast<size_t>(j)];
            const std::string* repeated = nullptr;
            if (!row.AssetPath.empty() && seen.count(row.AssetPath)) repeated = &row.AssetPath;
            else if (!row.Guid.empty() && seen.count(row.Guid)) repeated = &row.Guid;
            if (repeated) {
                const Row& first = rows[static_cast<size_t>(seen[*repeated])];
                engine::Debug::LogError(std::string(tag) + " A duplicated value for " + *repeated +
                                        " already exist! Existing row: " + first.AssetPath + " (" + first.Guid +
                                        "), row that will be skipped: " + row.AssetPath + " (" + row.Guid + ")");
                continue;
            }
            const auto ref = static_cast<std::uint32_t>(j) << 1;
            if (!row.AssetPath.empty() && seen.emplace(row.AssetPath, j).second) index.push_back(ref);
            if (!row.Guid.empty() && seen.emplace(row.Guid, j).second) index.push_back(ref | 1);
        }
    }
    std::sort(index.begin(), index.end(),
              [&](std::uint32_t a, std::uint32_t b) { return PathGuidKey(rows, a) < PathGuidKey(rows, b); });
    index.shrink_to_fit();
    return index;
}

// The row the key names; -1 when none.
template <class Row>
int FindPathGuid(const std::vector<Row>& rows, const std::vector<std::uint32_t>& index, std::string_view key) {
    auto it = std::lower_bound(index.begin(), index.end(), key,
                               [&](std::uint32_t ref, std::string_view k) { return PathGuidKey(rows, ref) < k; });
    if (it == index.end() || PathGuidKey(rows, *it) != key) return -1;
    return static_cast<int>(*it >> 1);
}

} // namespace VumoCore::internal
