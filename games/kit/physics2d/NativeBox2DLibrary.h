// The native 2-D physics library, opened by name from the app's own library folder and nowhere else
// (never through PATH, the loader's search path or the working directory), and its entries looked up
// by name. A missing library or entry is reported and answered with null; the library is looked for
// again on the next lookup, so it can arrive later.
#pragma once

#include "games/kit/physics2d/Export.h"

#include <filesystem>
#include <string>

namespace GamesKit {

class GAMES_KIT_PHYSICS2D_API NativeBox2DLibrary {
public:
    // The library's file name inside the app's library folder.
    static constexpr const char* kFileName = "libNativeBox2D.so";

    // The app's library folder: "lib" beside the running executable when that holds the library,
    // else the build tree's (for tests and tools run from it).
    static std::filesystem::path Folder();

    // The process's one instance.
    static NativeBox2DLibrary& Instance();

    // The address of the entry `name`, opening the library first if need be; null (with one log
    // line per name) when the library or the entry is missing.
    void* Entry(const char* name);

    // Typed form of Entry: `fn` points at the entry, or is null.
    template <class F>
    bool Bind(F& fn, const char* name) {
        fn = reinterpret_cast<F>(Entry(name));
        return fn != nullptr;
    }

    bool IsOpen() const { return handle_ != nullptr; }

    // Opens the library from an explicit folder instead (tests); closes nothing already open.
    bool OpenFrom(const std::filesystem::path& folder);

private:
    void* handle_ = nullptr;
    std::string lastError_;
};

} // namespace GamesKit
