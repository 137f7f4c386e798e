// Membership helpers for the handlers' small lists of shared records.
#pragma once

#include <algorithm>
#include <vector>

namespace VumoTouch::internal {

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T>
void Erase(std::vector<T>& list, const T& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

} // namespace VumoTouch::internal
