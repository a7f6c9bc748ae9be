#pragma once

#include "bowling/release.h"

// What every scene with a bowler in it needs.
namespace wickora {

class SwingSelector;

// The release points and the run-up marks.
BowlingEnd AddBowlingEnd(Scene& scene);

// The pitching marker, at its start.
Object& AddMarker(Scene& scene);

// The player's controls for the marker and the swing, on a screen, wired to the selector: the drag area and the arrows
// for touch, two sticks for the second scheme, or only the arrows for the TV's remote.
void AddAimingControls(Object& screen, Object& marker, SwingSelector& selector);

// A picture of the controls that AddAimingControls gives the player.
Object& AddAimingTutorial(Object& screen, const std::string& name);

}  // namespace wickora
