# Recast, Detour and DetourCrowd as imported targets `RecastNavigation::Recast`, `::Detour` and
# `::DetourCrowd`. Debian's package has neither a CMake config nor a pkg-config file.
find_path(RecastNavigation_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation)
find_library(RecastNavigation_Recast_LIBRARY Recast)
find_library(RecastNavigation_Detour_LIBRARY Detour)
find_library(RecastNavigation_DetourCrowd_LIBRARY DetourCrowd)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(
  RecastNavigation REQUIRED_VARS RecastNavigation_INCLUDE_DIR RecastNavigation_Recast_LIBRARY
                                 RecastNavigation_Detour_LIBRARY RecastNavigation_DetourCrowd_LIBRARY)

if(RecastNavigation_FOUND)
  foreach(lib Recast Detour DetourCrowd)
    if(NOT TARGET RecastNavigation::${lib})
      add_library(RecastNavigation::${lib} UNKNOWN IMPORTED GLOBAL)
      set_target_properties(
        RecastNavigation::${lib}
        PROPERTIES IMPORTED_LOCATION "${RecastNavigation_${lib}_LIBRARY}"
                   INTERFACE_INCLUDE_DIRECTORIES "${RecastNavigation_INCLUDE_DIR}")
    endif()
  endforeach()
  set_property(TARGET RecastNavigation::DetourCrowd PROPERTY INTERFACE_LINK_LIBRARIES
                                                             RecastNavigation::Detour)
endif()
