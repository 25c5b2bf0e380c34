#include "engine/input/touch_script.h"

#include <algorithm>
#include <charconv>
#include <map>
#include "engine/core/assert.h"

namespace engine::input {

int TouchScript::Stroke::StepFrames() const {
  int frames = 0;
  for (const Step& step : steps)
    frames += step.frames;
  return frames;
}

// Uses up `frame` step by step until it falls inside one, then interpolates from the previous
// target. Starting at x 540 with a move to 800 over 6 frames, frame 3 gives t = 0.5 and x 670.
// Past the last step the finger rests at the last target, or at `start` when there are no steps.
Vector2 TouchScript::Stroke::PositionAt(int frame) const {
  Vector2 from = start;
  int left = frame;
  for (const Step& step : steps) {
    // With `<=` the boundary frame belongs to the step that ends there, so t reaches 1 and the
    // target is hit before the next step begins.
    if (left <= step.frames) {
      const float t = static_cast<float>(left) / static_cast<float>(step.frames);
      return from + (step.to - from) * t;
    }
    left -= step.frames;
    from = step.to;
  }
  return from;
}

// An earlier stroke need not have ended, but the chained calls can no longer reach it, so without
// an end it stays down.
TouchScript& TouchScript::Press(int finger, Vector2 at, int frame) {
  strokes_.push_back(Stroke{finger, std::max(frame, 0), at, {}, End::None});
  return *this;
}

TouchScript::Stroke* TouchScript::Open() {
  ENGINE_ASSERT(!strokes_.empty() && strokes_.back().end == End::None,
                "press before moving a finger");
  if (strokes_.empty() || strokes_.back().end != End::None) return nullptr;
  return &strokes_.back();
}

TouchScript& TouchScript::MoveTo(Vector2 to, int frames) {
  if (Stroke* stroke = Open()) stroke->steps.push_back(Step{to, std::max(frames, 1)});
  return *this;
}

TouchScript& TouchScript::Hold(int frames) {
  if (Stroke* stroke = Open()) {
    // A hold is a move to where the finger already is, so PositionAt needs no separate case for
    // it.
    const Vector2 at = stroke->steps.empty() ? stroke->start : stroke->steps.back().to;
    stroke->steps.push_back(Step{at, std::max(frames, 1)});
  }
  return *this;
}

TouchScript& TouchScript::Release() {
  if (Stroke* stroke = Open()) stroke->end = End::Release;
  return *this;
}

TouchScript& TouchScript::Cancel() {
  if (Stroke* stroke = Open()) stroke->end = End::Cancel;
  return *this;
}

namespace {

// The words are views into the caller's text and must not outlive it. '\r' counts as a blank, so
// lines ending in "\r\n" read the same.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
      ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r')
      ++j;
    if (j > i) words.push_back(line.substr(i, j - i));
    i = j;
  }
  return words;
}

template <class T>
bool ReadNumber(std::string_view word, T& out) {
  const char* end = word.data() + word.size();
  auto [ptr, error] = std::from_chars(word.data(), end, out);
  // from_chars stops at the first character it cannot use, so the end check is what refuses a word
  // like "12px".
  return error == std::errc() && ptr == end;
}

// Reads `<verb> <finger> <keyword> <numbers...> [<keyword2> <number>]` shapes.
struct Line {
  std::vector<std::string_view> words;
  std::string error;

  // The message quotes the word before `index`, so callers check words from left to right and
  // start past index 0.
  bool Expect(std::size_t index, std::string_view keyword) {
    if (index < words.size() && words[index] == keyword) return true;
    error =
        "expected \"" + std::string(keyword) + "\" after \"" + std::string(words[index - 1]) + "\"";
    return false;
  }
  template <class T>
  bool Number(std::size_t index, T& out, std::string_view what) {
    if (index < words.size() && ReadNumber(words[index], out)) return true;
    error = "expected " + std::string(what);
    if (index < words.size()) error += ", found \"" + std::string(words[index]) + "\"";
    return false;
  }
  bool Count(std::size_t count) {
    if (words.size() == count) return true;
    // Callers have already read every word before `count`, so a mismatch here means there is a
    // surplus word to quote.
    error = "unexpected \"" + std::string(words[count]) + "\" at the end";
    return false;
  }
};

}  // namespace

ParsedTouchScript TouchScript::Parse(std::string_view text) {
  TouchScript script;
  // The stroke each finger has open, by index into the script.
  std::map<int, std::size_t> open;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t newline = text.find('\n');
    std::string_view raw = text.substr(0, newline);
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    if (const std::size_t hash = raw.find('#'); hash != std::string_view::npos)
      raw = raw.substr(0, hash);
    Line line{Words(raw), {}};
    if (line.words.empty()) continue;
    auto fail = [&](const std::string& why) {
      return ParsedTouchScript{std::nullopt, "line " + std::to_string(lineNumber) + ": " + why};
    };
    const std::string_view verb = line.words[0];
    int finger = 0;
    if (verb != "press" && verb != "move" && verb != "hold" && verb != "release" &&
        verb != "cancel") {
      return fail("unknown command \"" + std::string(verb) +
                  "\" (press, move, hold, release or cancel)");
    }
    if (!line.Number(1, finger, "a finger number")) return fail(line.error);
    // Looked up once for all verbs: press needs the finger absent from the map, the others need it
    // present.
    auto it = open.find(finger);
    if (verb == "press") {
      Vector2 at{0.0f};
      int frame = 0;
      if (!line.Expect(2, "at") || !line.Number(3, at.x, "an x position") ||
          !line.Number(4, at.y, "a y position") || !line.Expect(5, "frame") ||
          !line.Number(6, frame, "a frame number") || !line.Count(7)) {
        return fail(line.error);
      }
      if (it != open.end()) {
        return fail("finger " + std::to_string(finger) + " is still down; release it first");
      }
      if (frame < 0) return fail("the frame number must not be negative");
      script.Press(finger, at, frame);
      // An index stays good when a later press makes `strokes_` reallocate; a pointer would not.
      open[finger] = script.strokes_.size() - 1;
      continue;
    }
    if (it == open.end()) return fail("finger " + std::to_string(finger) + " is not down");
    Stroke& stroke = script.strokes_[it->second];
    if (verb == "move") {
      Vector2 to{0.0f};
      int frames = 0;
      if (!line.Expect(2, "to") || !line.Number(3, to.x, "an x position") ||
          !line.Number(4, to.y, "a y position") || !line.Expect(5, "over") ||
          !line.Number(6, frames, "a number of frames") || !line.Count(7)) {
        return fail(line.error);
      }
      if (frames < 1) return fail("a move takes at least one frame");
      stroke.steps.push_back(Step{to, frames});
    } else if (verb == "hold") {
      int frames = 0;
      if (!line.Expect(2, "for") || !line.Number(3, frames, "a number of frames") ||
          !line.Count(4)) {
        return fail(line.error);
      }
      if (frames < 1) return fail("a hold takes at least one frame");
      const Vector2 at = stroke.steps.empty() ? stroke.start : stroke.steps.back().to;
      stroke.steps.push_back(Step{at, frames});
    } else {
      if (!line.Count(2)) return fail(line.error);
      stroke.end = verb == "release" ? End::Release : End::Cancel;
      // Frees the finger for a later press, which starts a new stroke. Fingers still in the map
      // when the text ends keep End::None.
      open.erase(it);
    }
  }
  return ParsedTouchScript{std::move(script), {}};
}

}  // namespace engine::input
