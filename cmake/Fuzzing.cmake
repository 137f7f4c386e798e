# The fuzz configuration (PIPKIN_FUZZ). Under clang with libFuzzer at hand, every library is built
# with AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's coverage hooks, so a fuzz
# target sees faults anywhere below it; each target then links libFuzzer's driver. Elsewhere (GCC,
# or clang without libFuzzer) the targets link our replaying driver, which runs the checked-in
# corpus through them once. Included before the libraries are added, so the flags reach them.
include(CheckCXXSourceCompiles)

set(PIPKIN_LIBFUZZER OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(CMAKE_REQUIRED_FLAGS "-fsanitize=fuzzer")
  check_cxx_source_compiles("
    #include <cstddef>
    #include <cstdint>
    extern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }"
    PIPKIN_HAVE_LIBFUZZER)
  unset(CMAKE_REQUIRED_FLAGS)
  if(PIPKIN_HAVE_LIBFUZZER)
    set(PIPKIN_LIBFUZZER ON)
  endif()
endif()

if(PIPKIN_LIBFUZZER)
  # Undefined behaviour stops the run (as a crash) instead of printing and going on. The
  # function-type check is left out: clang 14 cannot assemble it together with the coverage hooks
  # in coroutines ("Cannot represent a difference across sections").
  add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize=function
                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  message(STATUS "Fuzz targets: libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer")
else()
  message(STATUS "Fuzz targets: corpus replay only (no libFuzzer with this compiler)")
endif()
