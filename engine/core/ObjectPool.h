// Storage for the engine's many small, long-lived objects: game objects, components and routine
// states. Blocks of one size are carved from shared slabs in the order they are asked for, so
// objects made one after another lie one after another in memory, and a frame that walks them in
// that order (the update lists, the renderers) reads memory in order instead of hopping across
// the heap. A slab whose blocks are all free goes back to the system.
#pragma once

#include "engine/core/Export.h"

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace engine {

namespace detail {
// `bytes` from the pool (blocks over the pool's largest size come from the heap).
ENGINE_CORE_API void* PoolAllocate(std::size_t bytes);
// Gives back a block of PoolAllocate(bytes).
ENGINE_CORE_API void PoolFree(void* block, std::size_t bytes) noexcept;
} // namespace detail

// An allocator over the pool, for std::allocate_shared and containers.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if constexpr (alignof(T) > 16)
            return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
        else return static_cast<T*>(detail::PoolAllocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if constexpr (alignof(T) > 16) ::operator delete(p, n * sizeof(T), std::align_val_t(alignof(T)));
        else detail::PoolFree(p, n * sizeof(T));
    }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

// std::make_shared with the object and its count in one pooled block.
template <class T, class... Args>
std::shared_ptr<T> MakePooled(Args&&... args) {
    return std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<Args>(args)...);
}

// What the pool holds now, for tests and benchmarks.
struct ObjectPoolStats {
    std::size_t slabs = 0;      // slabs taken from the system
    std::size_t liveBlocks = 0; // blocks handed out and not yet given back
};
ENGINE_CORE_API ObjectPoolStats GetObjectPoolStats();

} // namespace engine
