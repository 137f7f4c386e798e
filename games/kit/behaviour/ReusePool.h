// ReusePool<T>: a pool of recyclable objects (Reusable.h) handed out retained. An object whose count
// has fallen to 0 is not taken back at once but lazily: each acquisition first reclaims up to three
// such objects, so handing one out never walks and resets the whole pool. A retain taken for the
// current frame only (GetTemporaryReusable) is released by the first acquisition in a later frame.
// The pool never destroys its objects; they live as long as the pool. Main thread only.
//
// CircularReusePool<T>: a fixed ring of objects handed out in turn, neither retained nor prepared.
#pragma once

#include "games/kit/behaviour/Reusable.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace GamesKit {

// Lets pools of different object types share one table.
class IReusePool {
public:
    virtual ~IReusePool() = default;
};

// Makes a new pooled object (a copy of a scene template, say).
template <class T>
using InitReusableDelegate = std::function<std::shared_ptr<T>()>;

// A retain count with the pool it belongs to (kept for the record types that carry one).
struct RetainCount {
    int count = 0;
    IReusePool* pool = nullptr;
};

template <class T>
class ReusePool : public IReusePool {
    static_assert(std::is_base_of_v<IReusable, T>, "pooled objects are recyclable");

public:
    // Makes startPoolSize objects at once. maxPoolSize is kept and reported only: a pool grows as
    // far as its users need.
    ReusePool(int startPoolSize, int maxPoolSize, InitReusableDelegate<T> initReusableDelegate = {})
        : _maxPoolSize(maxPoolSize), _initReusableDelegate(std::move(initReusableDelegate)) {
        const size_t n = static_cast<size_t>(std::max(0, startPoolSize));
        _unusedPool.reserve(n);
        _usedList.reserve(n);
        _temporaryRetains.reserve(n);
        for (size_t i = 0; i < n; ++i) _unusedPool.push_back(CreateNew());
    }

    // An object retained once for the caller, who unretains it when done.
    std::shared_ptr<T> GetRetainedReusable() {
        std::shared_ptr<T> item = AcquireReusable();
        if (item) item->Retain();
        return item;
    }
    // An object retained for the rest of this frame only: the pool releases it itself.
    std::shared_ptr<T> GetTemporaryReusable() {
        std::shared_ptr<T> item = AcquireReusable();
        if (!item) return item;
        item->Retain();
        _temporaryRetains.push_back(item);
        return item;
    }
    // Takes an object back whatever its count. One that is not out (never handed out, or taken
    // back already) is left alone, so that it can never be handed out twice.
    void ForceRecycle(const std::shared_ptr<T>& item) {
        if (std::find(_usedList.begin(), _usedList.end(), item) == _usedList.end()) return;
        Recycle(item);
    }
    // Takes back up to `count` handed-out objects that nobody retains, front of the list first.
    void AttemptRecycle(int count) {
        int recycled = 0;
        for (size_t i = 0; i < _usedList.size() && recycled < count;) {
            if (_usedList[i]->GetRetainCount() == 0) {
                Recycle(_usedList[i]); // the object that followed moves into slot i
                ++recycled;
            } else {
                ++i;
            }
        }
    }

    std::string ToString() const {
        return "max: " + std::to_string(_maxPoolSize) + " currentSize " + std::to_string(_poolSize) +
               " unused: " + std::to_string(_unusedPool.size()) +
               " used: " + std::to_string(_poolSize - static_cast<int>(_unusedPool.size()));
    }
    // How many objects the pool has ever made, and how many it holds ready or out.
    int PoolSize() const { return _poolSize; }
    int UnusedCount() const { return static_cast<int>(_unusedPool.size()); }
    int UsedCount() const { return static_cast<int>(_usedList.size()); }

private:
    std::shared_ptr<T> AcquireReusable() {
        UnretainFrameRetained();
        AttemptRecycle(3);
        std::shared_ptr<T> item;
        if (_unusedPool.empty()) {
            item = CreateNew();
        } else {
            item = std::move(_unusedPool.back());
            _unusedPool.pop_back();
        }
        // A creation callable that made nothing gives nothing; nothing is listed for it.
        if (item) _usedList.push_back(item);
        return item;
    }
    std::shared_ptr<T> CreateNew() {
        ++_poolSize;
        if (_initReusableDelegate) return _initReusableDelegate();
        if constexpr (std::is_default_constructible_v<T>) return std::make_shared<T>();
        else return nullptr;
    }
    void UnretainFrameRetained() {
        const long long frame = static_cast<long long>(engine::Time::frameCount64());
        if (_temporaryRetainFrame == frame) return;
        for (auto& item : _temporaryRetains) item->Unretain();
        _temporaryRetains.clear();
        _temporaryRetainFrame = frame;
    }
    void Recycle(std::shared_ptr<T> item) {
        item->PrepareForRecycle();
        auto it = std::find(_usedList.begin(), _usedList.end(), item);
        if (it != _usedList.end()) _usedList.erase(it);
        _unusedPool.push_back(std::move(item));
    }

    std::vector<std::shared_ptr<T>> _unusedPool; // a stack: the back is its top
    std::vector<std::shared_ptr<T>> _usedList;
    std::vector<std::shared_ptr<T>> _temporaryRetains;
    long long _temporaryRetainFrame = 0;
    int _poolSize = 0;
    int _maxPoolSize = 0;
    InitReusableDelegate<T> _initReusableDelegate;
};

template <class T>
class CircularReusePool {
public:
    // `size` objects, each from the callable when one is given, otherwise made new.
    CircularReusePool(int size, InitReusableDelegate<T> initReusableDelegate = {}) {
        pool.reserve(static_cast<size_t>(std::max(0, size)));
        for (int i = 0; i < size; ++i) {
            if (initReusableDelegate) pool.push_back(initReusableDelegate());
            else if constexpr (std::is_default_constructible_v<T>) pool.push_back(std::make_shared<T>());
            else pool.push_back(nullptr);
        }
    }
    // The next object of the ring (none from an empty ring).
    std::shared_ptr<T> Get() {
        if (pool.empty()) return nullptr;
        std::shared_ptr<T> item = pool[static_cast<size_t>(currentIndex)];
        currentIndex = (currentIndex + 1) % static_cast<int>(pool.size());
        return item;
    }

    std::vector<std::shared_ptr<T>> pool;
    int currentIndex = 0;
};

} // namespace GamesKit
