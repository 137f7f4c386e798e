include(GenerateExportHeader)

# The warnings every target of ours compiles with (libraries, tests, executables, benchmarks);
# with PIPKIN_WERROR (CI turns it on) each one is an error.
option(PIPKIN_WERROR "Treat compiler warnings as errors" OFF)
function(pipkin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(PIPKIN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# pipkin_module(<target> DIR <folder> [RECURSIVE] [DEPS ...] [TEST_DEPS ...])
# Makes one shared library from <folder>/*.cpp (and <folder>/internal/*.cpp; with RECURSIVE, every
# .cpp below <folder> outside tests/ folders), and when <folder>/tests/*.cpp (RECURSIVE: any
# tests/ folder below) exist, one GoogleTest executable <target>_tests registered with CTest.
function(pipkin_module name)
  cmake_parse_arguments(M "RECURSIVE" "DIR" "DEPS;TEST_DEPS" ${ARGN})
  if(NOT M_DIR)
    set(M_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(M_RECURSIVE)
    file(GLOB_RECURSE all CONFIGURE_DEPENDS ${M_DIR}/*.cpp)
    set(srcs "")
    set(tests "")
    foreach(f ${all})
      file(RELATIVE_PATH rel ${M_DIR} ${f})
      if(rel MATCHES "(^|/)tests/")
        list(APPEND tests ${f})
      elseif(NOT rel MATCHES "(^|/)main/")
        list(APPEND srcs ${f})
      endif()
    endforeach()
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${M_DIR}/*.cpp ${M_DIR}/internal/*.cpp)
    file(GLOB tests CONFIGURE_DEPENDS ${M_DIR}/tests/*.cpp)
  endif()
  if(srcs)
    # Shared, so that every object file is present: types, importers, template builders and
    # start-up entry points register themselves from static initializers in their own files.
    add_library(${name} SHARED ${srcs})
    # A library's calls to its own functions are bound when it is linked, not looked up by name
    # by the loader at start (data, type information and inline variables stay shared).
    target_link_options(${name} PRIVATE "LINKER:-Bsymbolic-functions")
    # Only what other folders use is exported: the rest binds inside the library when it is linked,
    # which keeps the loader's symbol lookups at start few. Each library marks its public classes
    # and functions with <TARGET>_API from <folder>/Export.h, written into the build tree.
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${M_DIR})
    string(TOUPPER ${name} upper)
    generate_export_header(${name} BASE_NAME ${upper} EXPORT_MACRO_NAME ${upper}_API
      EXPORT_FILE_NAME ${PROJECT_BINARY_DIR}/exports/${folder}/Export.h)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/exports)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
    pipkin_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
  if(tests)
    set(workdir ${M_DIR})
    if(EXISTS ${M_DIR}/tests)
      set(workdir ${M_DIR}/tests)
    endif()
    add_executable(${name}_tests ${tests})
    pipkin_warnings(${name}_tests)
    target_link_libraries(${name}_tests PRIVATE ${name} ${M_TEST_DEPS} pipkin_testing GTest::gmock GTest::gtest GTest::gtest_main)
    gtest_discover_tests(${name}_tests
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${workdir})
    # The test environment (offscreen video, no sound device, the built package) is set by
    # pipkin_testing when the test starts; see engine/testing/TestEnvironment.cpp.
  endif()
endfunction()
