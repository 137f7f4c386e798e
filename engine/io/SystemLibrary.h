// System libraries opened when a feature first needs them rather than linked: the start neither
// loads nor relocates them, and a machine without one loses only that feature.
#pragma once

#include <dlfcn.h>

// The text of a macro's expansion: a version number for a library's file name, or the versioned
// name a library's header gives a function ("ucol_open" -> "ucol_open_72").
#define PIPKIN_MACRO_TEXT_OF(x) #x
#define PIPKIN_MACRO_TEXT(x) PIPKIN_MACRO_TEXT_OF(x)

namespace engine {

// Opens the library for this process's own lookups; null when it cannot be opened (dlerror()
// then says why).
inline void* OpenSystemLibrary(const char* soname) { return dlopen(soname, RTLD_NOW | RTLD_LOCAL); }

// Points `fn` at the library's function `name`; false, with `fn` null, when it has none.
template <class F>
bool BindSystemFunction(void* library, F& fn, const char* name) {
    fn = reinterpret_cast<F>(dlsym(library, name));
    return fn != nullptr;
}

} // namespace engine
