#include "apps/spellpath/autoplay/payload_text.h"

#include <charconv>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/enemies/elements/conditon_message.h"
#include "game/enemies/enemy/enemy.h"
#include "game/features/feature.h"
#include "game/level/data/level_data.h"
#include "game/level/flow/control_point.h"

namespace Autoplay::PayloadText {

namespace {

// The quotes keep cases apart: a null pointer gives a bare none, an empty string gives "", and a
// string that reads none gives "none".
void AppendName(std::string& out, const std::string* name) {
  out += ' ';
  out += name != nullptr ? Quoted(*name) : "none";
}

void AppendId(std::string& out, const Data::Hands::HandConfig* hand) {
  out += hand != nullptr ? hand->Id() : "none";
}

}  // namespace

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // The escape goes in front of the character, so a"b\c comes out as "a\"b\\c" and the closing
    // quote stays unambiguous.
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

void Append(std::string&, const engine::rx::Unit&) {}

void Append(std::string& out, bool value) {
  out += value ? " true" : " false";
}

void Append(std::string& out, float value) {
  // The shortest text that reads back as the same number.
  char text[32];
  // to_chars writes no terminating zero, so the text ends at result.ptr; 32 characters are enough
  // for the shortest form of a float, and 0.1f gives 0.1.
  const auto result = std::to_chars(text, text + sizeof text, value);
  out += ' ';
  out.append(text, result.ptr);
}

void Append(std::string& out, std::int64_t value) {
  out += ' ';
  out += std::to_string(value);
}

void Append(std::string& out, const std::string& value) {
  AppendName(out, &value);
}

void Append(std::string& out, const Data::Levels::LevelData* level) {
  AppendName(out, level != nullptr ? &level->SceneName() : nullptr);
}

void Append(std::string& out, const Data::Levels::LevelMetaData& meta) {
  AppendName(out, &meta.Name);
}

void Append(std::string& out, ::Levels::ControlPoint* point) {
  if (point == nullptr) {
    out += " none";
    return;
  }
  // Its place among the stops of the path: the spline's control points that carry a stop.
  const engine::Transform* path = point->GetTransform().Parent();
  // Stays 0 for a point without a parent.
  int index = 0;
  if (path != nullptr) {
    for (const engine::Transform* child : path->Children()) {
      // Stops before the point itself is counted, so the index starts at 0. With children stop,
      // plain, stop, the last one has one stop before it and gets index 1.
      if (child == &point->GetTransform()) break;
      if (child->GetGameObject().GetComponent<::Levels::ControlPoint>() != nullptr) ++index;
    }
  }
  // The explicit type picks the integer overload; a plain int would convert equally well to bool,
  // float and int64 and not compile.
  Append(out, std::int64_t{index});
}

void Append(std::string& out, Enemies::Enemy* enemy) {
  AppendName(out, enemy != nullptr ? &enemy->GetGameObject().Name() : nullptr);
}

void Append(std::string& out, const Data::Elements::ConditonMessage& message) {
  // Both parts are written even when missing, so the line has two fields in each case, such as
  // none none.
  Append(out, message.Target);
  const Data::Symbol* element = message.Condition.Element;
  AppendName(out, element != nullptr ? &element->Id() : nullptr);
}

void Append(std::string& out, const Data::Skins::SkinSelectionData& selection) {
  AppendName(out, &selection.EntityId);
  AppendName(out, &selection.SkinId);
}

void Append(std::string& out, const Data::Features::Feature& feature) {
  out += ' ';
  AppendId(out, feature.FirstHand);
  out += '+';
  AppendId(out, feature.SecondHand);
}

void Append(std::string& out, const Data::RateUs::RateUsRequest& request) {
  out += request.IsCalledFromSettings ? " settings=true" : " settings=false";
  out += request.ShouldTransitionToLobby ? " lobby=true" : " lobby=false";
}

void Append(std::string& out, const Data::Analytics::RateUsTrackData& data) {
  AppendName(out, &data.ShowReason);
  Append(out, std::int64_t{data.RateResult});
}

void Append(std::string& out, Data::Contracts::IRewardedVideoListener* listener) {
  out += ' ';
  out += listener != nullptr ? Data::Analytics::ToString(listener->ShowReason()) : "none";
}

void Append(std::string& out, Data::Contracts::IInterstitialListener* listener) {
  const auto* component = dynamic_cast<const engine::Component*>(listener);
  AppendName(out, component != nullptr ? &component->GetGameObject().Name() : nullptr);
}

void Append(std::string& out, const Data::Analytics::AdRevenueData& data) {
  char value[32];
  const auto result = std::to_chars(value, value + sizeof value, data.Value);
  out += ' ';
  out.append(value, result.ptr);
  // The amount comes first and then these six texts in fixed order; a field is known only by its
  // position, so reordering them changes the trace format.
  for (const std::string* text : {&data.Currency, &data.InstanceName, &data.AdNetwork, &data.AdUnit,
                                  &data.AdPlacement, &data.AdPlatform}) {
    AppendName(out, text);
  }
}

void Append(std::string& out, const Data::Analytics::RVTrackData& data) {
  out += ' ';
  out += Data::Analytics::ToString(data.ShowReason);
}

}  // namespace Autoplay::PayloadText
