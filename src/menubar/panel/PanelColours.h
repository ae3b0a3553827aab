#pragma once

#include <QColor>

class QPalette;

// The panel's colours for the desktop's colour scheme. In a light scheme they are the panel's
// own: a white body at 0.9 with a white outline, black captions, a red error and a grey quiet
// status. In a dark scheme the body takes the palette's window colour at the same alpha and
// every text colour is one of the same meaning that stays readable on it.
namespace PanelColours {

inline constexpr float kFillAlpha = 0.9f;
// What text needs against its background to count as readable (WCAG's level for body text).
inline constexpr double kReadableContrast = 4.5;

// The kinds of status text the panel shows; each keeps its meaning in either scheme.
enum class StatusText {
    Caption, // "Status:" before a healthy status
    Quiet,   // the healthy status itself, and anything merely informative
    Error,   // "ERROR:" and the error text
};

// What non-text parts need against what lies beside them to be told apart (WCAG 2.1, 1.4.11).
inline constexpr double kDistinctPartContrast = 3.0;

// The colours of an on/off switch's segments. The selected one stands apart from the others
// by its fill at kDistinctPartContrast or more, and its text reads on that fill.
struct SwitchColours {
    QColor unselectedFill;
    QColor unselectedText;
    QColor selectedFill;
    QColor selectedText;
    // The selected segment's frame, so that it is not told by its fill alone.
    QColor selectedFrame;
    QColor unselectedFrame;
};
SwitchColours switchColours(const QPalette &palette);

// Dark when light text reads better on the palette's window colour than dark text does.
bool isDark(const QPalette &palette);

QColor bodyFill(const QPalette &palette);
QColor outline(const QPalette &palette);
QColor statusTextColour(StatusText kind, const QPalette &palette);

// WCAG's contrast ratio of two opaque colours, from 1 (same luminance) to 21.
double contrastRatio(const QColor &a, const QColor &b);
// The colour `over` shows as when laid at its alpha over the opaque `under`.
QColor composited(const QColor &over, const QColor &under);

} // namespace PanelColours
