#include "OpeningPace.h"

namespace {
constexpr int kNormalDurationMs = 150;
constexpr int kSlowMotionFactor = 10;
} // namespace

OpeningPace openingPace(std::optional<Qt::KeyboardModifiers> leftPressModifiers) {
    OpeningPace pace{kNormalDurationMs, false};
    if (!leftPressModifiers)
        return pace;
    // Only an exact combination counts: Shift with Control or Super held is not slow motion.
    // Caps Lock is not among Qt's modifiers, so Shift with Caps Lock on counts as Shift alone.
    const Qt::KeyboardModifiers held = *leftPressModifiers;
    const bool shiftOnly = held == Qt::ShiftModifier;
    const bool shiftAndOption = held == (Qt::ShiftModifier | Qt::AltModifier);
    if (shiftOnly || shiftAndOption)
        pace.durationMs = kNormalDurationMs * kSlowMotionFactor;
    pace.logPlacement = shiftAndOption;
    return pace;
}
