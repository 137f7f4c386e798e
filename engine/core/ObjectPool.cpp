// ObjectPool: slabs of one block size each, aligned to their own size so that a block finds its
// slab by masking its address. A size class hands out blocks from the first slab with room:
// given-back blocks first, then the slab's untouched tail in address order. Built with the
// address sanitizer, every block comes from the heap instead, so that a use after free is caught.
#include "engine/core/ObjectPool.h"

#include <cstdint>
#include <mutex>
#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define PIPKIN_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PIPKIN_POOL_OFF 1
#endif
#endif

namespace engine {

namespace {

[[maybe_unused]] constexpr std::size_t kSlabBytes = 128 * 1024;
constexpr std::size_t kGrain = 16;
constexpr std::size_t kMaxBlock = 2048;
constexpr std::size_t kClasses = kMaxBlock / kGrain;
constexpr std::size_t kHeaderBytes = 64;

struct FreeBlock {
    FreeBlock* next;
};

struct Slab {
    Slab* prev = nullptr;
    Slab* next = nullptr;
    FreeBlock* free = nullptr;
    char* tail = nullptr; // the first block never handed out
    char* end = nullptr;
    std::size_t live = 0;
    bool hasRoom = false; // on its class's list of slabs with room
};
static_assert(sizeof(Slab) <= kHeaderBytes);

struct SizeClass {
    Slab* withRoom = nullptr; // a list through Slab::prev and next
};

struct Pool {
    std::mutex mutex;
    SizeClass classes[kClasses];
    ObjectPoolStats stats;
};

Pool& ThePool() {
    // Never destroyed: blocks may be given back while statics are torn down.
    static Pool* pool = new Pool();
    return *pool;
}

#ifndef PIPKIN_POOL_OFF
std::size_t ClassOf(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }

void Link(SizeClass& sc, Slab* s) {
    s->prev = nullptr;
    s->next = sc.withRoom;
    if (sc.withRoom) sc.withRoom->prev = s;
    sc.withRoom = s;
    s->hasRoom = true;
}

void Unlink(SizeClass& sc, Slab* s) {
    if (s->prev) s->prev->next = s->next;
    else sc.withRoom = s->next;
    if (s->next) s->next->prev = s->prev;
    s->prev = s->next = nullptr;
    s->hasRoom = false;
}

// A slab from the system, aligned to its size: twice the size is mapped and the rest unmapped.
Slab* NewSlab(std::size_t blockBytes) {
    void* raw = mmap(nullptr, 2 * kSlabBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto base = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (base + kSlabBytes - 1) & ~(kSlabBytes - 1);
    if (aligned > base) munmap(raw, aligned - base);
    if (const std::uintptr_t after = base + 2 * kSlabBytes - (aligned + kSlabBytes); after > 0)
        munmap(reinterpret_cast<void*>(aligned + kSlabBytes), after);
    auto* s = new (reinterpret_cast<void*>(aligned)) Slab();
    s->tail = reinterpret_cast<char*>(aligned) + kHeaderBytes;
    s->end = s->tail + (kSlabBytes - kHeaderBytes) / blockBytes * blockBytes;
    return s;
}

bool Full(const Slab* s, std::size_t blockBytes) { return !s->free && s->tail + blockBytes > s->end; }

#endif

} // namespace

namespace detail {

void* PoolAllocate(std::size_t bytes) {
#ifdef PIPKIN_POOL_OFF
    return ::operator new(bytes);
#else
    if (bytes == 0 || bytes > kMaxBlock) return ::operator new(bytes);
    const std::size_t cls = ClassOf(bytes), blockBytes = (cls + 1) * kGrain;
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    SizeClass& sc = pool.classes[cls];
    Slab* s = sc.withRoom;
    if (!s) {
        s = NewSlab(blockBytes);
        if (!s) throw std::bad_alloc();
        ++pool.stats.slabs;
        Link(sc, s);
    }
    void* block;
    if (s->free) {
        block = s->free;
        s->free = s->free->next;
    } else {
        block = s->tail;
        s->tail += blockBytes;
    }
    ++s->live;
    ++pool.stats.liveBlocks;
    if (Full(s, blockBytes)) Unlink(sc, s);
    return block;
#endif
}

void PoolFree(void* block, std::size_t bytes) noexcept {
    if (!block) return;
#ifdef PIPKIN_POOL_OFF
    ::operator delete(block);
#else
    if (bytes == 0 || bytes > kMaxBlock) {
        ::operator delete(block);
        return;
    }
    const std::size_t cls = ClassOf(bytes);
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    SizeClass& sc = pool.classes[cls];
    auto* s = reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(block) & ~(kSlabBytes - 1));
    auto* f = static_cast<FreeBlock*>(block);
    f->next = s->free;
    s->free = f;
    --s->live;
    --pool.stats.liveBlocks;
    if (!s->hasRoom) Link(sc, s);
    // An empty slab goes back unless it is the class's last with room (objects made and
    // destroyed every frame would otherwise map and unmap one each time).
    if (s->live == 0 && (s->prev || s->next)) {
        Unlink(sc, s);
        s->~Slab();
        munmap(s, kSlabBytes);
        --pool.stats.slabs;
    } else if (s->live == 0) {
        // The slab kept is carved afresh, in address order, rather than from its given-back list.
        s->free = nullptr;
        s->tail = reinterpret_cast<char*>(s) + kHeaderBytes;
    }
#endif
}

} // namespace detail

ObjectPoolStats GetObjectPoolStats() {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    return pool.stats;
}

} // namespace engine

#undef PIPKIN_POOL_OFF // (the sources compiled after this one in a unit do not see it)
