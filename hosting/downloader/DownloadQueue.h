// DownloadQueue<T>: the downloader's queue, an ordered list with set semantics (an item is in it
// at most once; items compare by equality, download items by identity).
#pragma once

#include <algorithm>
#include <vector>

namespace VumoContentDownloader::Internal {

template <class T>
class DownloadQueue {
public:
    // At the front unless already queued.
    void AddFirst(const T& item) {
        if (!Contains(item)) m_Items.insert(m_Items.begin(), item);
    }
    // At the back unless already queued.
    void AddLast(const T& item) {
        if (!Contains(item)) m_Items.push_back(item);
    }
    // The default value when empty.
    T RemoveFirst() {
        if (m_Items.empty()) return T();
        T item = m_Items.front();
        m_Items.erase(m_Items.begin());
        return item;
    }
    T RemoveLast() {
        if (m_Items.empty()) return T();
        T item = m_Items.back();
        m_Items.pop_back();
        return item;
    }
    T GetFirst() const { return m_Items.empty() ? T() : m_Items.front(); }
    T GetLast() const { return m_Items.empty() ? T() : m_Items.back(); }
    void Remove(const T& item) { m_Items.erase(std::remove(m_Items.begin(), m_Items.end(), item), m_Items.end()); }
    void Clear() { m_Items.clear(); }
    std::vector<T> ToArray() const { return m_Items; }
    bool IsEmpty() const { return m_Items.empty(); }
    bool Contains(const T& item) const { return std::find(m_Items.begin(), m_Items.end(), item) != m_Items.end(); }

private:
    std::vector<T> m_Items;
};

} // namespace VumoContentDownloader::Internal
