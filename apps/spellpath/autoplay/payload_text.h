#pragma once

#include <cstdint>
#include <string>

#include "engine/rx/unit.h"
#include "game/core/hub/hub.h"

// The short form of each hub payload that the trace prints after the signal's name: numbers and
// bools as they are, strings and names quoted, `LevelData` as its scene name, `LevelMetaData` as
// its `Name`, a `ControlPoint` as its index among the stops of its path, an `Enemy` or an
// interstitial listener as its object's name, a rewarded listener as its `ShowReason`, a
// `Feature` as its two hand ids joined by "+", `RateUsRequest` as `settings=<bool>
// lobby=<bool>`, other records as their fields in order, a missing object as `none`. Each
// appends to `out`, a space first, or nothing when the payload holds nothing to show (unit).
namespace Autoplay::PayloadText {

void Append(std::string& out, const engine::rx::Unit&);
void Append(std::string& out, bool value);
void Append(std::string& out, float value);
void Append(std::string& out, std::int64_t value);
void Append(std::string& out, const std::string& value);
void Append(std::string& out, const Data::Levels::LevelData* level);
void Append(std::string& out, const Data::Levels::LevelMetaData& meta);
void Append(std::string& out, ::Levels::ControlPoint* point);
void Append(std::string& out, Enemies::Enemy* enemy);
void Append(std::string& out, const Data::Elements::ConditonMessage& message);
void Append(std::string& out, const Data::Skins::SkinSelectionData& selection);
void Append(std::string& out, const Data::Features::Feature& feature);
void Append(std::string& out, const Data::RateUs::RateUsRequest& request);
void Append(std::string& out, const Data::Analytics::RateUsTrackData& data);
void Append(std::string& out, Data::Contracts::IRewardedVideoListener* listener);
void Append(std::string& out, Data::Contracts::IInterstitialListener* listener);
void Append(std::string& out, const Data::Analytics::AdRevenueData& data);
void Append(std::string& out, const Data::Analytics::RVTrackData& data);

// `text` in double quotes, with quotes and backslashes inside escaped.
std::string Quoted(const std::string& text);

}  // namespace Autoplay::PayloadText
