# Checks that every module includes only its own headers and those of the modules it links, and
# never a `detail/` header of another module. Run as a script:
#   cmake -DMAP=<module map> -DROOT=<repository root> -P CheckModuleIncludes.cmake
# The map (written by `spellpath_write_module_map`) sets `modules`, and for each module M
# `folder_M` (relative to ROOT), `recurse_M` and `allowed_M` (the modules whose headers M sees).
# Prints one line per bad include and fails when there is any.

cmake_minimum_required(VERSION 3.25)
include(${MAP})

# The module a file belongs to: the one whose folder is the nearest above it (a module of its own
# below a recursing one owns its folder).
function(owner_of file out)
  get_filename_component(dir ${file} DIRECTORY)
  string(REGEX REPLACE "/detail$" "" dir "${dir}")
  set(best "")
  set(best_length -1)
  foreach(m ${modules})
    set(f ${folder_${m}})
    if(dir STREQUAL f OR (recurse_${m} AND dir MATCHES "^${f}/"))
      string(LENGTH "${f}" length)
      if(length GREATER best_length)
        set(best ${m})
        set(best_length ${length})
      endif()
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(problems 0)
foreach(m ${modules})
  if(recurse_${m})
    file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder_${m}}/*.h ${ROOT}/${folder_${m}}/*.cpp)
  else()
    file(GLOB files RELATIVE ${ROOT} ${ROOT}/${folder_${m}}/*.h ${ROOT}/${folder_${m}}/*.cpp
         ${ROOT}/${folder_${m}}/detail/*.h ${ROOT}/${folder_${m}}/detail/*.cpp)
  endif()
  foreach(file ${files})
    owner_of(${file} own)
    if(NOT own STREQUAL m)
      continue()
    endif()
    file(STRINGS ${ROOT}/${file} includes REGEX "^#include \"")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      if(NOT EXISTS ${ROOT}/${header})
        continue()  # a library's header, found on its own include path
      endif()
      owner_of(${header} other)
      if(other STREQUAL m)
        continue()
      endif()
      if(other STREQUAL "")
        message("${file}: includes ${header}, which belongs to no module")
        math(EXPR problems "${problems} + 1")
      elseif(header MATCHES "/detail/")
        message("${file}: includes ${header}, a detail header of ${other}")
        math(EXPR problems "${problems} + 1")
      elseif(NOT other IN_LIST allowed_${m})
        message("${file}: includes ${header} of ${other}, which ${m} does not link")
        math(EXPR problems "${problems} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems GREATER 0)
  message(FATAL_ERROR "${problems} includes cross module lines")
endif()
message("module includes: every module sees only what it links")
