#include "engine/assets/json_location.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace engine::assets {

namespace {

// Just enough of a JSON scanner to walk to a value: it skips whole values and compares keys.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  std::size_t Position() const { return at_; }
  void SkipSpace() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  void Advance() { ++at_; }

  // A string's raw contents (escapes left as they are, which is fine for comparing plain keys).
  std::string_view ReadString() {
    const std::size_t start = ++at_;
    while (at_ < text_.size() && text_[at_] != '"')
      at_ += text_[at_] == '\\' ? 2u : 1u;
    const std::string_view raw = text_.substr(start, at_ - start);
    ++at_;
    return raw;
  }

  void SkipValue() {
    SkipSpace();
    const char c = Peek();
    if (c == '"') {
      ReadString();
    } else if (c == '{' || c == '[') {
      int depth = 0;
      do {
        const char d = Peek();
        // Strings are skipped whole, so that a bracket inside one does not change the depth.
        if (d == '"') {
          ReadString();
          continue;
        }
        if (d == '{' || d == '[') ++depth;
        if (d == '}' || d == ']') --depth;
        Advance();
      } while (depth > 0 && at_ < text_.size());
    } else {
      while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '}' && text_[at_] != ']') {
        ++at_;
      }
    }
  }

  // Moves to the value of member `key` of the object here; false if there is none.
  bool EnterMember(std::string_view key) {
    SkipSpace();
    if (Peek() != '{') return false;
    const std::size_t start = at_;
    Advance();
    for (;;) {
      SkipSpace();
      if (Peek() != '"') break;
      const std::string_view name = ReadString();
      SkipSpace();
      Advance();  // ':'
      SkipSpace();
      if (name == key) return true;
      SkipValue();
      SkipSpace();
      if (Peek() != ',') break;
      Advance();
    }
    // Rewinds to the opening brace, so that a failed lookup leaves the scanner at the deepest
    // value reached.
    at_ = start;
    return false;
  }

  // Moves to element `index` of the array here; false if there is none.
  bool EnterElement(std::size_t index) {
    SkipSpace();
    if (Peek() != '[') return false;
    const std::size_t start = at_;
    Advance();
    for (std::size_t i = 0;; ++i) {
      SkipSpace();
      if (Peek() == ']') break;
      if (i == index) return true;
      SkipValue();
      SkipSpace();
      if (Peek() != ',') break;
      Advance();
    }
    at_ = start;
    return false;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

std::string Unescape(std::string_view token) {
  std::string out;
  for (std::size_t i = 0; i < token.size(); ++i) {
    if (token[i] == '~' && i + 1 < token.size()) {
      // Both escapes are undone in a single pass: "~01" gives "~1", where replacing "~0" first and
      // "~1" after it would give "/".
      out += token[i + 1] == '1' ? '/' : '~';
      ++i;
    } else {
      out += token[i];
    }
  }
  return out;
}

}  // namespace

TextLocation LocationOfOffset(std::string_view text, std::size_t offset) {
  TextLocation location;
  // Columns count bytes, so a multi-byte UTF-8 character advances by more than one. An offset past
  // the end gives the end of the text.
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++location.line;
      location.column = 1;
    } else {
      ++location.column;
    }
  }
  return location;
}

TextLocation LocateJsonPointer(std::string_view text, std::string_view pointer) {
  Scanner scanner(text);
  scanner.SkipSpace();
  // For "/a/12", from is 1, then 3, then 6, which is past the size of 5 and ends the loop. A
  // trailing slash still yields an empty token, which names an empty key.
  std::size_t from = 1;
  while (from <= pointer.size() && !pointer.empty()) {
    const std::size_t end = std::min(pointer.find('/', from), pointer.size());
    const std::string token = Unescape(pointer.substr(from, end - from));
    std::size_t index = 0;
    const auto [ptr, error] = std::from_chars(token.data(), token.data() + token.size(), index);
    const bool numeric = error == std::errc() && ptr == token.data() + token.size();
    // A number selects an element only inside an array; in an object "3" is looked up as a key.
    const bool entered =
        scanner.Peek() == '[' && numeric ? scanner.EnterElement(index) : scanner.EnterMember(token);
    if (!entered) break;
    from = end + 1;
  }
  scanner.SkipSpace();
  return LocationOfOffset(text, scanner.Position());
}

std::string AppendPointer(std::string_view pointer, std::string_view token) {
  std::string out(pointer);
  out += '/';
  for (char c : token) {
    if (c == '~') {
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else {
      out += c;
    }
  }
  return out;
}

std::string AppendPointer(std::string_view pointer, std::size_t index) {
  return std::string(pointer) + "/" + std::to_string(index);
}

}  // namespace engine::assets
