#pragma once

#include "art/theme.h"

namespace wickora {

// The sponsors' five posters, shown in turn. Give it a place that is 16 by 9.
Widget& AddPosterCarousel(theme::Parent parent, const Place& place);

// Makes a widget blink for as long as its parent shows.
void MakeBlink(Widget& widget);

}  // namespace wickora
