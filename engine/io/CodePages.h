// The pages of loaded code the process holds in its page tables. Loading a large library (the
// software GL driver brings a whole compiler) runs its static initializers, which touch pages all
// over its code, and the kernel maps each touched page together with its neighbours: tens of
// megabytes the process keeps resident though it never runs most of them again.
//
// ReleaseCodePages gives those pages back: it drops the mappings of the read-only, executable
// segments of every loaded object, so that only the code that runs afterwards is faulted back in,
// from the page cache, where the file's pages stay. Nothing written is dropped: segments that are
// writable, and the code of objects whose text the loader relocates in place, are left alone, and
// so is every object while a debugger is attached (its breakpoints live in those pages).
#pragma once

#include "engine/io/Export.h"

#include <cstddef>

namespace engine {

struct CodePageRelease {
    int objects = 0;      // objects whose code was released
    size_t bytes = 0;     // the extent of the segments released (not all of it was resident)
    bool skipped = false; // nothing released: not supported here, or a debugger is attached
};

// Releases the code segments of at least `minBytes` each (0: every code segment).
ENGINE_IO_API CodePageRelease ReleaseCodePages(size_t minBytes = 0);

} // namespace engine
