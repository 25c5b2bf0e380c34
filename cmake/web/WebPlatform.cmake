# The web build (emscripten): the libraries the desktop finds among the system's packages come
# from elsewhere here. glm, JSON and stb are header libraries, read from the system's headers
# through a folder of their own (the system's include folder as a whole would bring the desktop's
# C library in); Bullet and Recast/Detour are the WebAssembly builds that scripts/web makes from
# Debian's sources, found in SPELLPATH_WEB_THIRD_PARTY.
set(SPELLPATH_WEB_THIRD_PARTY "" CACHE PATH "Where scripts/web installed Bullet and Recast for the web")
if(NOT EXISTS "${SPELLPATH_WEB_THIRD_PARTY}/include/bullet/btBulletDynamicsCommon.h")
  message(FATAL_ERROR "No web build of Bullet in SPELLPATH_WEB_THIRD_PARTY "
                      "('${SPELLPATH_WEB_THIRD_PARTY}'); scripts/web makes it")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${SPELLPATH_WEB_THIRD_PARTY})

set(host_include ${CMAKE_BINARY_DIR}/host_include)
foreach(folder glm nlohmann stb)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing; scripts/setup installs it")
  endif()
  file(MAKE_DIRECTORY ${host_include})
  file(CREATE_LINK /usr/include/${folder} ${host_include}/${folder} SYMBOLIC)
endforeach()

add_library(glm::glm INTERFACE IMPORTED GLOBAL)
set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${host_include})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
                                                              ${host_include})
# One thread: the browser's main thread runs the game, its audio callback and its frames.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# Debian's libstb is a desktop library: its implementations are compiled here instead.
add_library(spellpath_stb STATIC ${CMAKE_CURRENT_LIST_DIR}/stb_implementations.cpp)
target_include_directories(spellpath_stb SYSTEM PUBLIC ${host_include})
target_compile_options(spellpath_stb PRIVATE -w)

# Headers the web build's C++ library lacks. Its coroutines are the experimental ones, which this
# compiler warns about at every coroutine; that is the point of the stand-in, so it stays quiet.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)
