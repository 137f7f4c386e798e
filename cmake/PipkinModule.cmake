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

# pipkin_module(<target> DIR <folder> [RECURSIVE] [TEST_SUPPORT] [EXCLUDE <folder>...] [DEPS ...] [TEST_DEPS ...])
# Makes one shared library from <folder>/*.cpp (and <folder>/internal/*.cpp; with RECURSIVE, every
# .cpp below <folder> outside tests/ folders), and when <folder>/tests/*.cpp (RECURSIVE: any
# tests/ folder below) exist, one GoogleTest executable <target>_tests registered with CTest
# (unless PIPKIN_TESTS is off). With RECURSIVE, EXCLUDE names folders below <folder> (relative to
# it) that are targets of their own: nothing in them joins the library or its tests.
# Every library but test support (TEST_SUPPORT) has one front door, Register<Target>() with the
# target's name in CamelCase (engine_core: RegisterEngineCore), declared in
# <folder>/Register<Target>.h (a game's is games/<game>/Game.h). The libraries are put in layer
# order as they are made here, bottom first, and their front doors are called in that order.
function(pipkin_module name)
  cmake_parse_arguments(M "RECURSIVE;TEST_SUPPORT" "DIR" "DEPS;TEST_DEPS;EXCLUDE" ${ARGN})
  if(NOT M_DIR)
    set(M_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(M_RECURSIVE)
    file(GLOB_RECURSE all CONFIGURE_DEPENDS ${M_DIR}/*.cpp)
    set(srcs "")
    set(tests "")
    foreach(f ${all})
      file(RELATIVE_PATH rel ${M_DIR} ${f})
      set(excluded OFF)
      foreach(x ${M_EXCLUDE})
        string(FIND "${rel}" "${x}/" at)
        if(at EQUAL 0)
          set(excluded ON)
        endif()
      endforeach()
      if(excluded)
        continue()
      elseif(rel MATCHES "(^|/)tests/")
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
    add_library(${name} SHARED ${srcs})
    # A library's calls to its own functions are bound when it is linked, not looked up by name
    # by the loader at start (data, type information and inline variables stay shared).
    target_link_options(${name} PRIVATE "LINKER:-Bsymbolic-functions")
    # Only what other folders use is exported: the rest binds inside the library when it is linked,
    # which keeps the loader's symbol lookups at start few. Each library marks its public classes
    # and functions with <TARGET>_API from <folder>/Export.h, written into the build tree.
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    # Each function and datum in a section of its own, so that an executable built from these
    # objects (pipkin_link_modules) keeps only what it reaches.
    target_compile_options(${name} PRIVATE -ffunction-sections -fdata-sections)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${M_DIR})
    string(TOUPPER ${name} upper)
    generate_export_header(${name} BASE_NAME ${upper} EXPORT_MACRO_NAME ${upper}_API
      EXPORT_FILE_NAME ${PROJECT_BINARY_DIR}/exports/${folder}/Export.h)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/exports)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
    set_target_properties(${name} PROPERTIES PIPKIN_MODULE ON)
    if(NOT M_TEST_SUPPORT)
      string(REPLACE "_" ";" words ${name})
      set(door Register)
      foreach(word ${words})
        string(SUBSTRING ${word} 0 1 first)
        string(SUBSTRING ${word} 1 -1 rest)
        string(TOUPPER ${first} first)
        string(APPEND door ${first}${rest})
      endforeach()
      set_target_properties(${name} PROPERTIES PIPKIN_FRONT_DOOR ${door})
      set_property(GLOBAL APPEND PROPERTY PIPKIN_LAYER_ORDER ${name})
    endif()
    pipkin_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
  if(tests AND PIPKIN_TESTS)
    set(workdir ${M_DIR})
    if(EXISTS ${M_DIR}/tests)
      set(workdir ${M_DIR}/tests)
    endif()
    add_executable(${name}_tests ${tests})
    pipkin_warnings(${name}_tests)
    target_link_libraries(${name}_tests PRIVATE ${name} ${M_TEST_DEPS} pipkin_testing pipkin_test_main GTest::gmock GTest::gtest)
    pipkin_register_linked_libraries(${name}_tests)
    gtest_discover_tests(${name}_tests
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${workdir})
    # The test environment (offscreen video, no sound device, the built package) is set by
    # pipkin_testing when the test starts; see engine/testing/TestEnvironment.cpp.
  endif()
endfunction()

# pipkin_register_linked_libraries(<executable>)
# Writes for the executable (a test binary, benchmark, fuzz target or tool, which links the shared
# libraries) a source defining PipkinRegisterLinkedLibraries() (engine/testing/LinkedLibraries.h):
# it calls the front door of every library of ours the executable links, directly or through
# others, in layer order, bottom first. The test main calls it before any test; a benchmark, fuzz
# target or tool first thing. A library without its front door fails the link. The list is made
# once every folder has been read, when the link lists are complete.
function(pipkin_register_linked_libraries target)
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL _pipkin_write_linked_libraries ${target})")
endfunction()

# The libraries of ours with a front door that <target> links, directly or through others, in layer
# order, into <out> (gathered as pipkin_link_modules gathers its modules).
function(_pipkin_linked_libraries target out)
  set_property(GLOBAL PROPERTY _PIPKIN_SEEN "")
  set_property(GLOBAL PROPERTY _PIPKIN_ORDER "")
  set_property(GLOBAL PROPERTY _PIPKIN_OTHERS "")
  get_target_property(items ${target} LINK_LIBRARIES)
  foreach(item ${items})
    _pipkin_visit(${item})
  endforeach()
  get_property(linked GLOBAL PROPERTY _PIPKIN_ORDER)
  get_property(layers GLOBAL PROPERTY PIPKIN_LAYER_ORDER)
  set(ordered "")
  foreach(m ${layers})
    if(m IN_LIST linked)
      list(APPEND ordered ${m})
    endif()
  endforeach()
  set(${out} ${ordered} PARENT_SCOPE)
endfunction()

function(_pipkin_write_linked_libraries target)
  _pipkin_linked_libraries(${target} libraries)
  set(declarations "")
  set(calls "")
  foreach(m ${libraries})
    get_target_property(door ${m} PIPKIN_FRONT_DOOR)
    string(APPEND declarations "void ${door}(); // ${m}\n")
    string(APPEND calls "    ${door}();\n")
  endforeach()
  set(file ${PROJECT_BINARY_DIR}/linked-libraries/${target}.cpp)
  file(CONFIGURE OUTPUT ${file} CONTENT "// Written by the build (pipkin_register_linked_libraries in cmake/PipkinModule.cmake): the front
// doors of the libraries ${target} links, in layer order.
${declarations}
void PipkinRegisterLinkedLibraries() {
${calls}}
" @ONLY)
  target_sources(${target} PRIVATE ${file})
endfunction()

# pipkin_check_front_doors(<executable> <file>)
# The app calls its libraries' front doors from a file written by hand (<file>), where they are read
# in order: configuring fails when the file does not call, one a line and in layer order, the front
# door of every library the executable is built from.
function(pipkin_check_front_doors target file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL _pipkin_check_front_doors ${target} [[${file}]])")
endfunction()

function(_pipkin_check_front_doors target file)
  get_property(modules TARGET ${target} PROPERTY PIPKIN_LINKED_MODULES)
  set(expected "")
  get_property(layers GLOBAL PROPERTY PIPKIN_LAYER_ORDER)
  foreach(m ${layers})
    if(m IN_LIST modules)
      get_target_property(door ${m} PIPKIN_FRONT_DOOR)
      list(APPEND expected ${door})
    endif()
  endforeach()
  # (a call between "#if" and "#endif" counts only when its library is built in)
  file(STRINGS ${file} lines REGEX "^([ ]+Register[A-Za-z0-9]+\\(\\);|#if|#endif)")
  set(called "")
  set(optional OFF)
  foreach(line ${lines})
    if(line MATCHES "^#if")
      set(optional ON)
    elseif(line MATCHES "^#endif")
      set(optional OFF)
    else()
      string(REGEX REPLACE "^[ ]+(Register[A-Za-z0-9]+)\\(\\);.*$" "\\1" door "${line}")
      if(NOT optional OR door IN_LIST expected)
        list(APPEND called ${door})
      endif()
    endif()
  endforeach()
  if(NOT called STREQUAL expected)
    string(REPLACE ";" " " expected "${expected}")
    string(REPLACE ";" " " called "${called}")
    message(FATAL_ERROR "${file} must call the front doors of the libraries ${target} is built from, in "
      "layer order:\n  ${expected}\nbut calls:\n  ${called}")
  endif()
endfunction()

# pipkin_link_modules(<executable> [START_ORDER <file>] <module>...)
# Builds the given modules, and every module they use, into the executable itself from the object
# files of their shared libraries (compiled once for both), bottom layer first. The linker drops the
# functions and data that main (through the front doors) does not reach, and the start has no
# libraries of ours to map, relocate and bind. The tests, tools and benchmarks keep the shared libraries. The modules are gathered
# once every folder has been read, when their link lists are complete.
# START_ORDER names a list of the functions the start runs (tools/start_order.py writes it): they
# are placed side by side at the front of the code, so the pages the start reads (the kernel maps
# a file's pages around each one touched) hold start code rather than code that waits for later.
function(pipkin_link_modules target)
  cmake_parse_arguments(L "" "START_ORDER" "" ${ARGN})
  if(L_START_ORDER)
    _pipkin_start_order(${target} ${L_START_ORDER})
  endif()
  # The executable's own functions are placed like the modules'.
  target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
  # (a deferred call reads its arguments when it runs, so they are written into it now)
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL _pipkin_link_modules ${target} ${L_UNPARSED_ARGUMENTS})")
endfunction()

# Writes the linker script that gathers the listed functions into one output section ahead of the
# rest of the code (added to the default script with INSERT). A function is in .text.<name>, its
# part the compiler judged cold in .text.unlikely.<name> (listed as <name>.cold), a copy made for
# constant or reduced arguments (<name>.constprop.0, .isra.0, ...) in either; a complete-object
# constructor or destructor (C1, D1) shares the section of its base-object twin (C2, D2), and a
# thunk that adjusts `this` for a base class (_ZThn16_<name>) the section of the function it calls.
function(_pipkin_start_order target names_file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${names_file})
  file(STRINGS ${names_file} names REGEX "^[^#]")
  set(lines "")
  foreach(name ${names})
    set(patterns "")
    string(REGEX REPLACE "([CD])1([EI])" "\\12\\2" twin "${name}")
    set(variants ${name})
    if(NOT twin STREQUAL name)
      list(APPEND variants ${twin})
    endif()
    if(name MATCHES "^_ZT(hn?[0-9]+|vn?[0-9]+_n?[0-9]+)_(.+)$")
      list(APPEND variants _Z${CMAKE_MATCH_2})
    endif()
    foreach(n ${variants})
      if(n MATCHES "^(.*)\\.cold$")
        string(APPEND patterns " .text.unlikely.${CMAKE_MATCH_1}")
      else()
        string(APPEND patterns " .text.${n} .text.hot.${n}")
        if(n MATCHES "\\.")
          string(APPEND patterns " .text.unlikely.${n}")
        endif()
      endif()
    endforeach()
    string(APPEND lines "    *(${patterns})\n")
  endforeach()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}-start-order.ld)
  file(CONFIGURE OUTPUT ${script} CONTENT "SECTIONS\n{\n  .text.start :\n  {\n    *(.text.startup .text.startup.*)\n${lines}  }\n}\nINSERT BEFORE .text;\n" @ONLY)
  target_link_options(${target} PRIVATE "LINKER:-T,${script}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()

function(_pipkin_link_modules target)
  set_property(GLOBAL PROPERTY _PIPKIN_SEEN "")
  set_property(GLOBAL PROPERTY _PIPKIN_ORDER "")
  set_property(GLOBAL PROPERTY _PIPKIN_OTHERS "")
  foreach(m ${ARGN})
    _pipkin_visit(${m})
  endforeach()
  get_property(order GLOBAL PROPERTY _PIPKIN_ORDER)
  get_property(others GLOBAL PROPERTY _PIPKIN_OTHERS)
  set_property(TARGET ${target} PROPERTY PIPKIN_LINKED_MODULES ${order})
  # The executable's own files come last.
  get_target_property(own ${target} SOURCES)
  set(objects "")
  foreach(m ${order})
    list(APPEND objects $<TARGET_OBJECTS:${m}>)
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${objects} ${own})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/exports)
  target_link_libraries(${target} PRIVATE ${others})
  # Unreached sections are dropped; the relative relocations (vtables, tables of pointers) are
  # packed into bitmaps, a word for up to 63 pointers, rather than a 24-byte entry per pointer.
  target_link_options(${target} PRIVATE "LINKER:--as-needed" "LINKER:--gc-sections" "LINKER:-O1"
    "LINKER:-z,pack-relative-relocs")
endfunction()

# Walks one link item for pipkin_link_modules: a module of ours joins the order after the modules
# it uses; an interface target of ours passes on to what it names; anything else (outside
# libraries, flags) is linked as it is.
function(_pipkin_visit item)
  if(NOT TARGET ${item})
    set_property(GLOBAL APPEND PROPERTY _PIPKIN_OTHERS ${item})
    return()
  endif()
  get_property(seen GLOBAL PROPERTY _PIPKIN_SEEN)
  if(item IN_LIST seen)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY _PIPKIN_SEEN ${item})
  get_target_property(imported ${item} IMPORTED)
  get_target_property(type ${item} TYPE)
  get_target_property(module ${item} PIPKIN_MODULE)
  if(module)
    get_target_property(deps ${item} LINK_LIBRARIES)
  elseif(NOT imported AND type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(deps ${item} INTERFACE_LINK_LIBRARIES)
  else()
    set_property(GLOBAL APPEND PROPERTY _PIPKIN_OTHERS ${item})
    return()
  endif()
  if(NOT deps)
    set(deps "")
  endif()
  foreach(d ${deps})
    _pipkin_visit(${d})
  endforeach()
  if(module)
    set_property(GLOBAL APPEND PROPERTY _PIPKIN_ORDER ${item})
  endif()
endfunction()
