// ArrayUtil: comparisons and de-duplication of the arrays the layered mesh animation assets and
// their player keep. An empty array stands for "no array". Engine objects compare by identity,
// records by their fields (their operator==).
#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

namespace VumoMesh::Internal {

class ArrayUtil {
public:
    // Same length and equal elements at every index.
    template <class T>
    static bool Equal(const std::vector<T>& a, const std::vector<T>& b) {
        if (&a == &b) return true;
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!(a[i] == b[i])) return false;
        return true;
    }

    // The first occurrence of each element, in array order; the array itself when it holds no
    // repeats.
    template <class T>
    static std::vector<T> Unique(const std::vector<T>& array) {
        std::vector<T> out;
        out.reserve(array.size());
        for (const auto& e : array)
            if (std::find(out.begin(), out.end(), e) == out.end()) out.push_back(e);
        return out.size() < array.size() ? out : array;
    }

    // As Unique, with none entries (null or destroyed objects) left out first.
    template <class T>
    static std::vector<engine::Ref<T>> UniqueAndNotNull(const std::vector<engine::Ref<T>>& array) {
        std::vector<engine::Ref<T>> out;
        out.reserve(array.size());
        for (const auto& e : array)
            if (e && std::find(out.begin(), out.end(), e) == out.end()) out.push_back(e);
        return out.size() < array.size() ? out : array;
    }
};

} // namespace VumoMesh::Internal
