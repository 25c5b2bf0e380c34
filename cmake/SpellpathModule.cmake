# One folder is one module: its sources are the folder's .cpp files, its headers are included
# from the repository root ("engine/core/ref.h"), and it names the modules it stands on.

set(SPELLPATH_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

option(SPELLPATH_PRECOMPILED_HEADERS "Compile the common library headers once for all targets" OFF)

option(SPELLPATH_WERROR "Treat warnings as errors (CI turns this on)" OFF)

# The same warnings on g++ and clang. Library headers come in as system headers (imported
# targets, or SYSTEM include folders), so only our own code answers to these.
function(spellpath_warnings target)
  target_compile_options(
    ${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
                      -Wimplicit-fallthrough -Wnon-virtual-dtor -Wold-style-cast
                      -Woverloaded-virtual)
  if(SPELLPATH_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # g++ 12 at -O2 and above reports an overlap inside the standard library's own string
  # concatenation ("/" + path) that cannot happen; it stays a warning there, never an error.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-error=restrict)
  endif()
  if(SPELLPATH_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# The library headers that most files include, parsed once per build instead of once per file:
# JSON alone costs about three seconds in every file that includes it. `spellpath_pch` serves the
# game's code, `spellpath_test_pch` the tests (with GoogleTest). They carry the same flags as the
# targets that reuse them, so that the compiler accepts their precompiled headers.
set(spellpath_pch_common <algorithm> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <string_view> <vector> <glm/mat4x4.hpp> <glm/vec2.hpp>
    <glm/vec3.hpp> <glm/vec4.hpp> <glm/ext/quaternion_float.hpp> <nlohmann/json.hpp>)

function(spellpath_pch_target name)
  set(source ${CMAKE_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Compiles the precompiled headers of ${name}.\n")
  add_library(${name} OBJECT ${source})
  target_link_libraries(${name} PRIVATE glm::glm nlohmann_json::nlohmann_json ${ARGN})
  target_precompile_headers(${name} PRIVATE ${spellpath_pch_common})
  spellpath_warnings(${name})
endfunction()

# spellpath_use_pch(<target> [TESTS])
function(spellpath_use_pch target)
  if(NOT SPELLPATH_PRECOMPILED_HEADERS)
    return()
  endif()
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  if(ARG_TESTS)
    if(NOT TARGET spellpath_test_pch)
      spellpath_pch_target(spellpath_test_pch GTest::gtest)
      target_precompile_headers(spellpath_test_pch PRIVATE <gtest/gtest.h>)
    endif()
    target_precompile_headers(${target} REUSE_FROM spellpath_test_pch)
  else()
    if(NOT TARGET spellpath_pch)
      spellpath_pch_target(spellpath_pch)
    endif()
    target_precompile_headers(${target} REUSE_FROM spellpath_pch)
  endif()
endfunction()

# spellpath_module(<target> [RECURSE] [DEPS <targets>...])
# RECURSE takes the sources of every folder below too (a game subsystem with a folder per area),
# except folders that are modules of their own.
function(spellpath_module target)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    # A folder below with a CMakeLists.txt of its own is a module of its own.
    file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    foreach(list ${own_lists})
      get_filename_component(folder ${list} DIRECTORY)
      list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/detail/*.cpp)
  endif()
  add_library(${target} STATIC ${sources})
  file(RELATIVE_PATH folder ${SPELLPATH_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  set_target_properties(${target} PROPERTIES SPELLPATH_FOLDER ${folder}
                                             SPELLPATH_RECURSE "${ARG_RECURSE}")
  set_property(GLOBAL APPEND PROPERTY SPELLPATH_MODULES ${target})
  target_include_directories(${target} PUBLIC ${SPELLPATH_ROOT})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  spellpath_warnings(${target})
  spellpath_use_pch(${target})
endfunction()

# spellpath_test(<name> SOURCES <files>... DEPS <targets>...)
function(spellpath_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  spellpath_warnings(${name})
  spellpath_use_pch(${name} TESTS)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "SPELLPATH_ASSETS=${SPELLPATH_ROOT}/assets")
endfunction()

# The modules whose headers `target` sees: those it links, and what they link publicly.
function(spellpath_visible_modules target out)
  get_property(modules GLOBAL PROPERTY SPELLPATH_MODULES)
  get_target_property(pending ${target} LINK_LIBRARIES)
  set(seen "")
  while(pending)
    list(POP_FRONT pending dep)
    if(dep IN_LIST seen OR NOT dep IN_LIST modules)
      continue()
    endif()
    list(APPEND seen ${dep})
    get_target_property(public ${dep} INTERFACE_LINK_LIBRARIES)
    if(public)
      list(FILTER public EXCLUDE REGEX "^\\$<LINK_ONLY:")
      list(APPEND pending ${public})
    endif()
  endwhile()
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()

# Writes what the module include check reads (cmake/CheckModuleIncludes.cmake) and adds the
# check as a test. Call once every module is defined.
function(spellpath_module_include_check)
  get_property(modules GLOBAL PROPERTY SPELLPATH_MODULES)
  set(map "set(modules ${modules})\n")
  foreach(m ${modules})
    get_target_property(folder ${m} SPELLPATH_FOLDER)
    get_target_property(recurse ${m} SPELLPATH_RECURSE)
    spellpath_visible_modules(${m} allowed)
    string(APPEND map "set(folder_${m} ${folder})\nset(recurse_${m} ${recurse})\n"
           "set(allowed_${m} ${allowed})\n")
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/module_map.cmake CONTENT "${map}")
  if(SPELLPATH_BUILD_TESTS)
    add_test(NAME ModuleIncludes.EachModuleSeesOnlyWhatItLinks
             COMMAND ${CMAKE_COMMAND} -DMAP=${CMAKE_BINARY_DIR}/module_map.cmake
                     -DROOT=${SPELLPATH_ROOT} -P ${SPELLPATH_ROOT}/cmake/CheckModuleIncludes.cmake)
  endif()
endfunction()
