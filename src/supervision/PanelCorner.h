#pragma once

#include <QString>
#include <array>
#include <optional>

// The corner of the screen where the panel opens when nothing tells where the tray item is
// (a tray host that gives no geometry and no usable pointer position). The operator picks it
// from the tray menu; it is kept in the app's own settings as the key text below.
enum class PanelCorner { TopRight, BottomRight, TopLeft, BottomLeft };

namespace PanelCorners {

// In the order the tray menu offers them; the first is the default, where most desktops
// keep their tray.
inline constexpr std::array<PanelCorner, 4> kAll{PanelCorner::TopRight, PanelCorner::BottomRight,
                                                 PanelCorner::TopLeft, PanelCorner::BottomLeft};
inline constexpr PanelCorner kDefault = PanelCorner::TopRight;

inline bool isTop(PanelCorner corner) {
    return corner == PanelCorner::TopRight || corner == PanelCorner::TopLeft;
}
inline bool isRight(PanelCorner corner) {
    return corner == PanelCorner::TopRight || corner == PanelCorner::BottomRight;
}

// How the corner is written in the settings file.
inline QString key(PanelCorner corner) {
    switch (corner) {
    case PanelCorner::TopRight:
        return QStringLiteral("top-right");
    case PanelCorner::BottomRight:
        return QStringLiteral("bottom-right");
    case PanelCorner::TopLeft:
        return QStringLiteral("top-left");
    case PanelCorner::BottomLeft:
        return QStringLiteral("bottom-left");
    }
    return {};
}

inline std::optional<PanelCorner> fromKey(const QString &text) {
    for (PanelCorner corner : kAll) {
        if (key(corner) == text.trimmed())
            return corner;
    }
    return std::nullopt;
}

} // namespace PanelCorners
