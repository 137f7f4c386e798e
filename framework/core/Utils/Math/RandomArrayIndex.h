// RandomArrayIndex: a shuffle bag over the indices 0 .. count-1. Every index comes once per
// cycle in random order; after the last one the bag reshuffles so that the index just handed
// out does not come again at once. It can grow or shrink while keeping its place, and it
// round-trips through JSON {"current", "indices"}, repairing a damaged record on the way in.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Delegate.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace VumoUtils {

class FRAMEWORK_CORE_API RandomArrayIndex {
public:
    enum class ResizeExtrasMode { Used = 1, Unused = 2, Random = 3 };

    struct Json {
        int current = 0;
        std::vector<int> indices;
    };

    engine::Event<RandomArrayIndex&> DidShuffle;
    int CurrentIndex = 0;     // position in Indices of the index now current
    std::vector<int> Indices; // this cycle's order

    explicit RandomArrayIndex(int count);

    // The index now current. Throws std::out_of_range on an empty bag.
    int Current() const;
    explicit operator int() const { return Current(); }
    // Current, then move on: the usual way to take the next pick.
    int Advance();
    // Move on, then Current.
    int Next();
    int Count() const { return static_cast<int>(Indices.size()); }

    void Shuffle();
    Json ToJson() const;
    std::string ToJsonString(bool prettyPrint) const;
    // Throws nlohmann::json::exception for text that is not JSON.
    static RandomArrayIndex FromJson(const std::string& text);
    static RandomArrayIndex FromJson(const Json& record);
    // Repairs duplicates and out-of-range entries and clamps the position.
    void Validate();
    void Resize(int newCount, ResizeExtrasMode extrasHandling);

private:
    void Increment();
};

void to_json(nlohmann::json& j, const RandomArrayIndex::Json& r);
void from_json(const nlohmann::json& j, RandomArrayIndex::Json& r);

} // namespace VumoUtils
