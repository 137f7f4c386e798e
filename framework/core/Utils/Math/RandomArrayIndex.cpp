// RandomArrayIndex: shuffle, no-repeat reshuffle, repair and resize of the bag.
#include "framework/core/Utils/Math/RandomArrayIndex.h"

#include "framework/core/internal/Random.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>
#include <random>

namespace VumoUtils {

namespace {
using VumoCore::internal::Rng;
int RandomInt(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(Rng()); }
float Random01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Rng()); }
} // namespace

void to_json(nlohmann::json& j, const RandomArrayIndex::Json& r) {
    j = nlohmann::json{{"current", r.current}, {"indices", r.indices}};
}

void from_json(const nlohmann::json& j, RandomArrayIndex::Json& r) {
    r.current = j.value("current", 0);
    r.indices.clear();
    if (auto it = j.find("indices"); it != j.end() && it->is_array())
        for (const auto& v : *it)
            if (v.is_number_integer()) r.indices.push_back(v.get<int>());
}

RandomArrayIndex::RandomArrayIndex(int count) {
    Indices.resize(static_cast<size_t>(std::max(count, 0)));
    std::iota(Indices.begin(), Indices.end(), 0);
    CurrentIndex = 0;
    Shuffle();
}

int RandomArrayIndex::Current() const { return Indices.at(static_cast<size_t>(CurrentIndex)); }

int RandomArrayIndex::Advance() {
    const int value = Current();
    Increment();
    return value;
}

int RandomArrayIndex::Next() {
    Increment();
    return Current();
}

void RandomArrayIndex::Shuffle() {
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        const int j = RandomInt(0, n - 1);
        if (i != j) std::swap(Indices[static_cast<size_t>(i)], Indices[static_cast<size_t>(j)]);
    }
    DidShuffle.Invoke(*this);
}

void RandomArrayIndex::Increment() {
    const int previous = Current();
    if (++CurrentIndex < Count()) return;
    CurrentIndex = 0;
    Shuffle();
    if (Count() > 1 && Indices.front() == previous) std::swap(Indices.front(), Indices.back());
}

RandomArrayIndex::Json RandomArrayIndex::ToJson() const { return Json{CurrentIndex, Indices}; }

std::string RandomArrayIndex::ToJsonString(bool prettyPrint) const {
    return nlohmann::json(ToJson()).dump(prettyPrint ? 4 : -1);
}

RandomArrayIndex RandomArrayIndex::FromJson(const std::string& text) {
    return FromJson(nlohmann::json::parse(text).get<Json>());
}

RandomArrayIndex RandomArrayIndex::FromJson(const Json& record) {
    RandomArrayIndex bag(0);
    bag.Indices = record.indices;
    bag.CurrentIndex = record.current;
    bag.Validate();
    return bag;
}

void RandomArrayIndex::Validate() {
    const int n = Count();
    std::vector<bool> seen(static_cast<size_t>(n), false);
    for (int& v : Indices) {
        if (v < 0 || v >= n) continue;
        if (seen[static_cast<size_t>(v)]) v = -1;
        else seen[static_cast<size_t>(v)] = true;
    }
    int nextUnseen = 0;
    for (int& v : Indices) {
        if (v >= 0 && v < n) continue;
        while (nextUnseen < n && seen[static_cast<size_t>(nextUnseen)]) ++nextUnseen;
        v = nextUnseen;
        seen[static_cast<size_t>(nextUnseen)] = true;
    }
    if (n == 0) CurrentIndex = CurrentIndex >= 0 ? -1 : 0;
    else CurrentIndex = std::clamp(CurrentIndex, 0, n - 1);
}

void RandomArrayIndex::Resize(int newCount, ResizeExtrasMode extrasHandling) {
    const int size = std::max(newCount, 0);
    const int count = Count();
    if (size == count) return;
    if (size < count) {
        std::vector<int> kept;
        int position = CurrentIndex;
        for (int i = 0; i < count; ++i) {
            const int v = Indices[static_cast<size_t>(i)];
            if (i == CurrentIndex) {
                if (v < size) position = std::clamp(static_cast<int>(kept.size()), 0, std::max(size - 1, 0));
                else position = size > 0 ? static_cast<int>(kept.size()) % size : 0;
            }
            if (v < size) kept.push_back(v);
        }
        Indices = std::move(kept);
        CurrentIndex = position;
        return;
    }
    const float played = count == 0 ? 0.5f : (2.0f * CurrentIndex + 1.0f) / (2.0f * count);
    std::vector<int> list = Indices;
    for (int value = count; value < size; ++value) {
        const bool used = extrasHandling == ResizeExtrasMode::Used ||
                          (extrasHandling == ResizeExtrasMode::Random && Random01() <= played);
        if (used) {
            list.insert(list.begin(), value);
            ++CurrentIndex;
        } else {
            const int lo = CurrentIndex + 1, hi = static_cast<int>(list.size()) - 1;
            if (lo > hi) list.push_back(value);
            else list.insert(list.begin() + RandomInt(lo, hi), value);
        }
    }
    Indices = std::move(list);
}

} // namespace VumoUtils
