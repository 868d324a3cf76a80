# Helpers shared by every layer.
#
# zv_library(<name> DIRS <dir>... [DEPS <target>...])
#   One static library made of every .cpp below the given folders (tests and
#   fuzz targets excepted), and one GoogleTest executable <name>_tests made of
#   every *_test.cpp below them, registered with CTest.
#
#   The code goes into the archive <name>_code; <name>, the target everything
#   links, brings that archive whole (WHOLE_ARCHIVE); with ZV_SHARED, <name>_code
#   is a shared library instead, loaded whole by whatever links it. The units and classes
#   of a layer register themselves from files that nothing else references
#   (ZV_UNITE, class descriptors); linked whole, every one of them reaches
#   every program and test linked with the layer, where a plain archive
#   would let the linker drop them.
#
#   Every test executable runs with the same main (MainTests.cpp): the unit
#   initialisations before the tests, their finalisations after, as the
#   program does.

set(ZV_WARNINGS -Wall -Wextra -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports impossible overlaps in std::basic_string copies when
  # optimising (a known false positive).
  list(APPEND ZV_WARNINGS -Wno-restrict)
endif()
# CI turns every warning of the project's own code into an error.
option(ZV_WERROR "Treat the warnings of the project's own targets as errors" OFF)
if(ZV_WERROR)
  list(APPEND ZV_WARNINGS -Werror)
endif()

# Precompiled headers: the heavy standard headers most sources use, compiled
# once for all the libraries, and once more with GoogleTest and GoogleMock
# for all the test executables (each target reuses the shared one). ccache
# caches such compilations only with the sloppiness set below.
option(ZV_PCH "Precompile the common standard headers (and GoogleTest for the tests)" ON)
set(ZV_PCH_STD <algorithm> <array> <atomic> <cstdint> <cstring> <functional> <map> <memory> <mutex>
               <optional> <string> <string_view> <unordered_map> <vector>)
set(ZV_PCH_TESTS ${ZV_PCH_STD} <gtest/gtest.h> <gmock/gmock.h>)
# GCC before 13 does not keep `#pragma GCC diagnostic` in a precompiled
# header (GCC bug 64117). libstdc++ 12 silences with such pragmas, in
# <bits/char_traits.h>, the bounds and overflow warnings GCC 12 gives wrongly
# on std::string copies inlined at -O2 and above; through the precompiled
# header those pragmas are lost and the warnings come out of the standard
# headers into every optimised build. The targets that use a precompiled
# header then leave those three warnings out; a build without precompiled
# headers (CI's benchmark build, warnings as errors) still checks the
# project's code for them.
set(ZV_PCH_WARNINGS)
if(ZV_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  set(ZV_PCH_WARNINGS -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()
if(ZV_PCH)
  foreach(lang C CXX)
    if(CMAKE_${lang}_COMPILER_LAUNCHER MATCHES "ccache")
      set(CMAKE_${lang}_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros
          ${CMAKE_${lang}_COMPILER_LAUNCHER})
    endif()
  endforeach()
endif()

# Relative relocations packed (DT_RELR), where the linker can: the programs
# hold some 330 000 pointers the loader adjusts at each start (the virtual
# tables of the interfaces), and their table shrinks from 8 MB to about
# 80 KB, which the start reads instead. The linker ties the program to a C
# library that knows the packed form (glibc 2.36), so an older one refuses
# it plainly.
include(CheckLinkerFlag)
check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" ZV_RELR)
if(ZV_RELR)
  add_link_options(LINKER:-z,pack-relative-relocs)
endif()

# Shared layers: each layer's code is one shared library, loaded whole by
# every program and test linked with it (so its registrations run, as with
# the whole archive) and kept once on disk instead of once inside every
# executable. The sanitized test build uses it: with the sanitizers' data
# each test executable would otherwise weigh some 200 MB.
option(ZV_SHARED "Build each layer as a shared library" OFF)
if(ZV_SHARED)
  add_link_options(LINKER:--no-as-needed)
endif()

if(ZV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
if(ZV_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# libFuzzer targets: every *_fuzz.cpp below a library's folders becomes an
# executable <file>_fuzz linked with that library, when ZV_FUZZ is on, the
# compiler is clang and its libFuzzer runtime links (otherwise the fuzz
# targets are left out with a warning and the rest builds as usual). All the
# code is then instrumented for coverage, and every other executable links
# the sanitizer runtime that answers the coverage callbacks.
#
# Each fuzz target's seed corpus lives in testdata/fuzz/<target>/ beside the
# CMakeLists.txt that declares its library. The list of targets, one
# "<executable>\t<seed folder>" line each, is written to
# ${CMAKE_BINARY_DIR}/fuzz_targets.txt for scripts/fuzz.sh.
set(ZV_FUZZ_ACTIF OFF)
set(ZV_FUZZ_LISTE ${CMAKE_BINARY_DIR}/fuzz_targets.txt)
file(REMOVE ${ZV_FUZZ_LISTE})
if(ZV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(WARNING "ZV_FUZZ needs clang: the fuzz targets are left out")
  else()
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
    set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
    check_cxx_source_compiles([[
      #include <cstddef>
      #include <cstdint>
      extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }
    ]] ZV_LIBFUZZER_DISPONIBLE)
    unset(CMAKE_REQUIRED_FLAGS)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    if(ZV_LIBFUZZER_DISPONIBLE)
      set(ZV_FUZZ_ACTIF ON)
      add_compile_options(-fsanitize=fuzzer-no-link)
      add_link_options(-fsanitize=fuzzer-no-link)
    else()
      message(WARNING "clang's libFuzzer runtime does not link: the fuzz targets are left out")
    endif()
  endif()
endif()

# zv_allocateur(<target>)
#   Gives an executable the mimalloc allocator in place of the C library's
#   malloc and free (so of new and delete too): reading a base makes and
#   frees its texts and objects by the hundred thousand, and a long-running
#   service makes and frees small blocks all day. The library replaces malloc
#   by being linked (kept even though nothing names it). Not with the
#   sanitizers, which bring their own malloc, nor in a fuzz build.
set(ZV_MIMALLOC_ACTIF OFF)
if(ZV_MIMALLOC AND NOT ZV_SANITIZE AND NOT ZV_TSAN AND NOT ZV_FUZZ_ACTIF)
  find_package(mimalloc 2.0 CONFIG REQUIRED)
  set(ZV_MIMALLOC_ACTIF ON)
endif()
function(zv_allocateur cible)
  if(ZV_MIMALLOC_ACTIF)
    target_link_libraries(${cible} PRIVATE "$<LINK_LIBRARY:zv_toujours_lie,mimalloc>")
  endif()
endfunction()
set(CMAKE_LINK_LIBRARY_USING_zv_toujours_lie "LINKER:--push-state,--no-as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_zv_toujours_lie_SUPPORTED TRUE)

# zv_pch(<target> <shared> <headers> [LIBS <target>...] [DEFS <definition>...])
#   Makes <target> use the precompiled headers of <shared>, an object library
#   made (on first use) of one empty source with the project's flags, the
#   given libraries' usage requirements and definitions, so that the headers
#   compile once for every target that shares them.
function(zv_pch cible partage)
  if(NOT ZV_PCH)
    return()
  endif()
  cmake_parse_arguments(ZP "" "" "HEADERS;LIBS;DEFS" ${ARGN})
  if(NOT TARGET ${partage})
    set(vide ${CMAKE_BINARY_DIR}/${partage}.cpp)
    if(NOT EXISTS ${vide})
      file(WRITE ${vide} "// Carries the precompiled headers ${partage} shares with its users.\n")
    endif()
    add_library(${partage} OBJECT ${vide})
    target_compile_options(${partage} PRIVATE ${ZV_WARNINGS} ${ZV_PCH_WARNINGS})
    target_compile_definitions(${partage} PRIVATE ${ZP_DEFS})
    target_link_libraries(${partage} PRIVATE ${ZP_LIBS})
    target_precompile_headers(${partage} PRIVATE ${ZP_HEADERS})
    # Compiled as position-independent code when its first user is a shared
    # library (the compiler refuses a header precompiled otherwise).
    get_target_property(type ${cible} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
      set_target_properties(${partage} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    endif()
  endif()
  target_precompile_headers(${cible} REUSE_FROM ${partage})
  target_compile_options(${cible} PRIVATE ${ZV_PCH_WARNINGS})
endfunction()

# The main of every test executable.
set(ZV_MAIN_TESTS ${PROJECT_SOURCE_DIR}/platform/init/testing/MainTests.cpp)

function(zv_library name)
  cmake_parse_arguments(ZL "" "" "DIRS;DEPS;TESTDEPS" ${ARGN})
  set(srcs)
  set(tests)
  foreach(d IN LISTS ZL_DIRS)
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  foreach(f IN LISTS srcs)
    if(f MATCHES "_test\\.cpp$")
      list(APPEND tests ${f})
    endif()
  endforeach()
  set(fuzz ${srcs})
  list(FILTER fuzz INCLUDE REGEX "_fuzz\\.cpp$")
  list(FILTER srcs EXCLUDE REGEX "(_test|_fuzz)\\.cpp$")
  list(FILTER srcs EXCLUDE REGEX "/testing/")
  if(NOT srcs)
    # A layer whose folders hold no code yet: dependents still link to it.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ZL_DEPS})
    return()
  endif()
  if(ZV_SHARED)
    add_library(${name}_code SHARED ${srcs})
    # Installed as the programs' private libraries, each finding the others
    # beside it.
    set_target_properties(${name}_code PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${name}_code LIBRARY DESTINATION lib/morvane)
  else()
    add_library(${name}_code STATIC ${srcs})
  endif()
  target_include_directories(${name}_code PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name}_code PRIVATE ${ZV_WARNINGS})
  target_link_libraries(${name}_code PUBLIC ${ZL_DEPS})
  add_library(${name} INTERFACE)
  if(ZV_SHARED)
    target_link_libraries(${name} INTERFACE ${name}_code)
  else()
    target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_code>")
  endif()
  zv_pch(${name}_code zv_pch_std HEADERS ${ZV_PCH_STD})
  if(ZV_FUZZ_ACTIF)
    foreach(f IN LISTS fuzz)
      get_filename_component(cible ${f} NAME_WE)
      add_executable(${cible} ${f})
      target_link_libraries(${cible} PRIVATE ${name})
      target_link_options(${cible} PRIVATE -fsanitize=fuzzer)
      target_compile_options(${cible} PRIVATE ${ZV_WARNINGS})
      file(APPEND ${ZV_FUZZ_LISTE}
           "${CMAKE_CURRENT_BINARY_DIR}/${cible}\t${CMAKE_CURRENT_SOURCE_DIR}/testdata/fuzz/${cible}\n")
    endforeach()
  endif()
  if(ZV_TESTS AND tests)
    set(fixtures)
    foreach(d IN LISTS ZL_DIRS)
      file(GLOB_RECURSE fx CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/testing/*.cpp)
      list(FILTER fx EXCLUDE REGEX "_test\\.cpp$")
      list(APPEND fixtures ${fx})
    endforeach()
    add_executable(${name}_tests ${tests} ${fixtures} ${ZV_MAIN_TESTS})
    target_compile_options(${name}_tests PRIVATE ${ZV_WARNINGS})
    target_link_libraries(${name}_tests PRIVATE ${name} ${ZL_TESTDEPS} GTest::gtest GTest::gmock)
    target_compile_definitions(${name}_tests PRIVATE ZV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    zv_pch(${name}_tests zv_pch_tests HEADERS ${ZV_PCH_TESTS} LIBS GTest::gtest GTest::gmock
           DEFS ZV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "ZV_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()
endfunction()

# zv_test_compilation(<test name> <source> <definition> <message>)
#   A CTest test that compiles <source> (relative to the current folder) alone
#   with -D<definition>, syntax only. With an empty <message> it must compile;
#   otherwise it must fail and print <message> (a static_assert's text): this
#   is how declarations that must not compile are shown.
function(zv_test_compilation nom source definition message)
  set(inclusions -I${PROJECT_SOURCE_DIR})
  foreach(d IN LISTS Boost_INCLUDE_DIRS GTEST_INCLUDE_DIRS)
    list(APPEND inclusions -I${d})
  endforeach()
  add_test(NAME ${nom}
           COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only ${inclusions} -D${definition}
                   ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  if(NOT message STREQUAL "")
    set_tests_properties(${nom} PROPERTIES PASS_REGULAR_EXPRESSION "${message}")
  endif()
endfunction()

# zv_tests_compilation_cas(<prefix> <source> <case name> <message> ...)
#   The cases of one file that must not compile, numbered from 1 in the
#   order given: <prefix>.<case name>NeCompilePas compiles <source> with
#   -DZV_CAS_ECHEC=<number> and expects <message>; <prefix>.DeclarationJusteCompile
#   compiles it with ZV_CAS_ECHEC=0 and expects it to compile.
function(zv_tests_compilation_cas prefixe source)
  zv_test_compilation(${prefixe}.DeclarationJusteCompile ${source} ZV_CAS_ECHEC=0 "")
  set(cas ${ARGN})
  set(numero 0)
  while(cas)
    list(POP_FRONT cas nom message)
    math(EXPR numero "${numero} + 1")
    zv_test_compilation(${prefixe}.${nom}NeCompilePas ${source} ZV_CAS_ECHEC=${numero} "${message}")
  endwhile()
endfunction()
