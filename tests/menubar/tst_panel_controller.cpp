// SPDX-License-Identifier: Apache-2.0
// The panel's life as the application controller drives it: opening and closing through
// hasActivePanel, closing on its own, the animation pace and the launch button.
#include "BackgroundView.h"
#include "CurrentClick.h"
#include "DesktopOpener.h"
#include "Dialogs.h"
#include "MenubarController.h"
#include "OneScreen.h"
#include "Panel.h"
#include "PanelController.h"
#include "QtDialogs.h"
#include "StatusItemView.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaProperty>
#include <QPropertyAnimation>
#include <QTimer>
#include <QtTest>

class PanelControllerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensGrowingFromTheStatusRectangle();
    void closesOnItsOwn_data();
    void closesOnItsOwn();
    void fadesOutThenHidesUnlessReopened();
    void givesBackItsWindowWhenClosedAWhile();
    void resignKeyWhileHiddenChangesNothing();
    void staysClosedWhileADialogWaits();
    void trayClickThatTookTheFocusDoesNotReopen();
    void openingPaceFollowsTheClick_data();
    void openingPaceFollowsTheClick();
    void launchOpensWebInterfaceOrTellsWhyNot_data();
    void launchOpensWebInterfaceOrTellsWhyNot();
    void opensWhereverTheCompositorPutsIt();
    void menuOpensWhereTheItemWasLastClicked();
    void staysThroughItsDialogs_data();
    void staysThroughItsDialogs();
};

namespace {
class ScriptedDialogs : public Dialogs {
public:
    void message(const QString &text) override { messages.append(text); }
    std::optional<QString> input(const QString &, const QString &, bool) override { return {}; }
    std::optional<QString> chooseDirectory() override { return {}; }
    void beep() override {}

    QStringList messages;
};

// Hands out the real tray view, as the application controller does. On the offscreen
// platform no tray host tells the item's place, so the panel uses its fallback rectangle.
class TrayDelegate : public PanelControllerDelegate {
public:
    StatusIndicatorView *statusItemViewForPanelController(QObject *) override {
        return menubar.statusItemView();
    }
    MenubarController menubar;
};

// main() gives the offscreen platform one 1440 x 900 screen. No tray host tells where the item
// is and no click has told it, so the panel opens in the default corner, the top right, one bar
// (22) below the top and 8 from the right edge ({{1177, 503}, {255, 375}} bottom-up), growing
// from a 64 x 22 spot at its top right ({{1368, 856}, {64, 22}}).
const QRect kFallbackStatusRect(1368, 22, 64, 22);
const QRect kOpenFrame(1177, 22, 255, 375);

struct Fixture {
    Fixture() {
        QObject::connect(&panel, &PanelController::hasActivePanelChanged, &panel, [this] {
            seen.append(hasActivePanelProperty().read(panel.asQObject()).toBool());
        });
        panel.setRefreshHook([this] { ++refreshes; });
    }

    // What the application controller observes: the property and its NOTIFY signal.
    QMetaProperty hasActivePanelProperty() {
        const QMetaObject *meta = panel.asQObject()->metaObject();
        return meta->property(meta->indexOfProperty("hasActivePanel"));
    }

    QPropertyAnimation *animation(const char *name) {
        return panel.window()->findChild<QPropertyAnimation *>(QLatin1String(name));
    }

    ScriptedDialogs dialogs;
    TrayDelegate delegate;
    PanelController panel{&delegate, dialogs};
    QList<bool> seen; // hasActivePanel as read at each notification
    int refreshes = 0;
};

QStringList g_panelLog;
QtMessageHandler g_previousHandler = nullptr;

void capturePanelLog(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    // The placement trace is an info line; debug lines say why the panel opens and closes.
    if (type == QtInfoMsg && qstrcmp(context.category, "nerolan.panel") == 0)
        g_panelLog.append(text);
    else
        g_previousHandler(type, context, text);
}

enum class Closer { Escape, FocusLoss, WindowClose };
} // namespace

void PanelControllerTest::opensGrowingFromTheStatusRectangle() {
    Fixture f;
    QCOMPARE(f.hasActivePanelProperty().notifySignal(),
             QMetaMethod::fromSignal(&PanelController::hasActivePanelChanged));
    f.panel.setHasActivePanel(true);
    Panel *window = f.panel.window();

    // It starts invisible at the status rectangle, then grows to full size while fading in.
    QVERIFY(window->isVisible());
    QCOMPARE(window->geometry(), kFallbackStatusRect);
    QCOMPARE(f.refreshes, 1);
    QCOMPARE(f.seen, QList<bool>{true});
    QTRY_COMPARE(window->geometry(), kOpenFrame);
    QTRY_COMPARE(window->windowOpacity(), 1.0);
    // Nothing is known to point at, so there is no arrow; its room stays at the top.
    QVERIFY(!f.panel.backgroundView()->showsArrow());
    QCOMPARE(f.panel.backgroundView()->arrowEdge(), ArrowEdge::Top);
    // The controls' area lies inside the body, below the arrow.
    QVERIFY(QRect(1, 9, 253, 365).contains(f.panel.contentArea()->geometry()));

    // Opening an open panel is not another opening.
    f.panel.setHasActivePanel(true);
    QCOMPARE(f.refreshes, 1);
    QCOMPARE(f.seen, QList<bool>{true});
}

void PanelControllerTest::closesOnItsOwn_data() {
    QTest::addColumn<int>("closer");
    QTest::newRow("Escape in a text field") << int(Closer::Escape);
    QTest::newRow("another window takes the focus") << int(Closer::FocusLoss);
    QTest::newRow("window closed") << int(Closer::WindowClose);
}

void PanelControllerTest::closesOnItsOwn() {
    QFETCH(int, closer);
    Fixture f;
    auto *field = new QLineEdit(f.panel.contentArea());
    f.panel.setHasActivePanel(true);
    Panel *window = f.panel.window();
    QVERIFY(QTest::qWaitForWindowActive(window));
    field->setFocus();

    QWidget other;
    switch (Closer(closer)) {
    case Closer::Escape:
        QTest::keyClick(field, Qt::Key_Escape);
        break;
    case Closer::FocusLoss:
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        break;
    case Closer::WindowClose:
        window->close();
        break;
    }

    QVERIFY(!f.panel.hasActivePanel());
    // The observer sees the change, so the tray highlight follows.
    QCOMPARE(f.seen, (QList<bool>{true, false}));
    QTRY_VERIFY(!window->isVisible());
}

void PanelControllerTest::trayClickThatTookTheFocusDoesNotReopen() {
    Fixture f;
    f.panel.setHasActivePanel(true);
    Panel *window = f.panel.window();
    QVERIFY(QTest::qWaitForWindowActive(window));

    // The click on the tray item takes the focus (the panel closes), then toggles.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!f.panel.hasActivePanel());
    f.panel.setHasActivePanel(true);
    QVERIFY(!f.panel.hasActivePanel());
    QCOMPARE(f.seen, (QList<bool>{true, false, false}));
    QCOMPARE(f.refreshes, 1);

    // A later click opens it as usual.
    QTest::qWait(400);
    f.panel.setHasActivePanel(true);
    QVERIFY(f.panel.hasActivePanel());
    QCOMPARE(f.refreshes, 2);
}

void PanelControllerTest::fadesOutThenHidesUnlessReopened() {
    Fixture f;
    f.panel.setHasActivePanel(true);
    Panel *window = f.panel.window();
    QTRY_COMPARE(window->windowOpacity(), 1.0);

    f.panel.setHasActivePanel(false);
    QVERIFY(window->isVisible()); // fading, taken off the screen only afterwards
    QTRY_COMPARE(window->windowOpacity(), 0.0);
    QTRY_VERIFY(!window->isVisible());

    // Reopened before the closed panel was taken off the screen: it stays.
    f.panel.setHasActivePanel(true);
    f.panel.setHasActivePanel(false);
    f.panel.setHasActivePanel(true);
    QTest::qWait(400);
    QVERIFY(window->isVisible());
    QTRY_COMPARE(window->windowOpacity(), 1.0);
    QCOMPARE(f.refreshes, 3);
    QCOMPARE(f.seen, (QList<bool>{true, false, true, false, true}));
}

void PanelControllerTest::givesBackItsWindowWhenClosedAWhile() {
    Fixture f;
    f.panel.setReleaseDelay(std::chrono::milliseconds(1000));
    auto *field = new QLineEdit(QStringLiteral("typed"), f.panel.contentArea());
    f.panel.setHasActivePanel(true);
    Panel *window = f.panel.window();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QWindow *first = window->windowHandle();
    QVERIFY(first->requestedFormat().hasAlpha());

    // Reopened before the delay has run out: the same native window.
    f.panel.setHasActivePanel(false);
    QTRY_VERIFY(!window->isVisible());
    f.panel.setHasActivePanel(true);
    QTest::qWait(1200);
    QCOMPARE(window->windowHandle(), first);
    // An open panel is never released, even when asked to.
    f.panel.releaseHiddenWindow();
    QCOMPARE(window->windowHandle(), first);

    f.panel.setHasActivePanel(false);
    QTRY_VERIFY(!window->isVisible());
    QTRY_VERIFY(!window->windowHandle());

    // The next opening makes a new window; the widgets, their state and the closing by Escape
    // are as before.
    f.panel.setHasActivePanel(true);
    QVERIFY(window->isVisible());
    QVERIFY(window->windowHandle());
    QVERIFY(window->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(window->windowHandle()->requestedFormat().hasAlpha());
    QTRY_COMPARE(window->geometry(), kOpenFrame);
    QTRY_COMPARE(window->windowOpacity(), 1.0);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(field->text(), QStringLiteral("typed"));
    QCOMPARE(f.refreshes, 3);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!f.panel.hasActivePanel());
    QTRY_VERIFY(!window->isVisible());
}

void PanelControllerTest::resignKeyWhileHiddenChangesNothing() {
    Fixture f;
    f.panel.setHasActivePanel(true);
    Panel *window = f.panel.window();
    QVERIFY(QTest::qWaitForWindowActive(window));

    // Something else took the window off the screen; losing the focus then is no close.
    window->hide();
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(window, &deactivate);
    QCoreApplication::processEvents();
    QVERIFY(f.panel.hasActivePanel());
    QCOMPARE(f.seen, QList<bool>{true});
}

void PanelControllerTest::openingPaceFollowsTheClick_data() {
    QTest::addColumn<bool>("byClick");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("durationMs");
    QTest::addColumn<bool>("traced");

    QTest::newRow("not caused by a click") << false << Qt::KeyboardModifiers() << 150 << false;
    QTest::newRow("plain click") << true << Qt::KeyboardModifiers() << 150 << false;
    QTest::newRow("Shift") << true << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1500 << false;
    QTest::newRow("Shift and Option")
        << true << (Qt::ShiftModifier | Qt::AltModifier) << 1500 << true;
    QTest::newRow("Shift and Command")
        << true << (Qt::ShiftModifier | Qt::MetaModifier) << 150 << false;
    QTest::newRow("Shift and Control")
        << true << (Qt::ShiftModifier | Qt::ControlModifier) << 150 << false;
}

void PanelControllerTest::openingPaceFollowsTheClick() {
    QFETCH(bool, byClick);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, durationMs);
    QFETCH(bool, traced);

    Fixture f;
    f.panel.window(); // its making logs what kind of window it is; only the trace counts here
    g_panelLog.clear();
    g_previousHandler = qInstallMessageHandler(capturePanelLog);
    {
        std::optional<CurrentClick::Scope> click;
        if (byClick)
            click.emplace(modifiers);
        f.panel.setHasActivePanel(true);
    }
    qInstallMessageHandler(g_previousHandler);

    QCOMPARE(f.animation("panelGrow")->duration(), durationMs);
    QCOMPARE(f.animation("panelFadeIn")->duration(), durationMs);
    const QStringList expectedLog{
        QStringLiteral("Icon is at {{1368, 856}, {64, 22}}\n\tMenu is on screen {{0, 0}, {1440, "
                       "900}}\n\tWill be animated to {{1177, 503}, {255, 375}}")};
    QCOMPARE(g_panelLog, traced ? expectedLog : QStringList());
}

void PanelControllerTest::launchOpensWebInterfaceOrTellsWhyNot_data() {
    QTest::addColumn<int>("httpPort");
    QTest::addColumn<QStringList>("opener"); // empty: one that records the address and succeeds
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QStringList>("told"); // what the one message says, in pieces

    QTest::newRow("web interface on the configured port")
        << 8080 << QStringList() << QStringLiteral("http://127.0.0.1:8080/") << QStringList();
    // The opener starts, finds no browser and says so on standard error only, as xdg-open does
    // on a desktop without one.
    QTest::newRow("opener finds no browser")
        << 80
        << QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                       QStringLiteral(
                           "echo \"xdg-open: no method available for opening '$1'\" >&2; "
                           "exit 3"),
                       QStringLiteral("xdg-open")}
        << QString()
        << QStringList{QStringLiteral("Cannot open http://127.0.0.1:80/ in the default browser"),
                       QStringLiteral("status 3"),
                       QStringLiteral("no method available for opening 'http://127.0.0.1:80/'")};
    QTest::newRow("no opener installed")
        << 80 << QStringList{QStringLiteral("/nonexistent/xdg-open")} << QString()
        << QStringList{QStringLiteral("Cannot open http://127.0.0.1:80/ in the default browser"),
                       QStringLiteral("/nonexistent/xdg-open could not be started")};
    QTest::newRow("port out of range")
        << 70000 << QStringList() << QString()
        << QStringList{QStringLiteral(
               "Cannot open the web interface: the HTTP port 70000 is not a valid port.")};
}

void PanelControllerTest::launchOpensWebInterfaceOrTellsWhyNot() {
    QFETCH(int, httpPort);
    QFETCH(QStringList, opener);
    QFETCH(QString, opened);
    QFETCH(QStringList, told);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString record = dir.filePath(QStringLiteral("opened"));
    if (opener.isEmpty())
        opener = {QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                  QStringLiteral("printf '%s' \"$1\" > \"$0\""), record};
    Fixture f;
    f.panel.setHttpPortSource([httpPort] { return httpPort; });
    f.panel.webOpener().setCommand(opener);
    f.panel.launchMyView();

    if (told.isEmpty()) {
        QTRY_VERIFY(QFileInfo(record).size() > 0);
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), opened);
        // The opener's success is the end of it: nothing to tell.
        QTRY_VERIFY(f.panel.webOpener().findChildren<QProcess *>().isEmpty());
        QCOMPARE(f.dialogs.messages, QStringList());
        return;
    }
    QTRY_COMPARE(f.dialogs.messages.size(), 1);
    for (const QString &piece : told)
        QVERIFY2(f.dialogs.messages.first().contains(piece),
                 qPrintable(f.dialogs.messages.first()));
    QVERIFY(!QFileInfo::exists(record));
}

void PanelControllerTest::opensWhereverTheCompositorPutsIt() {
    Fixture f;
    f.panel.setWindowKind(PanelWindowKind::Floating);
    // As on Wayland, where a window has no opacity of its own: no fade is attempted.
    f.panel.setFades(false);
    f.panel.setHasActivePanel(true);
    Panel *window = f.panel.window();

    QCOMPARE(window->size(), QSize(255, 375));
    // A fixed size is what makes tiling compositors float the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!f.panel.backgroundView()->showsArrow());
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(f.animation("panelGrow")->state(), QAbstractAnimation::Stopped);
    QCOMPARE(f.animation("panelFadeIn")->state(), QAbstractAnimation::Stopped);
    QCOMPARE(window->windowOpacity(), 1.0);
    QCOMPARE(f.refreshes, 1);

    f.panel.setHasActivePanel(false);
    QCOMPARE(f.animation("panelFadeOut")->state(), QAbstractAnimation::Stopped);
    QTRY_VERIFY(!window->isVisible());
    QCOMPARE(window->windowOpacity(), 1.0);
}

void PanelControllerTest::menuOpensWhereTheItemWasLastClicked() {
    Fixture f;
    f.panel.setCornerSource([] { return PanelCorner::BottomLeft; });
    // A click on an item in a top bar at the right, on a host that does not tell its place.
    {
        CurrentClick::Scope click(Qt::NoModifier, QPoint(1422, 11));
        f.panel.setHasActivePanel(true);
    }
    Panel *window = f.panel.window();
    QTRY_COMPARE(window->geometry(), kOpenFrame);
    QVERIFY(f.panel.backgroundView()->showsArrow());
    QCOMPARE(f.panel.backgroundView()->arrowX(), qint64(1422 - 1177));
    f.panel.setHasActivePanel(false);
    QTRY_VERIFY(!window->isVisible());

    // "Open panel" from the menu (no click on the item): the same place, arrow and all.
    f.panel.setHasActivePanel(true);
    QTRY_COMPARE(window->geometry(), kOpenFrame);
    QVERIFY(f.panel.backgroundView()->showsArrow());
    QCOMPARE(f.panel.backgroundView()->arrowX(), qint64(1422 - 1177));

    // Never clicked: the remembered corner, bottom left, without an arrow.
    Fixture fresh;
    fresh.panel.setCornerSource([] { return PanelCorner::BottomLeft; });
    fresh.panel.setHasActivePanel(true);
    QTRY_COMPARE(fresh.panel.window()->geometry(), QRect(8, 503, 255, 375));
    QVERIFY(!fresh.panel.backgroundView()->showsArrow());
    QCOMPARE(fresh.panel.backgroundView()->arrowEdge(), ArrowEdge::Bottom);
}

void PanelControllerTest::staysThroughItsDialogs_data() {
    QTest::addColumn<PanelWindowKind>("kind");
    QTest::addColumn<bool>("staysInSight");
    QTest::newRow("X11 window") << PanelWindowKind::Placed << true;
    QTest::newRow("floating Wayland window") << PanelWindowKind::Floating << true;
    // In front of every window and holding the keyboard, it would keep them from the dialog.
    QTest::newRow("layer surface") << PanelWindowKind::LayerSurface << false;
}

// A real message box, as the settings lock and the alert tests show them, answered once it has
// the focus.
void PanelControllerTest::staysThroughItsDialogs() {
    QFETCH(PanelWindowKind, kind);
    QFETCH(bool, staysInSight);
    Fixture f;
    f.panel.setWindowKind(kind);
    f.panel.setFades(kind == PanelWindowKind::Placed);
    new QLineEdit(f.panel.contentArea());
    auto *field = new QLineEdit(f.panel.contentArea());
    f.panel.setHasActivePanel(true);
    Panel *window = f.panel.window();
    QVERIFY(QTest::qWaitForWindowActive(window));
    field->setFocus();
    QCOMPARE(QApplication::focusWidget(), field);

    bool answered = false;
    bool openDuring = false;
    bool inSightDuring = false;
    QTimer answer;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget *box = QApplication::activeModalWidget();
        // Answered once it holds the focus and the panel has heard of losing it; bounded, so
        // that a dialog that never gets the focus cannot hold the test.
        const bool settled =
            box && QApplication::activeWindow() == box && !window->isActiveWindow();
        if (!box || (!settled && waited.elapsed() < 10000))
            return;
        answered = settled;
        openDuring = f.panel.hasActivePanel();
        inSightDuring = window->isVisible();
        answer.stop();
        box->close();
    });
    answer.start(20);
    QtDialogs().message(QStringLiteral("Wrong Password entered!"));

    QVERIFY(answered);
    QVERIFY(openDuring);
    QCOMPARE(inSightDuring, staysInSight);
    // Open again, in front, with the focus where it was.
    QVERIFY(f.panel.hasActivePanel());
    QTRY_VERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QCOMPARE(f.seen, QList<bool>{true});
    QCOMPARE(f.refreshes, 1);
}

// A message of the app's (from the tray menu, or one the panel stepped aside for before it was
// closed) is up when the item is clicked: the panel, which would take the keys and the clicks
// the message needs, stays closed and the message comes forward. Answered, the next click opens.
void PanelControllerTest::staysClosedWhileADialogWaits() {
    Fixture f;
    QMessageBox message(QMessageBox::Information, QStringLiteral("Nerolan"),
                        QStringLiteral("Cannot open the web interface"));
    message.setWindowModality(Qt::ApplicationModal);
    message.show();
    QTRY_COMPARE(QApplication::activeModalWidget(), &message);

    f.panel.setHasActivePanel(true);
    QVERIFY(!f.hasActivePanelProperty().read(f.panel.asQObject()).toBool());
    QCOMPARE(f.seen, QList<bool>{false}); // the tray highlight is told to go off again
    QVERIFY(!f.panel.window()->isVisible());
    QCOMPARE(f.refreshes, 0);

    message.done(QMessageBox::Ok);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    f.panel.setHasActivePanel(true);
    QVERIFY(f.hasActivePanelProperty().read(f.panel.asQObject()).toBool());
    QVERIFY(f.panel.window()->isVisible());
    QCOMPARE(f.refreshes, 1);
}

int main(int argc, char **argv) {
    QTemporaryDir dir;
    if (!useOneOffscreenScreen(dir))
        return 1;

    QApplication app(argc, argv);
    PanelControllerTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_panel_controller.moc"
