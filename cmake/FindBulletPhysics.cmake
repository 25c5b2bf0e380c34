# Bullet as one imported target, `Bullet::Bullet`. Debian's package ships a config file that only
# sets variables (with paths relative to the prefix), so the headers and libraries are found here.
find_path(BulletPhysics_INCLUDE_DIR btBulletDynamicsCommon.h PATH_SUFFIXES bullet)
find_library(BulletPhysics_DYNAMICS_LIBRARY BulletDynamics)
find_library(BulletPhysics_COLLISION_LIBRARY BulletCollision)
find_library(BulletPhysics_LINEARMATH_LIBRARY LinearMath)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(
  BulletPhysics REQUIRED_VARS BulletPhysics_INCLUDE_DIR BulletPhysics_DYNAMICS_LIBRARY
                              BulletPhysics_COLLISION_LIBRARY BulletPhysics_LINEARMATH_LIBRARY)

if(BulletPhysics_FOUND AND NOT TARGET Bullet::Bullet)
  add_library(Bullet::Bullet INTERFACE IMPORTED GLOBAL)
  # Imported include folders count as system folders: Bullet's own warnings stay out of ours.
  set_target_properties(
    Bullet::Bullet
    PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${BulletPhysics_INCLUDE_DIR}"
               INTERFACE_LINK_LIBRARIES
               "${BulletPhysics_DYNAMICS_LIBRARY};${BulletPhysics_COLLISION_LIBRARY};${BulletPhysics_LINEARMATH_LIBRARY}")
endif()
