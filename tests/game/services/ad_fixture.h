#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/core/data/contracts.h"
#include "game/core/hub/hub.h"
#include "game/core/update/startup.h"
#include "game/services/ad_service.h"
#include "game/services/scripted_ads.h"

namespace services_testing {

using Data::Analytics::RVShowReason;

// A screen that asks for rewarded videos and notes each call it gets, with its frame:
// "Multiplier rewarded@3".
class VideoScreen final : public engine::Component, public Data::Contracts::IRewardedVideoListener {
 public:
  RVShowReason reason = RVShowReason::Multiplier;
  bool errorPopup = true;
  std::vector<std::string>* journal = nullptr;

  RVShowReason ShowReason() const override { return reason; }
  void RewardedVideoAdClosedEvent() override { Note("closed"); }
  void RewardedVideoAdRewardedEvent() override { Note("rewarded"); }
  void RewardedVideoAdShowFailedEvent() override { Note("failed"); }
  bool ShowErrorPopup() const override { return errorPopup; }
  void Ask() { Data::Hub::ShowRewardedVideo.OnNext(this); }

 private:
  void Note(const char* what) {
    journal->push_back(std::string(Data::Analytics::ToString(reason)) + " " + what + "@" +
                       std::to_string(engine::Time::FrameCount()));
  }
};

class InterstitialScreen final : public engine::Component,
                                 public Data::Contracts::IInterstitialListener {
 public:
  std::vector<std::string>* journal = nullptr;

  void InterstitialAdClosedEvent() override { Note("closed"); }
  void InterstitialAdShowFailedEvent() override { Note("failed"); }
  void Ask() { Data::Hub::ShowInterstitial.OnNext(this); }

 private:
  void Note(const char* what) {
    journal->push_back(std::string("interstitial ") + what + "@" +
                       std::to_string(engine::Time::FrameCount()));
  }
};

// The ad service in a world of its own, answering from a script; no remote configuration
// unless a test turns it on.
class AdFixture : public ::testing::Test {
 protected:
  AdFixture() {
    UpdateSys::StartUpdatePasses();
    settings._remoteConfigEnabled = false;
  }

  // Makes the service (it wakes now and starts on the next frame).
  Services::AdService& MakeService(std::vector<Services::RewardedOutcome> script = {},
                                   std::int64_t delay = 1) {
    engine::GameObject& object = world.MainScene().CreateObject("Ads");
    object.SetActive(false);
    service = &object.AddComponent<Services::AdService>();
    service->_settings = &settings;
    service->SetPresenter(std::make_unique<Services::ScriptedAds>(std::move(script), delay));
    object.SetActive(true);
    return *service;
  }
  VideoScreen& MakeVideoScreen(RVShowReason reason, std::string name = "Screen") {
    auto& screen = world.MainScene().CreateObject(std::move(name)).AddComponent<VideoScreen>();
    screen.reason = reason;
    screen.journal = &journal;
    return screen;
  }
  InterstitialScreen& MakeInterstitialScreen() {
    auto& screen = world.MainScene().CreateObject("Win screen").AddComponent<InterstitialScreen>();
    screen.journal = &journal;
    return screen;
  }
  void Frames(int count, float delta = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i)
      world.Step(delta);
  }

  Services::AdServiceSettings settings;
  // Frames of a second or more are not cut short, so that pacing can be tested in a few.
  engine::World world{{0.02f, 10.0f}};
  Services::AdService* service = nullptr;
  std::vector<std::string> journal;
};

}  // namespace services_testing
