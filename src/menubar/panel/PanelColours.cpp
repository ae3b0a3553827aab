#include "PanelColours.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace PanelColours {

namespace {
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour) {
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// What the body shows at its darkest or lightest: over a black or a white desktop.
QColor worstBackdropFor(const QColor &text, const QColor &fill) {
    const QColor overBlack = composited(fill, Qt::black);
    const QColor overWhite = composited(fill, Qt::white);
    return contrastRatio(text, overBlack) < contrastRatio(text, overWhite) ? overBlack : overWhite;
}

// `wanted`, lightened step by step just far enough to read on the dark body.
QColor readableOnDark(QColor wanted, const QColor &fill) {
    for (int step = 0;
         step < 20 && contrastRatio(wanted, worstBackdropFor(wanted, fill)) < kReadableContrast;
         ++step) {
        wanted = QColor::fromRgbF(wanted.redF() + (1.0f - wanted.redF()) * 0.15f,
                                  wanted.greenF() + (1.0f - wanted.greenF()) * 0.15f,
                                  wanted.blueF() + (1.0f - wanted.blueF()) * 0.15f);
    }
    return wanted;
}
// `colour` a step of `share` of the way to `target`.
QColor towards(const QColor &colour, const QColor &target, float share) {
    return QColor::fromRgbF(colour.redF() + (target.redF() - colour.redF()) * share,
                            colour.greenF() + (target.greenF() - colour.greenF()) * share,
                            colour.blueF() + (target.blueF() - colour.blueF()) * share);
}

QColor betterOfBlackAndWhiteOn(const QColor &fill) {
    return contrastRatio(Qt::black, fill) >= contrastRatio(Qt::white, fill) ? QColor(Qt::black)
                                                                            : QColor(Qt::white);
}
} // namespace

SwitchColours switchColours(const QPalette &palette) {
    SwitchColours colours;
    colours.unselectedFill = palette.color(QPalette::Button);
    colours.unselectedText = palette.color(QPalette::ButtonText);
    colours.unselectedFrame = palette.color(QPalette::Mid);
    colours.selectedFrame = colours.unselectedText;

    // The scheme's selection colour, moved away from the unselected fill (darker beside a
    // light one, lighter beside a dark one) until the two are told apart at a glance. Schemes
    // pick a selection colour for lists, where it needs much less: 1.25:1 was usual.
    const bool unselectedIsLight = contrastRatio(Qt::black, colours.unselectedFill) >
                                   contrastRatio(Qt::white, colours.unselectedFill);
    const QColor away = unselectedIsLight ? QColor(Qt::black) : QColor(Qt::white);
    const QColor wantedText = palette.color(QPalette::HighlightedText);
    // Moving on also helps the scheme's selected text when it lies on the other side.
    const bool textGainsOnTheWay = unselectedIsLight == (luminance(wantedText) > 0.5);
    QColor fill = palette.color(QPalette::Highlight);
    for (int step = 0; step < 30; ++step) {
        const bool distinct = contrastRatio(fill, colours.unselectedFill) >= kDistinctPartContrast;
        const bool textReads = contrastRatio(wantedText, fill) >= kReadableContrast;
        if (distinct && (textReads || !textGainsOnTheWay))
            break;
        fill = towards(fill, away, 0.1f);
    }
    colours.selectedFill = fill;
    colours.selectedText = contrastRatio(wantedText, fill) >= kReadableContrast
                               ? wantedText
                               : betterOfBlackAndWhiteOn(fill);
    return colours;
}

double contrastRatio(const QColor &a, const QColor &b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor composited(const QColor &over, const QColor &under) {
    const float a = over.alphaF();
    return QColor::fromRgbF(over.redF() * a + under.redF() * (1 - a),
                            over.greenF() * a + under.greenF() * (1 - a),
                            over.blueF() * a + under.blueF() * (1 - a));
}

bool isDark(const QPalette &palette) {
    const QColor window = palette.color(QPalette::Window);
    return contrastRatio(Qt::white, window) > contrastRatio(Qt::black, window);
}

QColor bodyFill(const QPalette &palette) {
    QColor fill = isDark(palette) ? palette.color(QPalette::Window) : QColor(Qt::white);
    fill.setAlphaF(kFillAlpha);
    return fill;
}

QColor outline(const QPalette &palette) {
    // On a dark body a white frame would outshine the content; a lighter shade of the body
    // still sets it off from a dark desktop.
    return isDark(palette) ? palette.color(QPalette::Window).lighter(180) : QColor(Qt::white);
}

QColor statusTextColour(StatusText kind, const QPalette &palette) {
    if (!isDark(palette)) {
        switch (kind) {
        case StatusText::Caption:
            return QColor(0, 0, 0);
        case StatusText::Quiet:
            return QColor(128, 128, 128);
        case StatusText::Error:
            return QColor(255, 0, 0);
        }
    }
    const QColor fill = bodyFill(palette);
    switch (kind) {
    case StatusText::Caption:
        return readableOnDark(palette.color(QPalette::WindowText), fill);
    case StatusText::Quiet:
        return readableOnDark(QColor(160, 160, 160), fill);
    case StatusText::Error:
        return readableOnDark(QColor(255, 102, 102), fill);
    }
    return {};
}

} // namespace PanelColours
