#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls.h"

// Small self-running pieces of the interface.
namespace wickora {

// A carousel: shows its pictures one at a time, loading each from an image asset as its first turn comes.
class swipeImage final : public Component {
 public:
  struct Slide {
    Link<Picture> adsImage_;
    std::string imageAsset;
  };

  swipeImage(std::vector<Slide> slides, float seconds_each) : adDelay(seconds_each), slides_(std::move(slides)) {}

  float adDelay;
  std::size_t adIndex = 0;

  void OnStart() override;

 private:
  void ShowCurrent();

  std::vector<Slide> slides_;
};

// The buttons of a panel that switches parts of the scene on and off.
class btnmanager final : public Component {
 public:
  struct Links {
    Link<Object> Stadium, uitop, bottomui, ground, banners, crowd;
  };
  Wiring<Links> links{this};

  void stadium() { Flip(*links->Stadium); }
  void Banners() { Flip(*links->banners); }
  void TopUi() { Flip(*links->uitop); }
  void BottomUi() { Flip(*links->bottomui); }
  void crowd_() { Flip(*links->crowd); }
  void ground_() { Flip(*links->ground); }

 private:
  static void Flip(Object& part) { part.SetActive(!part.active()); }
};

// Blinks a text.
class textAnimator final : public Component {
 public:
  struct Links {
    Link<Object> text_;
  };
  Wiring<Links> links{this};

  void TextBlink_() { links->text_->SetActive(!links->text_->active()); }

  void OnStart() override;
};

// Fills the picture on its object, from empty each time it is shown.
class TextFilling final : public Component {
 public:
  explicit TextFilling(float fill_per_second) : fillSpeed(fill_per_second) {}

  float fillSpeed;

  void OnEnable() override { thisImage = object().Get<Picture>(); }
  void OnFrame() override;
  void OnDisable() override;

 private:
  Ref<Picture> thisImage;
};

// Scrolls a list to its end in 10 s, and begins again.
class TextScrollingScript final : public Component {
 public:
  struct Links {
    Link<ScrollBar> bar_;
  };
  Wiring<Links> links{this};

  void OnFrame() override;
};

}  // namespace wickora
