// SPDX-License-Identifier: Apache-2.0
// The panel as a screen reader user meets it: Orca runs on a virtual desktop with a tray host,
// the real program runs against the server stand-in, and every key is a real key press. The
// test tabs through the pages and holds what Orca says to what the operator sees: a pop-up
// with its item and each new item, a switch at its selected state, the size as a spin button
// with each step, the status line once and, while the panel stays open, a server process
// dying. A dialog of the panel hands the focus back to the panel when it is answered.
//
// Orca is slow on a busy machine; every step waits for what Orca says or where its focus goes,
// with generous bounds, never for a fixed time.
#include "DesktopSession.h"
#include "ScreenReader.h"
#include "StandInServer.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

class EndToEndScreenReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void statusLineIsSaidOnce();
    void switchIsMetAtItsState();
    void popUpSaysItsItemAndEachNewOne();
    void sizeIsASpinButtonThatSaysEachStep();
    void popUpsOnTheOtherPages();
    void dialogHandsTheFocusBack();
    void statusLineTellsAProcessDyingWhileOpen();
    void appEndsCleanlyAfterTheReader();

public:
    using Match = std::function<bool(const QString &)>;

private:
    // Presses `key` until Orca's focus lands where `target` says, at most `presses` times;
    // each press waits for the focus to move. Answers where it landed.
    std::optional<QString> pressUntilFocus(const QString &key, const Match &target, int presses);
    // Presses `key` and waits for Orca to say what `heard` accepts.
    std::optional<QString> pressAndHear(const QString &key, const Match &heard);
    // Tabs to the control Orca names `focus` and answers whether Orca then said what starts with
    // `spoken`.
    bool tabToAndHear(const QString &focus, const QString &spoken, int presses);
    // Ctrl+Tab: the next page, and the focus on the control it had there last (its first
    // control, the first time); Orca's focus may pass the page's first control on the way.
    bool turnPageTo(const Match &target);
    QString shotPath(const QString &name) const;

    DesktopSession m_desktop;
    std::unique_ptr<ScreenReader> m_reader;
    StandInServer m_server;
    QProcess *m_app = nullptr;
};

namespace {
// How long one thing Orca should say may take on a loaded machine.
constexpr int kSpeechBoundMs = 30000;
const QColor kGreen(0, 255, 0);

EndToEndScreenReader::Match startsWith(const QString &start) {
    return [start](const QString &said) { return said.startsWith(start); };
}
} // namespace

QString EndToEndScreenReader::shotPath(const QString &name) const {
    QDir().mkpath(QStringLiteral(NEROLAN_BINARY_DIR "/e2e-screenshots"));
    return QStringLiteral(NEROLAN_BINARY_DIR "/e2e-screenshots/") + name;
}

std::optional<QString> EndToEndScreenReader::pressUntilFocus(const QString &key,
                                                             const Match &target, int presses) {
    for (int press = 0; press < presses; ++press) {
        const qsizetype before = m_reader->focusChanges().size();
        m_desktop.pressKey(key);
        if (!waitUntil([&] { return m_reader->focusChanges().size() > before; }, kSpeechBoundMs))
            return std::nullopt;
        const QString landed = m_reader->focusChanges().last();
        if (target(landed))
            return landed;
    }
    return std::nullopt;
}

bool EndToEndScreenReader::tabToAndHear(const QString &focus, const QString &spoken, int presses) {
    const qsizetype from = m_reader->mark();
    if (!pressUntilFocus(QStringLiteral("Tab"), startsWith(focus), presses) ||
        !m_reader->waitFor(startsWith(spoken), from, kSpeechBoundMs)) {
        qWarning("Orca said: %s", qPrintable(m_reader->saidSince(from)));
        return false;
    }
    return true;
}

bool EndToEndScreenReader::turnPageTo(const Match &target) {
    const qsizetype before = m_reader->focusChanges().size();
    m_desktop.pressKey(QStringLiteral("ctrl+Tab"));
    const bool turned = waitUntil(
        [&] {
            const QStringList focus = m_reader->focusChanges();
            return focus.size() > before && target(focus.last());
        },
        kSpeechBoundMs);
    if (!turned)
        qWarning("Orca's focus went to %s",
                 qPrintable(m_reader->focusChanges().mid(before).join(QStringLiteral(" | "))));
    return turned;
}

std::optional<QString> EndToEndScreenReader::pressAndHear(const QString &key, const Match &heard) {
    const qsizetype from = m_reader->mark();
    m_desktop.pressKey(key);
    const std::optional<QString> said = m_reader->waitFor(heard, from, kSpeechBoundMs);
    if (!said)
        qWarning("after %s Orca said: %s", qPrintable(key), qPrintable(m_reader->saidSince(from)));
    return said;
}

void EndToEndScreenReader::initTestCase() {
    if (!m_desktop.start())
        QSKIP(qPrintable(m_desktop.error()));
    if (QStandardPaths::findExecutable(QStringLiteral("orca")).isEmpty())
        QSKIP("orca is not installed (scripts/setup-debian.sh tests installs it)");
    // The utterances and the debug log's form checked here are Orca 43's (Debian 12); a later
    // Orca (Debian 13's) starts and speaks differently and is not checked yet.
    QProcess version;
    version.start(QStringLiteral("orca"), {QStringLiteral("--version")});
    const bool answered = version.waitForFinished(30000);
    const QString said = QString::fromUtf8(version.readAllStandardOutput()).trimmed();
    if (!answered || !said.contains(QRegularExpression(QStringLiteral("(^|\\s)43\\."))))
        QSKIP(qPrintable(
            QStringLiteral("the speech checked here is Orca 43's; this is '%1'").arg(said)));
    QVERIFY2(m_desktop.startSessionBus(), qPrintable(m_desktop.error()));
    m_reader = std::make_unique<ScreenReader>(m_desktop);
    QVERIFY2(m_reader->start(shotPath(QStringLiteral("screen-reader-orca.log"))),
             qPrintable(m_reader->error()));

    QVERIFY2(m_server.start(), qPrintable(m_server.error()));
    // Process checks every 2 s: a dead process shows within two of them.
    m_app =
        m_desktop.launch(QStringLiteral(NEROLAN_APP),
                         m_server.appArguments() +
                             QStringList{QStringLiteral("--check-interval"), QStringLiteral("2")});
    QRect icon;
    QVERIFY2(waitUntil(
                 [&] {
                     icon = DesktopSession::findColour(m_desktop.screenshot(), kGreen,
                                                       m_desktop.trayArea(), 10);
                     return icon.width() >= 8;
                 },
                 60000, 500),
             "no green tray item appeared");

    // The panel opens with the focus on its first control, where Orca follows: first to the
    // window, then into it. Every key press after that moves Orca's focus once.
    m_desktop.click(icon.center());
    QVERIFY2(waitUntil(
                 [&] {
                     const QStringList focus = m_reader->focusChanges();
                     return !focus.isEmpty() &&
                            focus.last().startsWith(QLatin1String("page tab list"));
                 },
                 kSpeechBoundMs),
             qPrintable(m_reader->focusChanges().join(QStringLiteral(" | "))));
    QVERIFY(m_app->state() == QProcess::Running);
}

void EndToEndScreenReader::statusLineIsSaidOnce() {
    const qsizetype from = m_reader->mark();
    QVERIFY(pressUntilFocus(QStringLiteral("Tab"),
                            startsWith(QStringLiteral("notification | Status:")), 8));
    const std::optional<QString> said =
        m_reader->waitFor(startsWith(QStringLiteral("Status:")), from, kSpeechBoundMs);
    QVERIFY2(said, qPrintable(m_reader->saidSince(from)));
    QCOMPARE(*said, QStringLiteral("Status: Server running."));
}

void EndToEndScreenReader::switchIsMetAtItsState() {
    // The stand-in's settings have user logging on: Tab meets the switch at "on".
    const qsizetype from = m_reader->mark();
    const std::optional<QString> landed = pressUntilFocus(
        QStringLiteral("Tab"),
        [](const QString &at) { return at.contains(QLatin1String("User log")); }, 6);
    QVERIFY2(landed, qPrintable(m_reader->saidSince(from)));
    QCOMPARE(*landed, QStringLiteral("check box | User log: on"));
    QVERIFY2(m_reader->waitFor(
                 [](const QString &said) {
                     return said == QLatin1String("User log: on check box checked.");
                 },
                 from, kSpeechBoundMs),
             qPrintable(m_reader->saidSince(from)));
}

void EndToEndScreenReader::popUpSaysItsItemAndEachNewOne() {
    QVERIFY(tabToAndHear(QStringLiteral("combo box | Language"),
                         QStringLiteral("Language: English combo box"), 10));
    // Down on the closed pop-up chooses the next item, and Orca says it.
    QVERIFY(pressAndHear(QStringLiteral("Down"),
                         startsWith(QStringLiteral("Language: Deutsch combo box"))));
    QVERIFY(pressAndHear(QStringLiteral("Up"),
                         startsWith(QStringLiteral("Language: English combo box"))));
}

void EndToEndScreenReader::sizeIsASpinButtonThatSaysEachStep() {
    QVERIFY(tabToAndHear(QStringLiteral("spin button | Log limit size"),
                         QStringLiteral("Log limit size 500 spin button"), 4));
    QVERIFY(pressAndHear(QStringLiteral("Up"), [](const QString &said) {
        return said.startsWith(QLatin1String("501"));
    }));
    QVERIFY(pressAndHear(QStringLiteral("Prior"), [](const QString &said) {
        return said.startsWith(QLatin1String("511"));
    }));
}

void EndToEndScreenReader::popUpsOnTheOtherPages() {
    QVERIFY(turnPageTo(startsWith(QStringLiteral("text | Serial port 0"))));
    QVERIFY(turnPageTo(startsWith(QStringLiteral("text | Server"))));
    QVERIFY(tabToAndHear(QStringLiteral("combo box | Auth"),
                         QStringLiteral("Auth: login combo box"), 8));
    QVERIFY(
        pressAndHear(QStringLiteral("Down"), startsWith(QStringLiteral("Auth: plain combo box"))));
    // A pop-up keeps Ctrl+Tab to itself: the page turns from the field after it.
    QVERIFY(pressUntilFocus(QStringLiteral("Tab"), startsWith(QStringLiteral("text | User")), 1));

    QVERIFY(turnPageTo(startsWith(QStringLiteral("password text | PIN"))));
    QVERIFY(tabToAndHear(QStringLiteral("combo box | Speed"),
                         QStringLiteral("Speed: 115200 combo box"), 8));
    QVERIFY(
        pressAndHear(QStringLiteral("Down"), startsWith(QStringLiteral("Speed: 1200 combo box"))));
    // The next pop-up's second item right after the first pop-up's: still said.
    QVERIFY(pressUntilFocus(QStringLiteral("Tab"),
                            startsWith(QStringLiteral("combo box | Stop bits")), 1));
    QVERIFY(
        pressAndHear(QStringLiteral("Down"), startsWith(QStringLiteral("Stop bits: 2 combo box"))));
    QVERIFY(pressUntilFocus(QStringLiteral("Tab"),
                            startsWith(QStringLiteral("combo box | Data bits")), 1));
    QVERIFY(
        pressAndHear(QStringLiteral("Down"), startsWith(QStringLiteral("Data bits: 7 combo box"))));
    QVERIFY(pressUntilFocus(QStringLiteral("Tab"), startsWith(QStringLiteral("check box | Parity")),
                            1));
}

void EndToEndScreenReader::dialogHandsTheFocusBack() {
    const qsizetype from = m_reader->mark();
    // Back on the first page, where the focus was last.
    QVERIFY(turnPageTo(startsWith(QStringLiteral("spin button | Log limit size"))));
    QVERIFY2(pressUntilFocus(QStringLiteral("Tab"),
                             startsWith(QStringLiteral("push button | Lock settings")), 6),
             qPrintable(m_reader->saidSince(from)));
    QVERIFY2(pressAndHear(QStringLiteral("space"),
                          [](const QString &said) {
                              return said.contains(
                                  QLatin1String("Enter Password to Lock Settings"));
                          }),
             qPrintable(m_reader->saidSince(from)));
    // Cancelled: the panel is still open and the focus back on the button.
    const qsizetype beforeEscape = m_reader->focusChanges().size();
    m_desktop.pressKey(QStringLiteral("Escape"));
    QVERIFY2(waitUntil(
                 [&] {
                     const QStringList focus = m_reader->focusChanges();
                     return focus.size() > beforeEscape &&
                            focus.last() == QLatin1String("push button | Lock settings");
                 },
                 kSpeechBoundMs),
             qPrintable(m_reader->focusChanges().mid(beforeEscape).join(QStringLiteral(" | "))));
    QVERIFY(m_app->state() == QProcess::Running);
}

void EndToEndScreenReader::statusLineTellsAProcessDyingWhileOpen() {
    m_desktop.screenshot(shotPath(QStringLiteral("screen-reader-status-before.png")));
    const qsizetype from = m_reader->mark();
    QVERIFY(m_server.kill(QStringLiteral("gate")));
    // Wherever the focus is, the new line is said as it appears.
    const std::optional<QString> said = m_reader->waitFor(
        [](const QString &line) { return line.startsWith(QLatin1String("ERROR: Process: gate")); },
        from, 90000);
    QVERIFY2(said, qPrintable(m_reader->saidSince(from)));
    qInfo("Orca said: %s", qPrintable(*said));
    m_desktop.screenshot(shotPath(QStringLiteral("screen-reader-status-after.png")));
    m_server.revive();
}

// Everything the reader made the app build for it (the accessibility bridge's objects on the
// bus) is given back by the end: the app ends as asked, with status 0 (in the sanitizer pass,
// a leak or a memory error would give another).
void EndToEndScreenReader::appEndsCleanlyAfterTheReader() {
    QVERIFY(m_app->state() == QProcess::Running);
    m_app->terminate();
    QVERIFY2(m_app->waitForFinished(30000), "the app did not end when asked");
    QCOMPARE(m_app->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_app->exitCode(), 0);
}

QTEST_GUILESS_MAIN(EndToEndScreenReader)
#include "tst_e2e_screen_reader.moc"
