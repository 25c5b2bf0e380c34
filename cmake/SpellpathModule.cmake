# One folder is one module: its sources are the folder's .cpp files, its headers are included
# from the repository root ("engine/core/ref.h"), and it names the modules it stands on.

set(SPELLPATH_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

function(spellpath_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Woverloaded-virtual)
  if(SPELLPATH_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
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
  target_include_directories(${target} PUBLIC ${SPELLPATH_ROOT})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  spellpath_warnings(${target})
endfunction()

# spellpath_test(<name> SOURCES <files>... DEPS <targets>...)
function(spellpath_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  spellpath_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "SPELLPATH_ASSETS=${SPELLPATH_ROOT}/assets")
endfunction()
