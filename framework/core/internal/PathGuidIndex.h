// The index the resource and scene maps build after loading: one dictionary for asset paths and
// GUIDs together. A key met a second time is logged with the map's tag and its row is skipped,
// so one bad row never hides the rows after it; the first row with a key wins.
#pragma once

#include "engine/core/Debug.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace VumoCore::internal {

template <class Row>
std::unordered_map<std::string, int> BuildPathGuidIndex(const std::vector<Row>& rows, const char* tag) {
    std::unordered_map<std::string, int> index;
    index.reserve(rows.size() * 2);
    for (int j = 0; j < static_cast<int>(rows.size()); ++j) {
        const Row& row = rows[static_cast<size_t>(j)];
        const std::string* repeated = nullptr;
        if (!row.AssetPath.empty() && index.count(row.AssetPath)) repeated = &row.AssetPath;
        else if (!row.Guid.empty() && index.count(row.Guid)) repeated = &row.Guid;
        if (repeated) {
            const Row& first = rows[static_cast<size_t>(index[*repeated])];
            engine::Debug::LogError(std::string(tag) + " A duplicated value for " + *repeated +
                                    " already exist! Existing row: " + first.AssetPath + " (" + first.Guid +
                                    "), row that will be skipped: " + row.AssetPath + " (" + row.Guid + ")");
            continue;
        }
        if (!row.AssetPath.empty()) index.emplace(row.AssetPath, j);
        if (!row.Guid.empty()) index.emplace(row.Guid, j);
    }
    return index;
}

} // namespace VumoCore::internal
