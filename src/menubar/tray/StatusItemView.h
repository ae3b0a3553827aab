#pragma once

#include "StatusUiSeams.h"
#include "SupervisionPhase.h"

#include <QIcon>
#include <QObject>
#include <QRect>
#include <functional>
#include <optional>

class QSystemTrayIcon;
class QScreen;

// The view of the tray item. It draws the indicator from the supervision's current look (the
// process monitor's stored result once the first real state is known) into the tray icon, keeps the
// highlight while the panel is open and sends its action on a left click. The error text, which a
// square tray cell cannot show, goes into the tooltip.
class StatusItemView : public QObject, public StatusIndicatorView {
    Q_OBJECT
public:
    explicit StatusItemView(QSystemTrayIcon *statusItem, QObject *parent = nullptr);

    QSystemTrayIcon *statusItem() const { return m_statusItem; }

    bool isHighlighted() const { return m_highlighted; }
    // Redraws only when the value changes.
    void setHighlighted(bool highlighted);

    void setAction(std::function<void()> action) { m_action = std::move(action); }

    void setNeedsLayoutAndDisplay() override;

    // Where the tray host shows the item, in Qt's global coordinates (origin top-left).
    // Empty when the host does not tell, which some hosts never do.
    QRect trayGeometry() const;

    // How many times the indicator has been drawn; lets tests see redraw requests.
    int drawCount() const { return m_drawCount; }

    // The icon as currently drawn (all sizes), for tests and screenshots.
    QIcon currentIcon() const { return m_icon; }

    QString currentToolTip() const;
    // The tooltip as last drawn.
    QString shownToolTip() const;
    // Whether the indicator, as last drawn, shows the server failing (red).
    bool showsFailure() const { return m_look == SupervisionPhase::Look::Failing; }

    // The click handler; public so tests can click without a tray host. `pointer` is where
    // the pointer was as the click arrived, `hostPoint` where the tray host said it was (both
    // in Qt's global coordinates), if known.
    void mouseDown(Qt::KeyboardModifiers modifiers, std::optional<QPoint> pointer = {},
                   std::optional<QPoint> hostPoint = {});
    // A left click that a StatusNotifierItem host reported with the point it sent (screen or
    // item coordinates, depending on the host).
    void activatedByHost(QPoint sent);

Q_SIGNALS:
    // The icon, the tooltip or the look changed; for a tray item that is not Qt's own.
    void appearanceChanged();

private:
    void drawRect();
    QIcon iconFor(SupervisionPhase::Look look, bool highlighted);

    QSystemTrayIcon *m_statusItem;
    bool m_highlighted = false;
    std::function<void()> m_action;
    QIcon m_icon;
    SupervisionPhase::Look m_look = SupervisionPhase::Look::Neutral;
    // The indicator's looks, [look][highlighted], each drawn on first use.
    QIcon m_icons[3][2];
    int m_drawCount = 0;
};
