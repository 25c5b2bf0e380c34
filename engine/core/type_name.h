#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The readable C++ name of a type ("Enemies::Enemy"), for messages about objects.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace engine
