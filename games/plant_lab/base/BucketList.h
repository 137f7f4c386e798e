// BucketList<T>: a list kept in buckets without ever being sorted. Elements holds every element of
// bucket 0, then every element of bucket 1, and so on; inside a bucket, elements keep the order they
// were added in. An element may appear more than once. Elements are handles (shared or engine
// references): they are compared, and named in the text form, by the object they point to.
#pragma once

#include "engine/core/Type.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <typeinfo>
#include <vector>

namespace Gruvio {

template <class T>
class BucketList {
public:
    // The number of buckets is fixed here.
    explicit BucketList(int bucketCount = 0) : _bucketCount(static_cast<size_t>(std::max(0, bucketCount)), 0) {}

    int BucketCount() const { return static_cast<int>(_bucketCount.size()); }
    int CountOf(int bucket) const { return _bucketCount[static_cast<size_t>(bucket)]; }
    bool Empty() const { return Elements.empty(); }

    // Inserts at the end of its bucket. The caller passes a bucket in [0, BucketCount()).
    void Add(const T& element, int bucket) {
        const auto b = static_cast<size_t>(bucket);
        const int end =
            std::accumulate(_bucketCount.begin(), _bucketCount.begin() + static_cast<std::ptrdiff_t>(b) + 1, 0);
        Elements.insert(Elements.begin() + end, element);
        ++_bucketCount[b];
    }
    // Removes the first occurrence of the element, wherever it lies, and counts it off `bucket`;
    // an element that is not there changes nothing.
    void Remove(const T& element, int bucket) {
        auto it = std::find_if(Elements.begin(), Elements.end(), [&](const T& e) { return e.get() == element.get(); });
        if (it == Elements.end()) return;
        Elements.erase(it);
        --_bucketCount[static_cast<size_t>(bucket)];
    }
    void Clear() {
        std::fill(_bucketCount.begin(), _bucketCount.end(), 0);
        Elements.clear();
    }

    // Empty text for an empty list; otherwise, per bucket with elements: "\n", the bucket, ":",
    // then each element's type name followed by ", ".
    std::string ToString() const {
        std::string out;
        if (Elements.empty()) return out;
        size_t at = 0;
        for (size_t b = 0; b < _bucketCount.size(); ++b) {
            const auto n = static_cast<size_t>(_bucketCount[b]);
            if (n == 0) continue;
            out += "\n" + std::to_string(b) + ":";
            for (size_t i = at; i < at + n && i < Elements.size(); ++i) {
                const auto* p = Elements[i].get();
                out += (p ? engine::Type::DottedName(typeid(*p)) : std::string("null")) + ", ";
            }
            at += n;
        }
        return out;
    }

    std::vector<T> Elements;

private:
    std::vector<int> _bucketCount;
};

} // namespace Gruvio
