#pragma once

#include <cstdint>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/serialization/error.h"
#include "engine/serialization/nrbf_graph.h"
#include "engine/serialization/nrbf_writer.h"

namespace engine::serialization {

// The occasions a stream is written for; a surrogate serves the ones it was added for.
enum class StreamingContextStates : std::uint32_t {
  File = 1u << 0,
  Persistence = 1u << 1,
  Clone = 1u << 2,
  Other = 1u << 3,
  All = 0xFFu,
};

constexpr bool Serves(StreamingContextStates added, StreamingContextStates asked) {
  return (static_cast<std::uint32_t>(added) & static_cast<std::uint32_t>(asked)) != 0;
}

// Writes and reads a value type that has no record of its own as a class record with the
// surrogate's members: `Layout` names the class and its members, `GetObjectData` writes their
// values in that order after the caller has written the class record, and `SetObjectData` reads
// them back from a read object of that class (an error names what did not fit).
template <class T>
class SerializationSurrogate {
 public:
  virtual ~SerializationSurrogate() = default;
  virtual ClassLayout Layout() const = 0;
  virtual void GetObjectData(const T& value, NrbfWriter& out) const = 0;
  virtual Result<T> SetObjectData(const Graph& graph, const Object& object) const = 0;
};

// The surrogates a serializer consults, by value type and streaming context. It refers to the
// surrogates, which must outlive it.
class SurrogateSelector {
 public:
  template <class T>
  void AddSurrogate(const SerializationSurrogate<T>& surrogate, StreamingContextStates states) {
    entries_.push_back({std::type_index(typeid(T)), states, &surrogate});
  }

  // The surrogate added last for T in this context, or null.
  template <class T>
  const SerializationSurrogate<T>* GetSurrogate(
      StreamingContextStates context = StreamingContextStates::File) const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->type == std::type_index(typeid(T)) && Serves(it->states, context))
        return static_cast<const SerializationSurrogate<T>*>(it->surrogate);
    }
    return nullptr;
  }

 private:
  struct Entry {
    std::type_index type;
    StreamingContextStates states;
    const void* surrogate;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine::serialization
