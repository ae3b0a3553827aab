#include "PanelController.h"

#include "BackgroundView.h"
#include "CurrentClick.h"
#include "DesktopOpener.h"
#include "Dialogs.h"
#include "HostActivationToken.h"
#include "LayerAnchoring.h"
#include "LayerShell.h"
#include "OpeningPace.h"
#include "OutsideClickCatcher.h"
#include "Panel.h"
#include "PanelDialogWatch.h"
#include "PanelGeometry.h"
#include "PanelInputGrab.h"
#include "ServerSuite.h"
#include "StatusItemView.h"
#include "WaylandGlobals.h"
#include "WindowActivation.h"
#include "stack.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPropertyAnimation>
#include <QScreen>
#include <QUrl>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

Q_LOGGING_CATEGORY(lcPanel, "nerolan.panel")

namespace {
constexpr int kCloseFadeMs = 100;
// The panel is taken off the screen a little after its fade has ended.
constexpr int kOrderOutDelayMs = 200;
// The main settings file's HTTP port when it does not name one.
constexpr int kDefaultHttpPort = 80;
// A tray click that arrives this soon after a focus-loss close was the click that took the
// focus away.
constexpr qint64 kFocusLossClickWindowMs = 300;
// A panel closed this long gives back its native window and drawing buffers; a panel used
// again soon keeps them. Benchmarks shorten the wait through NEROLAN_PANEL_RELEASE_MS.
constexpr int kDefaultReleaseDelayMs = 60'000;

int releaseDelayMs() {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("NEROLAN_PANEL_RELEASE_MS", &ok);
    return ok && ms >= 0 ? ms : kDefaultReleaseDelayMs;
}

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

PanelWindowKind windowKindForPlatform() {
    // A Wayland client cannot position its top-level windows; a layer surface it can anchor
    // to an edge of the screen, where the compositor offers them.
    if (onWayland())
        return LayerShell::compositorOffersIt() ? PanelWindowKind::LayerSurface
                                                : PanelWindowKind::Floating;
    // An X client whose display is served by XWayland. Compositors with the layer shell
    // (wlroots ones, KWin) re-place or tile managed X windows but let an unmanaged one hold the
    // keyboard; one without it (mutter) refuses X clients the keyboard unless it gives them the
    // focus, and leaves a managed window where it asks to be.
    if (QGuiApplication::platformName() == QLatin1String("xcb") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        const bool placesOwnWindows = WaylandGlobals::canAsk() &&
                                      !WaylandGlobals::offered().isEmpty() &&
                                      !WaylandGlobals::offers("zwlr_layer_shell_v1");
        return placesOwnWindows ? PanelWindowKind::Managed : PanelWindowKind::Unmanaged;
    }
    return PanelWindowKind::Placed;
}

// The placement worked out on the screen it applies to.
struct ScreenPlacement {
    PanelGeometry::Placement placement;
    PanelGeometry::ScreenArea area;
    QRect referenceScreen; // in Qt's global coordinates
};

ScreenPlacement placementFor(const PanelGeometry::AnchorChoice &choice, PanelCorner corner,
                             const QSizeF &panelSize) {
    const QRect &trayGeometry = choice.item;
    std::optional<QPoint> pointer = choice.point;
    const QList<QScreen *> screens = QGuiApplication::screens();
    QList<QRect> geometries;
    for (const QScreen *screen : screens)
        geometries.append(screen->geometry());
    const int primary = int(screens.indexOf(QGuiApplication::primaryScreen()));
    // A pointer off every screen says nothing about where the tray is.
    const int pointerScreen = pointer ? PanelGeometry::screenIndexAt(*pointer, geometries) : -1;
    if (pointerScreen < 0)
        pointer.reset();
    const int index = trayGeometry.isEmpty() && pointer
                          ? pointerScreen
                          : PanelGeometry::referenceScreenIndex(trayGeometry, geometries, primary);
    const QScreen *screen = screens.value(index);

    ScreenPlacement result;
    // Qt always offers a screen, a placeholder one when no monitor is connected; the size
    // below only keeps the arithmetic sane should that ever not hold.
    result.referenceScreen = screen ? screen->geometry() : QRect(0, 0, 1440, 900);
    const QRect available = screen ? screen->availableGeometry() : result.referenceScreen;
    result.area.frame = PanelGeometry::globalRect(result.referenceScreen, result.referenceScreen);
    result.area.available = PanelGeometry::globalRect(available, result.referenceScreen);
    // A panel reserving room at the top of the screen is the nearest thing to a menu bar.
    const int topBar = available.top() - result.referenceScreen.top();
    result.area.statusBarThickness =
        topBar > 0 ? double(topBar) : PanelGeometry::kDefaultStatusBarThickness;

    PanelGeometry::Anchor anchor;
    anchor.corner = corner;
    if (!trayGeometry.isEmpty())
        anchor.item = PanelGeometry::globalRect(trayGeometry, result.referenceScreen);
    else if (pointer)
        anchor.pointer = PanelGeometry::globalPoint(*pointer, result.referenceScreen);
    result.placement = PanelGeometry::placePanel(anchor, result.area, panelSize);
    return result;
}
} // namespace

PanelController::PanelController(PanelControllerDelegate *delegate, Dialogs &dialogs,
                                 QObject *parent)
    : QObject(parent)
    , m_delegate(delegate)
    , m_dialogs(dialogs)
    , m_st(std::make_unique<stack>())
    , m_windowKind(windowKindForPlatform())
    // Qt's Wayland windows have no opacity of their own.
    , m_fades(!onWayland())
    , m_webOpener(new DesktopOpener(this)) {
    m_orderOutTimer.setSingleShot(true);
    m_orderOutTimer.setInterval(kOrderOutDelayMs);
    connect(&m_orderOutTimer, &QTimer::timeout, this, &PanelController::orderOut);
    m_releaseTimer.setSingleShot(true);
    m_releaseTimer.setInterval(releaseDelayMs());
    connect(&m_releaseTimer, &QTimer::timeout, this, &PanelController::releaseHiddenWindow);
}

PanelController::~PanelController() = default;

void PanelController::setStatusik(StatusIndicatorView *view) {
    if (auto *previous = dynamic_cast<StatusItemView *>(m_statusik))
        disconnect(previous, &StatusItemView::appearanceChanged, this,
                   &PanelController::supervisionShown);
    m_statusik = view;
    m_st->setStatusik(view);
    if (auto *item = dynamic_cast<StatusItemView *>(view))
        connect(item, &StatusItemView::appearanceChanged, this, &PanelController::supervisionShown);
}

void PanelController::setHasActivePanel(bool active) {
    if (active == m_hasActivePanel)
        return;
    qCDebug(lcPanel, "Panel %s", active ? "opens" : "closes");
    if (active && m_closedByFocusLoss.isValid() &&
        m_closedByFocusLoss.elapsed() < kFocusLossClickWindowMs) {
        m_closedByFocusLoss.invalidate();
        // The panel stays closed; observers re-read it so the tray highlight goes off again.
        Q_EMIT hasActivePanelChanged();
        return;
    }
    if (active) {
        // A dialog of ours is waiting for its answer and holds the app's input. The panel would
        // take the keyboard (as a layer surface or with its X grab, the clicks too) that only
        // the dialog may use, and then nothing could answer it: the dialog comes forward instead.
        QWidget *dialog = QApplication::activeModalWidget();
        if (dialog && dialog->window() != m_window.get()) {
            qCDebug(lcPanel, "A dialog waits for its answer: it comes forward, the panel stays "
                             "closed");
            dialog->raise();
            dialog->activateWindow();
            Q_EMIT hasActivePanelChanged();
            return;
        }
    }
    m_hasActivePanel = active;
    if (active)
        openPanel();
    else
        closePanel();
    // Observers hear of the change only once the opening or closing has been done.
    Q_EMIT hasActivePanelChanged();
}

Panel *PanelController::window() {
    if (m_window)
        return m_window.get();

    m_window = std::make_unique<Panel>(m_windowKind);
    Panel *panel = m_window.get();
    // Says in the log why the panel opens where it does on this desktop.
    switch (m_windowKind) {
    case PanelWindowKind::Placed:
        qCInfo(lcPanel, "The panel is a window placed at the tray item");
        break;
    case PanelWindowKind::Unmanaged:
        qCInfo(lcPanel, "The panel is an unmanaged X window placed at the tray item (XWayland)");
        break;
    case PanelWindowKind::Managed:
        qCInfo(lcPanel, "The panel is an X window at the tray item that the compositor focuses "
                        "(XWayland)");
        break;
    case PanelWindowKind::LayerSurface:
        qCInfo(lcPanel, "The panel is a layer surface at the tray item, or its corner when "
                        "nothing tells where the item is (Wayland)");
        break;
    case PanelWindowKind::Floating:
        qCInfo(lcPanel, "The panel is a floating window that the compositor places (Wayland)");
        break;
    }
    if (m_windowKind == PanelWindowKind::Unmanaged)
        m_inputGrab = new PanelInputGrab(panel);
    m_dialogWatch = new PanelDialogWatch(panel, [this] { return m_hasActivePanel; });
    connect(m_dialogWatch, &PanelDialogWatch::dialogOpened, this, &PanelController::yieldToDialog);
    connect(m_dialogWatch, &PanelDialogWatch::dialogsClosed, this,
            &PanelController::returnFromDialog);
    // When its content needs more room once shown (measured again in the style's metrics, a
    // longer status text, the folder chooser's button) the window grows with it rather than
    // scrolling: where the compositor places it, in place; where we place it, placed again.
    backgroundView()->contentArea()->installEventFilter(this);
    connect(panel, &Panel::resignedKey, this, &PanelController::windowDidResignKey);
    connect(panel, &Panel::cancelOperation, this, [this] {
        qCDebug(lcPanel, "Escape closes the panel");
        setHasActivePanel(false);
    });
    connect(panel, &Panel::clickedOutside, this, [this] {
        qCDebug(lcPanel, "A click into another window closes the panel");
        setHasActivePanel(false);
    });
    connect(panel, &Panel::willClose, this, [this] {
        qCDebug(lcPanel, "The panel's window is being closed");
        setHasActivePanel(false);
    });

    m_grow = new QPropertyAnimation(panel, "geometry", panel);
    m_grow->setObjectName(QStringLiteral("panelGrow"));
    m_fadeIn = new QPropertyAnimation(panel, "windowOpacity", panel);
    m_fadeIn->setObjectName(QStringLiteral("panelFadeIn"));
    m_fadeOut = new QPropertyAnimation(panel, "windowOpacity", panel);
    m_fadeOut->setObjectName(QStringLiteral("panelFadeOut"));
    return panel;
}

BackgroundView *PanelController::backgroundView() {
    return window()->backgroundView();
}

QWidget *PanelController::contentArea() {
    return backgroundView()->contentArea();
}

QRect PanelController::trayGeometry() {
    if (!m_delegate)
        return {};
    // Only the tray view knows where the host shows the item; any other view (or none)
    // leaves the panel to the fallback rectangle.
    const auto *view =
        dynamic_cast<StatusItemView *>(m_delegate->statusItemViewForPanelController(this));
    return view ? view->trayGeometry() : QRect();
}

PanelGeometry::AnchorChoice PanelController::anchorChoice() {
    PanelGeometry::AnchorFacts facts;
    // Without a click being handled the opening came from the tray menu or from a second
    // start of the app; neither says where the item is now.
    const bool byClick = CurrentClick::leftPressModifiers().has_value();
    facts.openedBy =
        byClick ? PanelGeometry::OpenedBy::TrayClick : PanelGeometry::OpenedBy::TrayMenu;
    facts.iconGeometry = trayGeometry();
    facts.hostPoint = CurrentClick::hostPoint();
    facts.pointer = CurrentClick::pointerPosition();
    facts.lastClick = m_lastClick;
    const PanelGeometry::AnchorChoice choice = PanelGeometry::chooseAnchor(facts);
    if (byClick && choice.point)
        m_lastClick = choice.point;
    return choice;
}

void PanelController::openPanel() {
    Panel *panel = window();
    const OpeningPace pace = openingPace(CurrentClick::leftPressModifiers());
    // Spent on this opening whether or not the platform can use it: a token is for one action.
    const QString token = HostActivationToken::take();

    // A close still fading or waiting to take the panel off the screen is overtaken.
    m_orderOutTimer.stop();
    m_releaseTimer.stop();
    m_fadeOut->stop();
    m_grow->stop();
    m_fadeIn->stop();

    if (m_fades)
        panel->setWindowOpacity(0.0);
    if (positionsWindow()) {
        // The panel's size with its arrow on the top or bottom edge (larger when a big font needs
        // more room); a side arrow reshapes it.
        m_openedAt = anchorChoice();
        m_placedSize = backgroundView()->neededSize();
        const ScreenPlacement where = placementFor(
            m_openedAt, m_corner ? m_corner() : PanelCorners::kDefault, QSizeF(m_placedSize));
        const PanelGeometry::Placement &placement = where.placement;
        backgroundView()->setArrowEdge(placement.arrowEdge);
        backgroundView()->setArrowX(placement.arrowX);
        backgroundView()->setShowsArrow(placement.arrow);
        const QRect to = PanelGeometry::toQt(placement.target, where.referenceScreen);
        // The panel starts invisible at the size and place of the status rectangle and grows
        // from there to its full size while it fades in. A managed window opens at its full
        // size: every step of the growth would be a request to the window manager.
        const QRect from = m_windowKind == PanelWindowKind::Managed
                               ? to
                               : PanelGeometry::toQt(placement.statusRect, where.referenceScreen);

        panel->setGeometry(from);
        if (m_windowKind == PanelWindowKind::Managed) {
            panel->createWinId();
            WindowActivation::prepare(panel->windowHandle(), token);
        }
        panel->show();
        panel->raise();
        // Under XWayland the compositor alone hands out the X focus: an X window that takes it
        // itself is refocused away at once, which closed the panel the moment it opened. There
        // the panel's grab brings it the keys instead.
        if (m_windowKind != PanelWindowKind::Unmanaged)
            WindowActivation::activate(panel->windowHandle(), token);
        coverAroundXPanel(to);

        if (pace.logPlacement) {
            qCInfo(lcPanel).noquote()
                << QStringLiteral("Icon is at %1\n\tMenu is on screen %2\n\tWill be animated to %3")
                       .arg(PanelGeometry::describe(placement.statusRect),
                            PanelGeometry::describe(where.area.frame),
                            PanelGeometry::describe(placement.target));
        }
        m_grow->setDuration(pace.durationMs);
        m_grow->setStartValue(from);
        m_grow->setEndValue(to);
        m_grow->start();
    } else if (m_windowKind == PanelWindowKind::LayerSurface) {
        openAsLayerSurface(anchorChoice(), token);
    } else {
        openAtCompositorsPlace(token);
    }
    if (m_fades) {
        m_fadeIn->setDuration(pace.durationMs);
        m_fadeIn->setStartValue(0.0);
        m_fadeIn->setEndValue(1.0);
        m_fadeIn->start();
    }

    // The refresh does not wait for the animation.
    if (m_refreshHook)
        m_refreshHook();
}

void PanelController::openAsLayerSurface(const PanelGeometry::AnchorChoice &choice,
                                         const QString &token) {
    Panel *panel = window();
    m_openedAt = choice;
    const PanelCorner corner = m_corner ? m_corner() : PanelCorners::kDefault;
    const QSize needed = backgroundView()->neededSize();
    LayerAnchoring anchoring;
    QScreen *screen = nullptr;
    if (choice.point || !choice.item.isEmpty()) {
        // The host said where the item is: the panel goes there, on that item's output, against
        // the bar on the nearest edge, its arrow at the item.
        const ScreenPlacement where = placementFor(choice, corner, QSizeF(needed));
        const PanelGeometry::Placement &placement = where.placement;
        const QRect target = PanelGeometry::toQt(placement.target, where.referenceScreen);
        anchoring = LayerAnchorings::atPlace(target, placement.arrowEdge, where.referenceScreen);
        screen = QGuiApplication::screenAt(where.referenceScreen.center());
        backgroundView()->setArrowEdge(placement.arrowEdge);
        backgroundView()->setArrowX(placement.arrowX);
        backgroundView()->setShowsArrow(placement.arrow);
        panel->setFixedSize(target.size());
    } else {
        // Nothing tells where the item is: the remembered corner, without an arrow.
        anchoring = LayerAnchorings::atCorner(corner, int(PanelGeometry::kScreenEdgeGap));
        backgroundView()->setArrowEdge(PanelCorners::isTop(corner) ? ArrowEdge::Top
                                                                   : ArrowEdge::Bottom);
        backgroundView()->setShowsArrow(false);
        backgroundView()->setArrowX(qint64(needed.width() / 2));
        panel->setFixedSize(needed);
    }
    // Made (again, after the native window was given back) before it shows: the surface's role,
    // and its output, are fixed when it first maps.
    if (screen && panel->testAttribute(Qt::WA_WState_Created) && panel->screen() != screen)
        panel->releaseNativeWindow();
    if (screen)
        panel->setScreen(screen);
    panel->createWinId();
    LayerShell::anchor(panel->windowHandle(), anchoring, screen);
    outsideCatcher()->cover(screen);
    panel->show();
    panel->raise();
    WindowActivation::activate(panel->windowHandle(), token);
}

void PanelController::coverAroundXPanel(std::optional<QRect> place) {
    // Through XWayland a click into a Wayland surface (the desktop, a bar, a native window)
    // reaches no X client, and a managed panel keeps the focus when the desktop or the shell's
    // top bar is clicked: either way the panel would not hear of it. A click on the catcher
    // around it, which lies above them all, it does.
    if (m_windowKind != PanelWindowKind::Managed && m_windowKind != PanelWindowKind::Unmanaged)
        return;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || !m_window)
        return;
    const QRect panel = place.value_or(m_window->geometry());
    outsideCatcher()->coverAround(QGuiApplication::screenAt(panel.center()), panel);
}

OutsideClickCatcher *PanelController::outsideCatcher() {
    if (!m_outsideCatcher) {
        m_outsideCatcher = std::make_unique<OutsideClickCatcher>();
        connect(m_outsideCatcher.get(), &OutsideClickCatcher::clicked, this, [this] {
            qCDebug(lcPanel, "A click beside the panel closes it");
            setHasActivePanel(false);
        });
    }
    return m_outsideCatcher.get();
}

void PanelController::openAtCompositorsPlace(const QString &token) {
    Panel *panel = window();
    // Where the compositor puts the window, nothing tells where the tray item is: no arrow.
    backgroundView()->setArrowEdge(ArrowEdge::Top);
    backgroundView()->setShowsArrow(false);
    const QSize size = backgroundView()->neededSize();
    backgroundView()->setArrowX(qint64(size.width() / 2));
    panel->setFixedSize(size);
    panel->show();
    panel->raise();
    WindowActivation::activate(panel->windowHandle(), token);
}

bool PanelController::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::LayoutRequest && m_window && m_window->isVisible() &&
        watched == m_window->backgroundView()->contentArea()) {
        const QSize needed = backgroundView()->neededSize();
        if (positionsWindow())
            placeAgainForContent(needed);
        else if (needed != m_window->size())
            m_window->setFixedSize(needed);
    }
    return QObject::eventFilter(watched, event);
}

void PanelController::placeAgainForContent(const QSize &needed) {
    if (needed == m_placedSize || !m_hasActivePanel)
        return;
    m_placedSize = needed;
    const ScreenPlacement where =
        placementFor(m_openedAt, m_corner ? m_corner() : PanelCorners::kDefault, QSizeF(needed));
    const PanelGeometry::Placement &placement = where.placement;
    backgroundView()->setArrowEdge(placement.arrowEdge);
    backgroundView()->setArrowX(placement.arrowX);
    backgroundView()->setShowsArrow(placement.arrow);
    const QRect to = PanelGeometry::toQt(placement.target, where.referenceScreen);
    qCDebug(lcPanel).noquote() << "The panel's content needs" << needed.width() << "x"
                               << needed.height() << "; placed again at"
                               << PanelGeometry::describe(placement.target);
    // A growth under way ends at the new frame; otherwise the panel takes it at once.
    if (m_grow->state() == QAbstractAnimation::Running)
        m_grow->setEndValue(to);
    else
        m_window->setGeometry(to);
    coverAroundXPanel(to);
}

void PanelController::closePanel() {
    if (!m_window)
        return;
    if (!m_fades) {
        // Nothing to fade out: the panel goes at once.
        m_orderOutTimer.start(0);
        return;
    }
    // Only the fade-in is overtaken; a growing frame finishes where it was going.
    m_fadeIn->stop();
    m_fadeOut->setDuration(kCloseFadeMs);
    m_fadeOut->setStartValue(m_window->windowOpacity());
    m_fadeOut->setEndValue(0.0);
    m_fadeOut->start();
    m_orderOutTimer.start(kOrderOutDelayMs);
}

void PanelController::orderOut() {
    // Reopening stops this timer; checking the state as well keeps a reopened panel on the
    // screen whatever the order of events.
    if (m_hasActivePanel || !m_window)
        return;
    m_grow->stop();
    m_window->hide();
    if (m_outsideCatcher)
        m_outsideCatcher->hide();
    m_releaseTimer.start();
}

void PanelController::setReleaseDelay(std::chrono::milliseconds delay) {
    m_releaseTimer.setInterval(delay);
}

void PanelController::releaseHiddenWindow() {
    if (m_hasActivePanel || !m_window || m_window->isVisible())
        return;
    // Every widget and its settings stay; the next opening makes a new native window, which
    // costs far less than the content's making and is painted as any opening is.
    m_window->releaseNativeWindow();
#if defined(__GLIBC__)
    // The window's and the painting's freed heap goes back to the system rather than waiting
    // in the allocator for an opening that may not come for hours.
    malloc_trim(0);
#endif
}

void PanelController::windowDidResignKey() {
    // A hidden panel losing the focus is no reason to change anything. Some platforms report
    // the loss while the window is being hidden, when it still counts as visible but is
    // already marked hidden. Nor is a dialog of the panel's own taking the focus.
    if (m_dialogWatch && m_dialogWatch->dialogShowing()) {
        qCDebug(lcPanel, "A dialog of the panel has the focus; the panel stays open");
        return;
    }
    if (m_window && m_window->isVisible() && !m_window->isHidden() && m_hasActivePanel) {
        qCDebug(lcPanel, "The panel lost the focus and closes");
        setHasActivePanel(false);
        m_closedByFocusLoss.start();
    }
}

void PanelController::yieldToDialog() {
    if (!m_window)
        return;
    // The window that catches the clicks beside an X panel lies above every managed window,
    // the dialog's included: it gives way while the dialog is up.
    if (m_windowKind != PanelWindowKind::LayerSurface) {
        if (m_outsideCatcher)
            m_outsideCatcher->hide();
        return;
    }
    // A layer surface lies above every window and holds the keyboard while it shows, and the
    // layer under it catches every click beside it: the dialog would get neither.
    qCDebug(lcPanel, "The panel steps aside for a dialog");
    m_window->hide();
    if (m_outsideCatcher)
        m_outsideCatcher->hide();
}

void PanelController::returnFromDialog(QWidget *focus) {
    if (!m_hasActivePanel || !m_window)
        return;
    qCDebug(lcPanel, "The dialog is answered; the panel takes the focus back");
    if (m_window->isHidden()) {
        // It stepped aside: it comes back at its place, without the opening's refresh, so
        // what the operator changed before the dialog is still there.
        if (m_windowKind == PanelWindowKind::LayerSurface)
            openAsLayerSurface(m_openedAt, QString());
        else if (positionsWindow())
            m_window->show();
        else
            openAtCompositorsPlace(QString());
    }
    coverAroundXPanel();
    m_window->raise();
    // The panel takes the keys back as on opening: through the X focus, or its grab.
    if (m_inputGrab)
        m_inputGrab->resume();
    else
        m_window->activateWindow();
    if (focus && focus->window() == m_window.get() && focus->isVisible() && focus->isEnabled())
        focus->setFocus(Qt::OtherFocusReason);
}

void PanelController::launchMyView() {
#if defined(Q_OS_MACOS)
    const QString bundle = ServerSuite::current().installRoot();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(bundle)))
        m_dialogs.message(tr("Cannot launch %1.").arg(bundle));
#else
    const int port = m_httpPort ? m_httpPort() : kDefaultHttpPort;
    if (port < 1 || port > 65535) {
        m_dialogs.message(
            tr("Cannot open the web interface: the HTTP port %1 is not a valid port.").arg(port));
        return;
    }
    QUrl webInterface;
    webInterface.setScheme(QStringLiteral("http"));
    webInterface.setHost(ServerSuite::current().host());
    webInterface.setPort(port);
    webInterface.setPath(QStringLiteral("/"));
    // Qt's own openUrl() answers only whether the opener started, which it nearly always
    // does; whether it opened anything only its exit status tells.
    m_webOpener->open(webInterface, [this, address = webInterface.toString()](const QString &why) {
        m_dialogs.message(
            //: %1 is the web interface's address, %2 why the opener could not open it.
            tr("Cannot open %1 in the default browser: %2.\n\nOpen that address in a "
               "web browser to reach the server's web interface.")
                .arg(address, why));
    });
#endif
}
