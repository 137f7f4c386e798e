#include "engine/io/CodePages.h"

#if defined(__linux__)
#include <cstdio>
#include <cstring>
#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine {

#if defined(__linux__)

namespace {

// A debugger's breakpoints are written into the code pages, which turns them into private
// copies: dropping those would take the breakpoints out from under it.
bool BeingTraced() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return true; // not knowing, keep everything
    char line[256];
    bool traced = false;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "TracerPid:", 10) == 0) {
            int pid = 0;
            traced = std::sscanf(line + 10, "%d", &pid) != 1 || pid != 0;
            break;
        }
    }
    std::fclose(f);
    return traced;
}

// Text relocations: the loader patched this object's code in place, so its pages hold writes.
bool RelocatesText(const dl_phdr_info& info) {
    for (int i = 0; i < info.dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info.dlpi_phdr[i];
        if (ph.p_type != PT_DYNAMIC) continue;
        const auto* dyn = reinterpret_cast<const ElfW(Dyn)*>(info.dlpi_addr + ph.p_vaddr);
        for (; dyn->d_tag != DT_NULL; ++dyn) {
            if (dyn->d_tag == DT_TEXTREL) return true;
            if (dyn->d_tag == DT_FLAGS && (dyn->d_un.d_val & DF_TEXTREL)) return true;
        }
    }
    return false;
}

struct Walk {
    size_t minBytes;
    uintptr_t page;
    CodePageRelease result;
};

int ReleaseObject(dl_phdr_info* info, size_t, void* data) {
    auto& walk = *static_cast<Walk*>(data);
    // The kernel's own page of helpers is no file's mapping.
    if (info->dlpi_name && std::strncmp(info->dlpi_name, "linux-vdso", 10) == 0) return 0;
    if (RelocatesText(*info)) return 0;
    bool released = false;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_X) || (ph.p_flags & PF_W)) continue;
        if (ph.p_memsz < walk.minBytes) continue;
        // Whole pages inside the segment only: a page shared with a neighbouring segment may
        // hold data.
        const uintptr_t begin = info->dlpi_addr + ph.p_vaddr;
        const uintptr_t first = (begin + walk.page - 1) & ~(walk.page - 1);
        const uintptr_t last = (begin + ph.p_memsz) & ~(walk.page - 1);
        if (last <= first) continue;
        if (madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) == 0) {
            walk.result.bytes += last - first;
            released = true;
        }
    }
    if (released) ++walk.result.objects;
    return 0;
}

} // namespace

CodePageRelease ReleaseCodePages(size_t minBytes) {
    Walk walk{minBytes, static_cast<uintptr_t>(sysconf(_SC_PAGESIZE)), {}};
    if (walk.page == 0 || (walk.page & (walk.page - 1)) != 0 || BeingTraced()) {
        walk.result.skipped = true;
        return walk.result;
    }
    dl_iterate_phdr(ReleaseObject, &walk);
    return walk.result;
}

#else

CodePageRelease ReleaseCodePages(size_t) {
    CodePageRelease none;
    none.skipped = true;
    return none;
}

#endif

} // namespace engine
