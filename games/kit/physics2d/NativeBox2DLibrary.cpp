/*
 * Entry drives everything: with no handle yet it asks Folder for a path, has OpenFrom load the
 * library, then resolves the name with dlsym. An earlier successful OpenFrom call fixes the
 * handle, so later lookups skip Folder. Failures go through one set of reported messages shared by
 * the process.
 */
#include "games/kit/physics2d/NativeBox2DLibrary.h"

#include "engine/core/Debug.h"

#include <dlfcn.h>

#include <set>
#include <system_error>

namespace GamesKit {

namespace fs = std::filesystem;

namespace {

std::set<std::string>& ReportedNativeFaults() {
    static std::set<std::string> reported;
    return reported;
}

void ReportNativeFaultOnce(const std::string& text) {
    // The whole text is the key: a repeated open failure logs once, but one with a different
    // loader reason logs again.
    if (ReportedNativeFaults().insert(text).second) engine::Debug::LogError(text);
}

} // namespace

fs::path NativeBox2DLibrary::Folder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path beside = exe.parent_path() / "lib";
        if (fs::is_regular_file(beside / kFileName, ec)) return beside;
    }
#ifdef PIPKIN_APP_LIBRARY_DIR
    return PIPKIN_APP_LIBRARY_DIR;
#else
    return ec ? fs::path() : exe.parent_path() / "lib";
#endif
}

NativeBox2DLibrary& NativeBox2DLibrary::Instance() {
    static NativeBox2DLibrary library;
    return library;
}

bool NativeBox2DLibrary::OpenFrom(const fs::path& folder) {
    if (handle_) return true;
    if (folder.empty() || !folder.is_absolute()) {
        ReportNativeFaultOnce("NativeBox2D: no absolute library folder");
        return false;
    }
    // An absolute path: the dynamic loader takes it as it stands and searches nowhere else.
    const fs::path file = folder / kFileName;
    // RTLD_NOW makes unresolved symbols fail here rather than at a later call, and RTLD_LOCAL
    // keeps the library's symbols from resolving references in libraries loaded afterwards.
    handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        // dlerror clears its message when read, so it is called once and kept.
        const char* why = dlerror();
        ReportNativeFaultOnce(std::string("NativeBox2D: cannot open the library: ") + (why ? why : "unknown"));
    }
    return handle_ != nullptr;
}

void* NativeBox2DLibrary::Entry(const char* name) {
    if (!name || (!handle_ && !OpenFrom(Folder()))) return nullptr;
    void* fn = dlsym(handle_, name);
    if (!fn) ReportNativeFaultOnce(std::string("NativeBox2D: missing entry ") + name);
    return fn;
}

} // namespace GamesKit
