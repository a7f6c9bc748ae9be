/*
 * Merges the over's balls and its extras into one row of marks and paints them on the discs from
 * the left. Each change ends in Redraw, which builds the whole row anew with Marks, so no disc is
 * updated by itself.
 */
#include "headset/ball_strip.h"

namespace wickora {
namespace {

constexpr Color kExtraInk{0, 0, 1, 1};
constexpr Color kBoundaryDisc = Rgb(0x1d2f7a);
constexpr Color kUnbowledDisc{1, 1, 1, 0.18f};

bool IsStripEntry(int ball_index) { return ball_index >= 0 && ball_index < BallStrip::kEntries; }

}  // namespace

void BallStrip::SetMark(int ball_index, Mark mark) {
  if (!IsStripEntry(ball_index)) return;
  ballsData[ball_index] = std::move(mark);
  Redraw();
}

void BallStrip::ManageExtraBall(int ball_index, std::string message) {
  // Once the five markers are used, further extras are dropped.
  if (!IsStripEntry(ball_index) || std::ssize(ExtraBalls) == kExtraMarkers) return;
  ExtraBalls.push_back({ball_index, std::move(message)});
  Redraw();
}

void BallStrip::SetExtrasFalse() {
  ExtraBalls.clear();
  Redraw();
}

void BallStrip::ResetBallData() {
  ballsData = {};
  SetExtrasFalse();
}

std::vector<BallStrip::Mark> BallStrip::Marks() const {
  std::vector<Mark> marks;
  for (int ball = 0; ball < kEntries; ++ball) {
    // Extras go in ahead of the entry with their number: a lone extra after 2 balls comes third,
    // before entry 2. Those with the same number keep their order of arrival.
    for (const Extra& extra : ExtraBalls) {
      if (extra.balls_before == ball) marks.push_back({extra.message, kExtraInk});
    }
    marks.push_back(ballsData[ball]);
  }
  // The last mark is the seventh entry, never an extra, as extras are added before their entry.
  if (marks.back().empty()) marks.pop_back();
  return marks;
}

void BallStrip::Redraw() {
  const std::vector<Mark> marks = Marks();
  for (std::size_t i = 0; i < links->discs.size(); ++i) {
    const Disc& disc = links->discs[i];
    disc.face->Show(i < marks.size());
    if (i >= marks.size()) continue;
    const Mark& mark = marks[i];
    disc.face->color = mark.empty() ? kUnbowledDisc : mark.image == Image::Boundary ? kBoundaryDisc : kWhite;
    disc.face->border_width = mark.image == Image::Boundary ? 2 : 0;
    disc.label->text = mark.label;
    disc.label->color = disc.face->border_color = mark.ink;
    disc.dot->Show(mark.image == Image::Dot);
  }
}

}  // namespace wickora
