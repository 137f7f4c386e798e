// The index the resource and scene maps build after loading: one dictionary for asset paths and
// GUIDs together. A key met a second time is logged with the map's tag and its row is skipped,
// so one bad row never hides the rows after it; the first row with a key wins.
// The index holds key references (row number * 2, + 1 for the GUID) sorted by their key: four
// bytes a key where a dictionary of copied keys took a hundred, and a map copied with its rows
// keeps an index that is right for the copy. KeyOf(ref) answers a reference's key as text.
#pragma once

#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace VumoCore::internal {

template <class KeyOf>
std::vector<std::uint32_t> BuildPathGuidIndex(std::size_t rows, KeyOf keyOf, const char* tag) {
    auto pathOf = [&](std::size_t j) -> std::string_view { return keyOf(static_cast<std::uint32_t>(j) << 1); };
    auto guidOf = [&](std::size_t j) -> std::string_view { return keyOf(static_cast<std::uint32_t>(j) << 1 | 1); };
    std::vector<std::uint32_t> index;
    index.reserve(rows * 2);
    {
        std::unordered_map<std::string_view, std::size_t> seen; // only while building
        seen.reserve(rows * 2);
        for (std::size_t j = 0; j < rows; ++j) {
            const std::string_view path = pathOf(j), guid = guidOf(j);
            std::string_view repeated;
            if (!path.empty() && seen.count(path)) repeated = path;
            else if (!guid.empty() && seen.count(guid)) repeated = guid;
            if (!repeated.empty()) {
                const std::size_t first = seen[repeated];
                engine::Debug::LogError(
                    std::string(tag) + " A duplicated value for " + std::string(repeated) +
                    " already exist! Existing row: " + std::string(pathOf(first)) + " (" + std::string(guidOf(first)) +
                    "), row that will be skipped: " + std::string(path) + " (" + std::string(guid) + ")");
                continue;
            }
            const auto ref = static_cast<std::uint32_t>(j) << 1;
            if (!path.empty() && seen.emplace(path, j).second) index.push_back(ref);
            if (!guid.empty() && seen.emplace(guid, j).second) index.push_back(ref | 1);
        }
    }
    std::sort(index.begin(), index.end(), [&](std::uint32_t a, std::uint32_t b) { return keyOf(a) < keyOf(b); });
    index.shrink_to_fit();
    return index;
}

// The row the key names; -1 when none.
template <class KeyOf>
int FindPathGuid(const std::vector<std::uint32_t>& index, std::string_view key, KeyOf keyOf) {
    auto it = std::lower_bound(index.begin(), index.end(), key,
                               [&](std::uint32_t ref, std::string_view k) { return keyOf(ref) < k; });
    if (it == index.end() || keyOf(*it) != key) return -1;
    return static_cast<int>(*it >> 1);
}

// KeyOf for rows with AssetPath and Guid members.
template <class Row>
auto RowKeys(const std::vector<Row>& rows) {
    return [&rows](std::uint32_t ref) -> std::string_view {
        const Row& row = rows[ref >> 1];
        return (ref & 1) ? std::string_view(row.Guid) : std::string_view(row.AssetPath);
    };
}

} // namespace VumoCore::internal
