// SPDX-License-Identifier: Apache-2.0
// The tray item's menu: its items in order, what each one does, the start-at-login check mark
// following the entry on disk, and room for one more item before About.
#include "SectionTestSupport.h"
#include "TrayMenu.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>

// Drives a TrayMenu through its QAction objects and checks what reaches counting callbacks,
// scripted dialogs and a temporary folder. Each test that needs a menu builds its own Fixture, so
// counters, stored corner and login entry start fresh. Items are looked up by their visible text,
// so rewording one means changing the tests too. No menu is opened on screen: where state changes
// outside the menu, the test emits aboutToShow itself and then expects the marks to match again.
class TrayMenuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void offersItsItemsInOrder();
    void itemsDoWhatTheySay();
    void startAtLoginFollowsTheEntry();
    void failedStartAtLoginIsToldAndStaysOff();
    void aboutNamesWhatIsInUse();
    void panelCornerIsChosenAndShown();
};

namespace {
// Separators become "-", so one list comparison checks both the order and the grouping.
QStringList itemTexts(const QMenu *menu) {
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Returns the first action with exactly this text, or null. Callers use the result at once, so the
// text must match an existing item.
QAction *item(const QMenu *menu, const QString &text) {
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Member order matters: entryPath is computed from dir, and menu is built from icon, entryPath and
// dialogs, so menu comes last and is destroyed first. The callbacks capture this, so a Fixture
// must stay where it was built.
struct Fixture {
    QTemporaryDir dir;
    // The autostart folder is not created here, so the first tick has to succeed without it.
    QString entryPath = dir.filePath(QStringLiteral("autostart/nerolan-menubar.desktop"));
    SectionTestSupport::ScriptedDialogs dialogs;
    QSystemTrayIcon icon;
    int panelOpenings = 0;
    int webOpenings = 0;
    // Plays the part of the saved setting: the menu reads and writes it through callbacks, while a
    // test can change it directly.
    PanelCorner storedCorner = PanelCorner::TopRight;
    bool cornerCannotBeStored = false;
    TrayMenu menu{&icon,
                  {[this] { ++panelOpenings; }, [this] { ++webOpenings; },
                   [] { return QStringLiteral("about text"); }, [this] { return storedCorner; },
                   [this](PanelCorner corner) {
                       // Returns before the assignment, so a refused corner leaves storedCorner at
                       // its old value.
                       if (cornerCannotBeStored)
                           return WriteResult::failure(QStringLiteral("cannot write it"));
                       storedCorner = corner;
                       return WriteResult::success();
                   }},
                  StartAtLogin(entryPath, QStringLiteral("/usr/bin/nerolan-menubar"), {}),
                  dialogs};
};
} // namespace

void TrayMenuTest::offersItsItemsInOrder() {
    Fixture f;
    QCOMPARE(f.icon.contextMenu(), f.menu.menu());
    QCOMPARE(itemTexts(f.menu.menu()),
             QStringList({"Open panel", "Open web interface", "-", "Start at login",
                          "Panel at", "About nerolan-menubar", "-", "Quit"}));
    QVERIFY(f.menu.startAtLoginAction()->isCheckable());

    // A later item goes right before About.
    QAction extra(QStringLiteral("Choose server folder…"));
    // The action is declared after f and so destroyed before it; a QAction removes itself from its
    // menu on destruction, which leaves no dangling entry.
    f.menu.insertBeforeAbout(&extra);
    QCOMPARE(itemTexts(f.menu.menu()),
             QStringList({"Open panel", "Open web interface", "-", "Start at login",
                          "Panel at", "Choose server folder…", "About nerolan-menubar", "-",
                          "Quit"}));
}

void TrayMenuTest::itemsDoWhatTheySay() {
    Fixture f;
    item(f.menu.menu(), QStringLiteral("Open panel"))->trigger();
    QCOMPARE(f.panelOpenings, 1);
    // Checked as well, so that two swapped callbacks would be noticed.
    QCOMPARE(f.webOpenings, 0);
    item(f.menu.menu(), QStringLiteral("Open web interface"))->trigger();
    QCOMPARE(f.webOpenings, 1);
    item(f.menu.menu(), QStringLiteral("About nerolan-menubar"))->trigger();
    QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("about text")});

    // Quit ends the event loop the normal way, with exit status 0.
    QSignalSpy quitting(QCoreApplication::instance(), &QCoreApplication::aboutToQuit);
    // Queued, because a quit requested before exec() runs would have no effect.
    QTimer::singleShot(0, item(f.menu.menu(), QStringLiteral("Quit")), &QAction::trigger);
    QTimer notQuitting;
    notQuitting.setSingleShot(true);
    connect(&notQuitting, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    // If Quit does nothing, this ends the loop after five seconds with status 1, so the test fails
    // instead of hanging.
    notQuitting.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(quitting.count(), 1);
}

void TrayMenuTest::startAtLoginFollowsTheEntry() {
    Fixture f;
    QAction *toggle = f.menu.startAtLoginAction();
    QVERIFY(!toggle->isChecked());

    toggle->trigger(); // the operator ticks it
    QVERIFY(toggle->isChecked());
    QVERIFY(QFile::exists(f.entryPath));

    // Removed behind our back: the mark follows when the menu is next shown.
    QVERIFY(QFile::remove(f.entryPath));
    Q_EMIT f.menu.menu()->aboutToShow();
    QVERIFY(!toggle->isChecked());

    // With the mark back at off, this trigger means tick and writes the entry again; a stale mark
    // would have made it an untick.
    toggle->trigger();
    QVERIFY(QFile::exists(f.entryPath));
    toggle->trigger(); // and unticks it
    QVERIFY(!toggle->isChecked());
    QVERIFY(!QFile::exists(f.entryPath));
    QVERIFY(f.dialogs.messages.isEmpty());
}

void TrayMenuTest::failedStartAtLoginIsToldAndStaysOff() {
    Fixture f;
    // A file where the autostart folder should be.
    QFile blocker(f.dir.filePath(QStringLiteral("autostart")));
    // Opening for writing creates the file. A folder of the same name then cannot be made,
    // whatever rights the user running the test has.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    f.menu.startAtLoginAction()->trigger();
    // Triggering a checkable action flips its mark first, so the menu has to take the mark back
    // after the failed write.
    QVERIFY(!f.menu.startAtLoginAction()->isChecked());
    QCOMPARE(f.dialogs.messages.size(), 1);
}

void TrayMenuTest::aboutNamesWhatIsInUse() {
    const QString text =
        TrayMenu::aboutText(QStringLiteral("0.1.0"), QStringLiteral("/srv/nerolan"), 12010, 12017);
    // Looks for parts rather than the whole text, so the wording around them may change.
    // qVersion() is the Qt version in use at run time.
    for (const QString &part :
         {QStringLiteral("nerolan-menubar 0.1.0"), QStringLiteral("/srv/nerolan"),
          QStringLiteral("12010"), QStringLiteral("12017"), QString::fromLatin1(qVersion()),
          QStringLiteral("system log")})
        QVERIFY2(text.contains(part), qPrintable(part));
}

void TrayMenuTest::panelCornerIsChosenAndShown() {
    Fixture f;
    QMenu *corners = f.menu.panelCornerMenu();
    QCOMPARE(itemTexts(corners),
             QStringList({"Top right", "Bottom right", "Top left", "Bottom left"}));
    // Collects every marked corner, so comparing with a one-item list also proves that no second
    // corner is marked.
    const auto checked = [&] {
        QStringList marked;
        for (const QAction *action : corners->actions()) {
            if (action->isChecked())
                marked.append(action->text());
        }
        return marked;
    };
    QCOMPARE(checked(), QStringList{QStringLiteral("Top right")});

    item(corners, QStringLiteral("Bottom left"))->trigger();
    QCOMPARE(f.storedCorner, PanelCorner::BottomLeft);
    QCOMPARE(checked(), QStringList{QStringLiteral("Bottom left")});

    // A corner that cannot be remembered is told, and the mark stays on the remembered one.
    f.cornerCannotBeStored = true;
    item(corners, QStringLiteral("Top left"))->trigger();
    QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("cannot write it")});
    QCOMPARE(checked(), QStringList{QStringLiteral("Bottom left")});

    // Changed behind the menu's back (another instance, the file edited): shown when it opens.
    f.storedCorner = PanelCorner::BottomRight;
    // The assignment above tells the menu nothing; it can only notice the new corner by asking
    // again on this signal.
    Q_EMIT f.menu.menu()->aboutToShow();
    QCOMPARE(checked(), QStringList{QStringLiteral("Bottom right")});
}

QTEST_MAIN(TrayMenuTest)
#include "tst_tray_menu.moc"
