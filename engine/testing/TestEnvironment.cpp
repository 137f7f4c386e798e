// The environment every test starts in, set when the test binary loads (before main) unless the
// caller set it already: SDL on its offscreen video driver and without a sound device, and the
// built package and the source tree where the build put them.
#include <cstdlib>

namespace {

const bool kEnvironment = [] {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
#ifdef PIPKIN_DEFAULT_PACKAGE_DIR
    ::setenv("PIPKIN_PACKAGE_DIR", PIPKIN_DEFAULT_PACKAGE_DIR, 0);
#endif
#ifdef PIPKIN_DEFAULT_SOURCE_DIR
    ::setenv("PIPKIN_SOURCE_DIR", PIPKIN_DEFAULT_SOURCE_DIR, 0);
#endif
    return true;
}();

} // namespace
