/*
 * Records a play when a slot shows a new play id, by comparing the submitted voices with the copy
 * kept from the previous call.
 */
#include "engine/audio/null_audio_device.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"

namespace engine::audio {

NullAudioDevice::NullAudioDevice() {
  plays_.reserve(2 * kKeptPlays);
  voices_.reserve(kUsualVoices);
}

void NullAudioDevice::Submit(std::span<const Voice> voices, std::uint64_t sequence) {
  const std::size_t known = voices_.size();
  for (std::size_t i = 0; i < voices.size(); ++i) {
    const Voice& v = voices[i];
    const bool fresh = i >= known || voices_[i].playId != v.playId;
    if (fresh && v.playing && v.clip != nullptr) {
      // Set nodes do not move, so the views held by recorded plays stay valid as names are added.
      auto name = clipNames_.find(v.clip->Name());
      if (name == clipNames_.end()) name = clipNames_.emplace(v.clip->Name()).first;
      // Erasing before the vector is full avoids a reallocation; the newest 1024 plays remain.
      if (plays_.size() == plays_.capacity()) {
        plays_.erase(plays_.begin(), plays_.end() - static_cast<std::ptrdiff_t>(kKeptPlays));
      }
      plays_.push_back({*name, Time::FrameCount(), v.gainLeft, v.gainRight, v.step});
    }
  }
  voices_.assign(voices.begin(), voices.end());
  released_ = sequence + 1;  // nothing is read after the call
}

}  // namespace engine::audio
