#pragma once

#include <cstddef>
#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"

namespace Data {

// An element (fire, ice, water...): a small configuration asset with an id. Symbols are held as
// `const Symbol*`; compare them with `Symbol::Equals`, never by address: two assets with the same
// id are the same element.
class Symbol : public engine::assets::Asset {
 public:
  Symbol() = default;
  explicit Symbol(std::string id) : _id(std::move(id)) {}

  const std::string& Id() const noexcept { return _id; }

  // Equal when both are unset, or both set with the same id (ordinal comparison).
  static bool Equals(const Symbol* a, const Symbol* b) noexcept {
    if (a == b) return true;
    if (a == nullptr || b == nullptr) return false;
    return a->_id == b->_id;
  }
  bool Equals(const Symbol* other) const noexcept { return Equals(this, other); }

  static void Describe(engine::assets::TypeDescription<Symbol>& d);

 private:
  std::string _id;
};

// Hashes a symbol by its id, for maps keyed by element.
struct SymbolHash {
  std::size_t operator()(const Symbol* s) const noexcept {
    return s != nullptr ? std::hash<std::string>()(s->Id()) : 0;
  }
};
struct SymbolEqual {
  bool operator()(const Symbol* a, const Symbol* b) const noexcept { return Symbol::Equals(a, b); }
};

// Two elements that go together: a fatal pair or an incompatible pair.
struct SymbolPair {
  const Symbol* First = nullptr;
  const Symbol* Second = nullptr;

  static void Describe(engine::assets::TypeDescription<SymbolPair>& d);
};

}  // namespace Data
