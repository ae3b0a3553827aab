#pragma once

#include <Qt>
#include <optional>

// How fast the panel opens. Holding Shift on the click that opens it slows the animation down
// tenfold so the placement can be watched; Shift with Option (Alt) also writes the placement
// to the log. Any other combination opens at normal speed.
struct OpeningPace {
    int durationMs = 150;
    bool logPlacement = false;
};

// `leftPressModifiers` are those of the left click being handled, nothing when the opening
// was not caused by a click.
OpeningPace openingPace(std::optional<Qt::KeyboardModifiers> leftPressModifiers);
