#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/widget.h"

namespace wickora {

// The headset match's strip of this over's balls, with its extras slipped in between them.
class BallStrip final : public Component {
 public:
  static constexpr int kEntries = 7;
  static constexpr int kExtraMarkers = 5;

  enum class Image { Plain, Dot, Boundary };
  struct Mark {
    std::string label;
    Color ink = kBlack;
    Image image = Image::Plain;

    bool empty() const { return label.empty() && image == Image::Plain; }
  };

  struct Disc {
    Link<Picture> face;
    Link<Text> label;
    Link<Widget> dot;
  };
  struct Links {
    std::vector<Disc> discs;  // From the left; enough for every entry and extra.
  };
  Wiring<Links> links{this};

  // An entry that the strip does not have is skipped.
  void SetMark(int ball_index, Mark mark);
  // Puts an extra after that many balls, while there is a marker left.
  void ManageExtraBall(int ball_index, std::string message);
  // Clears the extras, and the whole strip.
  void SetExtrasFalse();
  void ResetBallData();

  // What shows, from the left. The seventh entry shows only once it is marked.
  std::vector<Mark> Marks() const;

  void OnStart() override { Redraw(); }

 private:
  struct Extra {
    int balls_before;
    std::string message;
  };

  void Redraw();

  std::array<Mark, kEntries> ballsData;
  std::vector<Extra> ExtraBalls;
};

}  // namespace wickora
