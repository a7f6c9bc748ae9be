#pragma once

#include <string>

#include "art/figure.h"

namespace wickora {

// Left on every figure's body by MakeFigure: how he was made.
struct Casting final : Component {
  explicit Casting(const FigureSetup& made) : setup(made), moves(made.moves) { setup.moves = moves; }

  FigureSetup setup;
  std::string moves;  // What `setup` refers to.
};

// What it takes to make a double of a figure.
inline const FigureSetup& SetupOf(const Object& body) { return Ref<Casting>(body.Get<Casting>())->setup; }

}  // namespace wickora
