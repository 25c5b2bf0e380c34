/*
 * Binds the fields of elements and element pairs to the names content uses for them.
 */
#include "game/enemies/elements/symbol.h"

namespace Data {

void Symbol::Describe(engine::assets::TypeDescription<Symbol>& d) {
  d.Field("_id", &Symbol::_id);
}

void SymbolPair::Describe(engine::assets::TypeDescription<SymbolPair>& d) {
  d.Field("First", &SymbolPair::First).Field("Second", &SymbolPair::Second);
}

}  // namespace Data
