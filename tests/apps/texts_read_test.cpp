// Every text of the game's screens and ad overlays, laid out as the window lays it out, at the
// screens players meet: a small phone, a tall phone and a landscape window. A text must show
// whole (no line cut, no word broken), keep clear of the texts shown beside it, be big enough
// to read, and cast a shadow wherever nothing solid lies behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/text/text_layout.h"
#include "game/ui/widgets/resizable_text.h"
#include "tests/apps/main_scene_app.h"

namespace {

using engine::Vector2;
using engine::ui::Rect;

// The longest text the game writes into each label it fills in (levels in the hundreds, coins in
// the tens of thousands), and whether the label is a title. Titles are the texts that name a
// screen or show its one big number; every other text is body text.
struct Label {
  const char* path;
  const char* longest;  // null: the authored text
  bool title;
};
constexpr Label kLabels[] = {
    {"Screens/Lobby panel/Level", "LEVEL 999", true},
    {"Screens/Lobby panel/Coins/Value", "99999", false},
    {"Screens/Game screen/Panel/Coins/Value", "99999", false},
    {"Screens/Game screen/Panel/Progress/Current", "999", false},
    {"Screens/Game screen/Panel/Progress/Next", "999", false},
    {"Screens/Win screen/Panel/Title", "Level 999 completed!", true},
    {"Screens/Win screen/Panel/Coins/Value", "99999", false},
    {"Screens/Win screen/Panel/Scores/Reward", "+2500", true},
    {"Screens/Win screen/Panel/Unlock/Pair/Percent", "100%", false},
    {"Screens/Fail screen/Panel/Title", "Level 999", true},
    {"Screens/Fail screen/Panel/Failed", nullptr, true},
    {"Screens/Laboratory/Panel/Title", nullptr, true},
    {"Screens/Craft laboratory/Panel/Title", nullptr, true},
    {"Screens/Craft laboratory/Panel/Name", "Laser Bunnies", false},
    {"Screens/Popup/Text", "Coins x10!", false},
    {"Ad service/Rewarded video/Title", nullptr, true},
    {"Ad service/Rewarded video/Countdown", "Reward earned!", true},
    {"Ad service/Interstitial/Title", nullptr, true},
    {"Ad service/Error popup/Text", "No video right now.\nTry again later!", false},
};

// Parts of one screen that are never shown together: the win screen's stages, and the buttons
// that take each other's place.
constexpr std::pair<const char*, const char*> kAlternates[] = {
    {"Screens/Win screen/Panel/Scores", "Screens/Win screen/Panel/Unlock"},
    {"Screens/Win screen/Panel/Unlock/UnlockNow", "Screens/Win screen/Panel/Unlock/TryHand"},
    {"Screens/Win screen/Panel/Unlock/Continue", "Screens/Win screen/Panel/Unlock/NoThanks"},
    {"Screens/Laboratory/Panel/Left menu", "Screens/Laboratory/Panel/Right menu"},
    {"Screens/Laboratory/Panel/Left menu/Beams", "Screens/Laboratory/Panel/Left menu/Throws"},
    {"Screens/Laboratory/Panel/Right menu/Beams", "Screens/Laboratory/Panel/Right menu/Throws"},
    {"Screens/Craft laboratory/Panel/Choose", "Screens/Craft laboratory/Panel/Name"},
    {"Screens/Craft laboratory/Panel/Merge", "Screens/Craft laboratory/Panel/MergeForVideo"},
    {"Screens/Craft laboratory/Panel/Merge", "Screens/Craft laboratory/Panel/Apply"},
    {"Screens/Craft laboratory/Panel/MergeForVideo", "Screens/Craft laboratory/Panel/Apply"},
};

// Texts of one group can be on screen together: each screen under its canvas, with the popup
// that shows over the game screen.
std::string GroupOf(const std::string& path) {
  if (path.starts_with("Screens/Popup/")) return "Screens/Game screen";
  const std::size_t first = path.find('/');
  return path.substr(0, path.find('/', first + 1));
}

constexpr float kBodyHeight = 0.025f;  // of the screen's height
constexpr float kTitleHeight = 0.05f;  // of the screen's height
constexpr float kSolidBacking = 0.6f;  // the opacity behind which a text needs no shadow
constexpr float kSlack = 0.5f;         // pixels of rounding

std::string PathOf(const engine::GameObject& object) {
  const engine::Transform* parent = object.GetTransform().Parent();
  return parent == nullptr ? object.Name() : PathOf(parent->GetGameObject()) + "/" + object.Name();
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

float HorizontalShare(engine::ui::TextAnchor a) {
  using enum engine::ui::TextAnchor;
  if (a == UpperLeft || a == MiddleLeft || a == LowerLeft) return 0.0f;
  if (a == UpperRight || a == MiddleRight || a == LowerRight) return 1.0f;
  return 0.5f;
}

std::string Show(const Rect& r) {
  std::ostringstream out;
  out << "[" << r.min.x << ", " << r.min.y << " .. " << r.max.x << ", " << r.max.y << "]";
  return out.str();
}

class TextsRead : public testing_support::MainSceneApp {
 protected:
  struct Laid {
    std::string path;
    const engine::ui::Text* text;
    Rect box;   // its rectangle on the screen
    Rect ink;   // where its lines are drawn
    Rect seen;  // the part of `ink` its scroll view's window shows (all of it outside one)
    float pixels;
    bool title;
  };

  TextsRead() : MainSceneApp("texts") {}

  // Every text of the screens and the ad service, the labels the game fills in set to their
  // longest, whether shown now or not, and unfolded: a panel folded to nothing (the settings)
  // or popping in is laid out at its full size.
  std::vector<engine::ui::Text*> Texts() {
    std::vector<engine::ui::Text*> out;
    for (const auto& scene : app_->GetWorld().Scenes()) {
      for (const engine::GameObject* root : scene->RootObjects()) {
        if (root->Name() != "Screens" && root->Name() != "Ad service") continue;
        root->GetComponentsInChildren(out, true);
      }
    }
    for (engine::ui::Text* text : out) {
      for (engine::Transform* at = &text->GetGameObject().GetTransform(); at != nullptr;
           at = at->Parent())
        at->SetLocalScale(engine::Vector3(1.0f));
      const std::string path = PathOf(text->GetGameObject());
      for (const Label& label : kLabels) {
        if (path != label.path || label.longest == nullptr) continue;
        if (auto* resizable = text->GetGameObject().GetComponent<UI::ResizableText>())
          resizable->SetText(label.longest);
        else
          text->SetText(label.longest);
      }
    }
    return out;
  }

  std::vector<Laid> LayOut(const std::vector<engine::ui::Text*>& texts, Vector2 screen) {
    engine::input::InputSystem::For(app_->GetWorld()).SetScreenSize(screen);
    std::vector<Laid> out;
    for (const engine::ui::Text* text : texts) {
      const engine::ui::RectTransform* rect = text->Rect();
      if (rect == nullptr || text->GetText().empty()) continue;
      const engine::ui::text::Font* font = fonts_.Get(text->Font(), text->GetFontStyle());
      if (font == nullptr) continue;
      Laid laid{PathOf(text->GetGameObject()), text, rect->ScreenRect(), {}, {}, 0.0f, false};
      for (const Label& label : kLabels)
        laid.title = laid.title || (laid.path == label.path && label.title);
      engine::ui::text::TextSettings settings =
          engine::ui::text::SettingsOf(*text, rect->WorldScale().y);
      laid.pixels = settings.pixelSize;
      settings.vertical = engine::ui::VerticalWrapMode::Overflow;  // show what a cut would hide
      const auto layout =
          engine::ui::text::LayOutText(text->GetText(), *font, settings, laid.box.Size());
      const float left = (laid.box.Size().x - layout.size.x) * HorizontalShare(text->Alignment());
      const float top = layout.glyphs.empty()
                            ? laid.box.Size().y
                            : layout.glyphs.front().pen.y + font->Metrics(laid.pixels).ascent;
      laid.ink = {laid.box.min + Vector2(left, top - layout.size.y),
                  laid.box.min + Vector2(left + layout.size.x, top)};
      // A list scrolled out of its window is not on the screen until it is scrolled back.
      laid.seen = laid.ink;
      if (const std::optional<Rect> window = MaskOf(*text)) {
        if (!Overlap(laid.ink, *window)) continue;
        laid.seen = {glm::max(laid.ink.min, window->min), glm::min(laid.ink.max, window->max)};
      }
      // A word wider than the box is the only thing the layout breaks between letters.
      settings.horizontal = engine::ui::HorizontalWrapMode::Overflow;
      std::istringstream words(text->GetText());
      for (std::string word; words >> word;) {
        const float width =
            engine::ui::text::LayOutText(word, *font, settings, laid.box.Size()).size.x;
        if (width > laid.box.Size().x + kSlack) {
          ADD_FAILURE() << laid.path << ": \"" << word << "\" (" << width
                        << " px) is broken mid-word in a box " << laid.box.Size().x << " px wide";
        }
      }
      out.push_back(laid);
    }
    return out;
  }

  // The window of the nearest masking ancestor (a scroll view's), if any.
  static std::optional<Rect> MaskOf(const engine::ui::Text& text) {
    for (const engine::Transform* at = &text.GetGameObject().GetTransform(); at != nullptr;
         at = at->Parent()) {
      const auto* rect = at->GetGameObject().GetComponent<engine::ui::RectTransform>();
      if (rect != nullptr && at->GetGameObject().GetComponent<engine::ui::RectMask>() != nullptr)
        return rect->ScreenRect();
    }
    return std::nullopt;
  }
  // Whether an image at least `kSolidBacking` opaque, on the text's own object or above it,
  // covers the text's lines.
  static bool Backed(const Laid& laid) {
    for (const engine::Transform* at = &laid.text->GetGameObject().GetTransform(); at != nullptr;
         at = at->Parent()) {
      const auto* image = at->GetGameObject().GetComponent<engine::ui::Image>();
      const auto* rect = at->GetGameObject().GetComponent<engine::ui::RectTransform>();
      if (image != nullptr && rect != nullptr && image->GetColor().a >= kSolidBacking &&
          Inside(laid.ink, rect->ScreenRect()))
        return true;
    }
    return false;
  }

  static bool Alternates(const std::string& a, const std::string& b) {
    for (const auto& [one, other] : kAlternates) {
      const auto under = [](const std::string& path, const std::string& root) {
        return path == root || path.starts_with(root + "/");
      };
      if ((under(a, one) && under(b, other)) || (under(a, other) && under(b, one))) return true;
    }
    return false;
  }

  engine::ui::text::FontLibrary fonts_{SPELLPATH_ASSETS_DIR};
};

TEST_F(TextsRead, EveryTextShowsWholeApartBigEnoughAndShadedAtEachScreenSize) {
  ASSERT_TRUE(app_->Boot());
  const std::vector<engine::ui::Text*> texts = Texts();
  ASSERT_GT(texts.size(), 20u) << "the screens and the ad overlays were not found";
  for (const Label& label : kLabels) {
    EXPECT_TRUE(std::ranges::any_of(
        texts, [&](const engine::ui::Text* t) { return PathOf(t->GetGameObject()) == label.path; }))
        << label.path << " is gone: update this test's labels";
  }

  for (const Vector2 screen : {Vector2(540, 960), Vector2(1080, 2340), Vector2(1280, 720)}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + " x " +
                 std::to_string(static_cast<int>(screen.y)));
    const Rect whole{Vector2(0.0f), screen};
    const std::vector<Laid> laid = LayOut(texts, screen);
    for (const Laid& t : laid) {
      EXPECT_TRUE(Inside(t.ink, t.box)) << t.path << ": \"" << t.text->GetText() << "\" needs "
                                        << Show(t.ink) << " but its rectangle is " << Show(t.box);
      EXPECT_TRUE(Inside(t.seen, whole)) << t.path << " runs off the screen: " << Show(t.seen);
      const float least = (t.title ? kTitleHeight : kBodyHeight) * screen.y;
      EXPECT_GE(t.pixels + kSlack, least)
          << t.path << " is " << t.pixels << " px high, under the " << least << " px a "
          << (t.title ? "title" : "body text") << " needs";
      EXPECT_TRUE(Backed(t) || t.text->HasShadow())
          << t.path << " lies over the 3D view without a shadow";
    }
    for (std::size_t i = 0; i < laid.size(); ++i) {
      for (std::size_t j = i + 1; j < laid.size(); ++j) {
        const Laid& a = laid[i];
        const Laid& b = laid[j];
        if (GroupOf(a.path) != GroupOf(b.path) || Alternates(a.path, b.path)) continue;
        EXPECT_FALSE(Overlap(a.seen, b.seen))
            << a.path << " " << Show(a.seen) << " overlaps " << b.path << " " << Show(b.seen);
      }
    }
  }
}

}  // namespace
