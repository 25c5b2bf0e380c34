#include "engine/audio/null_audio_device.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"

namespace engine::audio {

NullAudioDevice::NullAudioDevice() {
  plays_.reserve(2 * kKeptPlays);
  voices_.reserve(kUsualVoices);
  clipNames_.reserve(kUsualVoices);
  nameBlocks_.reserve(16);
  nameBlocks_.push_back(std::make_unique_for_overwrite<char[]>(kNameBlock));
  nameEnd_ = nameBlocks_.back().get();
  nameRoom_ = kNameBlock;
}

std::string_view NullAudioDevice::KeptName(std::string_view name) {
  for (const std::string_view kept : clipNames_)
    if (kept == name) return kept;
  if (name.size() > nameRoom_) {
    const std::size_t size = std::max(kNameBlock, name.size());
    nameBlocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
    nameEnd_ = nameBlocks_.back().get();
    nameRoom_ = size;
  }
  std::copy(name.begin(), name.end(), nameEnd_);
  const std::string_view kept(nameEnd_, name.size());
  nameEnd_ += name.size();
  nameRoom_ -= name.size();
  clipNames_.push_back(kept);
  return kept;
}

void NullAudioDevice::Submit(std::span<const Voice> voices, std::uint64_t sequence) {
  const std::size_t known = voices_.size();
  for (std::size_t i = 0; i < voices.size(); ++i) {
    const Voice& v = voices[i];
    const bool fresh = i >= known || voices_[i].playId != v.playId;
    if (fresh && v.playing && v.clip != nullptr) {
      const std::string_view name = KeptName(v.clip->Name());
      if (plays_.size() == plays_.capacity()) {
        plays_.erase(plays_.begin(), plays_.end() - static_cast<std::ptrdiff_t>(kKeptPlays));
      }
      plays_.push_back({name, Time::FrameCount(), v.gainLeft, v.gainRight, v.step});
    }
  }
  // Room grows in doublings: a voice count that creeps up frame by frame reallocates rarely.
  if (voices.size() > voices_.capacity())
    voices_.reserve(std::max(voices.size(), 2 * voices_.capacity()));
  voices_.assign(voices.begin(), voices.end());
  released_ = sequence + 1;  // nothing is read after the call
}

}  // namespace engine::audio
