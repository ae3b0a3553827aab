// SPDX-License-Identifier: Apache-2.0
// The application controller: launch order, redraw on a changed result only, the panel flip
// and the highlight following the panel, and quitting. The tray item and the panel are small
// recording stand-ins behind the controller's seams; the probe goes to a real socket and the
// check runs a real (recorded-listing) process lister.
#include "ApplicationDelegate.h"
#include "ServerSuite.h"
#include "SupervisionPhase.h"
#include "myTask.h"
#include "stack.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct RecordingView : StatusIndicatorView {
    int redraws = 0;
    void setNeedsLayoutAndDisplay() override { ++redraws; }
};

struct RecordingItem : StatusItemController {
    RecordingView view;
    bool active = false;
    bool *removed = nullptr;
    std::function<void()> action;
    ~RecordingItem() override
    {
        if (removed)
            *removed = true;
    }
    StatusIndicatorView *statusItemView() override { return &view; }
    bool hasActiveIcon() const override { return active; }
    void setHasActiveIcon(bool on) override { active = on; }
    void setToggleAction(std::function<void()> a) override { action = std::move(a); }
};

} // namespace

class RecordingPanel : public QObject, public DropDownPanel {
    Q_OBJECT
    Q_PROPERTY(bool hasActivePanel READ hasActivePanel WRITE setHasActivePanel NOTIFY
                   hasActivePanelChanged)
public:
    StatusIndicatorView *statusik = nullptr;
    int opens = 0;
    int closes = 0;
    QObject *asQObject() override { return this; }
    void setStatusik(StatusIndicatorView *view) override { statusik = view; }
    bool hasActivePanel() const override { return m_active; }
    void setHasActivePanel(bool active) override
    {
        if (active == m_active)
            return;
        m_active = active;
        active ? ++opens : ++closes;
        Q_EMIT hasActivePanelChanged();
    }
Q_SIGNALS:
    void hasActivePanelChanged();

private:
    bool m_active = false;
};

namespace {
struct RecordingUi : StatusUiFactory {
    RecordingItem *item = nullptr;
    RecordingPanel *panel = nullptr;
    int panelsCreated = 0;
    bool itemRemoved = false;
    std::unique_ptr<StatusItemController> createMenubarController() override
    {
        auto made = std::make_unique<RecordingItem>();
        made->removed = &itemRemoved;
        item = made.get();
        return made;
    }
    std::unique_ptr<DropDownPanel> createPanelController(PanelControllerDelegate *) override
    {
        ++panelsCreated;
        auto made = std::make_unique<RecordingPanel>();
        panel = made.get();
        return made;
    }
};
} // namespace

// The process checks' lines of the --verbose log, for as long as it lives.
class CheckLogLines {
public:
    CheckLogLines() {
        s_lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("nerolan.supervision.debug=true"));
        s_previous = qInstallMessageHandler(&CheckLogLines::handle);
    }
    ~CheckLogLines() {
        qInstallMessageHandler(s_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    QStringList lines() const { return s_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (type == QtDebugMsg && text.startsWith(QLatin1String("Process check")))
            s_lines << text;
        else if (type != QtDebugMsg)
            s_previous(type, context, text);
    }
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

class ApplicationDelegateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void firstProbeGoesOutAtLaunchBeforeFirstCheck();
    void redrawsOncePerChangedResult();
    void logSaysWhatEachCheckFound();
    void firstMinuteLooks_data();
    void firstMinuteLooks();
    void missingInstallIsSaidAndCheckedAgain();
    void clickOpensAndClosesPanelAndHighlightFollows();
    void teardownWithoutPanelCreatesNone();
    void quitRemovesStatusItem();

private:
    void setListing(const QByteArray &listing);
    bool runOneCheck(ApplicationDelegate &delegate);
    // Launches and waits for the check that runs at launch.
    bool launch(ApplicationDelegate &delegate);

    QTemporaryDir m_dir;
    QTcpServer m_server;
    QByteArray m_healthy;
};

void ApplicationDelegateTest::init()
{
    myTask::resetForTests();
    stack::resetForTests();
    SupervisionPhase::resetForTests();
    QVERIFY(m_server.listen(QHostAddress::LocalHost, 0));
    ServerSuite::current().setInstallRoot(m_dir.filePath(QStringLiteral("Nerolan.app")));
    QVERIFY(QDir().mkpath(ServerSuite::current().installTree()));
    ServerSuite::current().setControlPort(m_server.serverPort());
    ServerSuite::current().setPsProgram(QStringLiteral(NEROLAN_FAKE_PS));
    QFile healthy(QStringLiteral(NEROLAN_TEST_DATA "/healthy.txt"));
    QVERIFY(healthy.open(QIODevice::ReadOnly));
    m_healthy = healthy.readAll();
    setListing(m_healthy);
    qputenv("FAKE_PS_LISTING", m_dir.filePath(QStringLiteral("listing")).toLocal8Bit());
    // Answer every probe at once, so the server counts as answering.
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *peer = m_server.nextPendingConnection()) {
            connect(peer, &QTcpSocket::readyRead, peer, [peer] {
                peer->readAll();
                peer->write("ok");
            });
            connect(peer, &QTcpSocket::disconnected, peer, &QObject::deleteLater);
        }
    });
}

void ApplicationDelegateTest::cleanup()
{
    m_server.close();
    disconnect(&m_server, nullptr, this, nullptr);
    ServerSuite::current() = ServerSuite();
    SupervisionPhase::resetForTests();
}

void ApplicationDelegateTest::setListing(const QByteArray &listing)
{
    QFile file(m_dir.filePath(QStringLiteral("listing")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(listing);
}

bool ApplicationDelegateTest::launch(ApplicationDelegate &delegate) {
    QSignalSpy finished(&delegate, &ApplicationDelegate::processCheckFinished);
    delegate.applicationDidFinishLaunching();
    return finished.wait(10000);
}

bool ApplicationDelegateTest::runOneCheck(ApplicationDelegate &delegate)
{
    QSignalSpy finished(&delegate, &ApplicationDelegate::processCheckFinished);
    delegate.periodicCheckProcesses();
    return finished.wait(10000);
}

void ApplicationDelegateTest::firstProbeGoesOutAtLaunchBeforeFirstCheck()
{
    RecordingUi ui;
    // No periodic check in the way: the check at launch must wait for the probe by itself.
    ApplicationDelegate delegate(ui, {std::chrono::minutes(10), std::chrono::minutes(10)});
    QByteArray receivedBeforeCheck;
    connect(&delegate, &ApplicationDelegate::processCheckFinished, this, [&] {
        if (receivedBeforeCheck.isEmpty())
            receivedBeforeCheck = "checked";
    });
    QByteArray probe;
    connect(&m_server, &QTcpServer::newConnection, this, [&] {
        if (receivedBeforeCheck.isEmpty())
            probe = "connected-before-check";
    });

    QSignalSpy finished(&delegate, &ApplicationDelegate::processCheckFinished);
    delegate.applicationDidFinishLaunching();
    // The probe is under way at once: the shared flag is cleared until its reply.
    QVERIFY(!stack::isStackOnline());
    QVERIFY(finished.wait(10000));
    QCOMPARE(probe, QByteArray("connected-before-check"));
    QVERIFY(stack::isStackOnline());
    // The neutral look at launch, the probe's reply, and the first real state (green).
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(ui.item->view.redraws, 3);
}

void ApplicationDelegateTest::redrawsOncePerChangedResult()
{
    RecordingUi ui;
    ApplicationDelegate delegate(ui, {std::chrono::minutes(10), std::chrono::minutes(10)});
    QVERIFY(launch(delegate));
    QVERIFY(stack::isStackOnline());
    const int afterProbe = ui.item->view.redraws;
    QSignalSpy changes(&delegate, &ApplicationDelegate::supervisionResultChanged);

    QByteArray gateMissing = m_healthy;
    gateMissing.replace("nerolangate", "nerolanXate");
    // healthy, missing (tolerated), missing (reported), missing, healthy.
    const QList<QPair<QByteArray, int>> steps = {
        {m_healthy, 0}, {gateMissing, 0}, {gateMissing, 1}, {gateMissing, 1}, {m_healthy, 2}};
    for (const auto &[listing, redrawsAfter] : steps) {
        setListing(listing);
        QVERIFY(runOneCheck(delegate));
        QCOMPARE(ui.item->view.redraws - afterProbe, redrawsAfter);
    }
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0).at(0).toBool(), false);
    QCOMPARE(changes.at(0).at(1).toString(),
             QStringLiteral("Process: gate  is not running. Please restart PC"));
    QCOMPARE(changes.at(1).at(0).toBool(), true);
    QVERIFY(changes.at(1).at(1).toString().isNull());
}

// Whoever reads the log learns what each check found: a tolerated failure is called a failure,
// with its reason and the word that it was tolerated.
void ApplicationDelegateTest::logSaysWhatEachCheckFound() {
    QByteArray gateMissing = m_healthy;
    gateMissing.replace("nerolangate", "nerolanXate");
    RecordingUi ui;
    ApplicationDelegate delegate(ui, {std::chrono::minutes(10), std::chrono::minutes(10)});
    CheckLogLines log;
    QVERIFY(launch(delegate));
    for (const QByteArray &listing : {gateMissing, gateMissing, m_healthy}) {
        setListing(listing);
        QVERIFY(runOneCheck(delegate));
    }
    const QString gate = QStringLiteral("Process: gate  is not running. Please restart PC");
    QCOMPARE(log.lines(),
             (QStringList{
                 QStringLiteral("Process check passed (server answering: yes)"),
                 QStringLiteral("Process check failed: %1 (server answering: yes); one failing "
                                "check is tolerated, the next one in a row is reported")
                     .arg(gate),
                 QStringLiteral("Process check failed and reported: %1 (server answering: yes, 2 "
                                "failing checks in a row)")
                     .arg(gate),
                 QStringLiteral("Process check passed (server answering: yes)")}));
}

// The first minute: what the indicator shows after the check at launch and the checks at 27 s
// and 54 s, and what the operator is told. Nothing is green before a check has passed, red
// comes at the second failing check in a row, and a server found running is not announced.
void ApplicationDelegateTest::firstMinuteLooks_data() {
    QTest::addColumn<QList<bool>>("passes");    // launch, 27 s, 54 s
    QTest::addColumn<QStringList>("shown");     // after each: look and text
    QTest::addColumn<QStringList>("announced"); // "healthy" / the error text

    const QString waiting = QStringLiteral("grey: Waiting for the server's processes");
    const QString green = QStringLiteral("green");
    const QString gateError = QStringLiteral("Process: gate  is not running. Please restart PC");
    const QString red = QStringLiteral("red: ") + gateError;
    QTest::newRow("running throughout")
        << QList<bool>{true, true, true} << QStringList{green, green, green} << QStringList();
    QTest::newRow("never running") << QList<bool>{false, false, false}
                                   << QStringList{waiting, red, red} << QStringList{gateError};
    QTest::newRow("comes up at 27 s")
        << QList<bool>{false, true, true} << QStringList{waiting, green, green} << QStringList();
    QTest::newRow("fails after launch, tolerated once while green")
        << QList<bool>{true, false, false} << QStringList{green, green, red}
        << QStringList{gateError};
    QTest::newRow("red, then running")
        << QList<bool>{false, false, true} << QStringList{waiting, red, green}
        << QStringList{gateError, QStringLiteral("healthy")};
    QTest::newRow("one failure between good checks")
        << QList<bool>{true, false, true} << QStringList{green, green, green} << QStringList();
}

void ApplicationDelegateTest::firstMinuteLooks() {
    QFETCH(QList<bool>, passes);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, announced);
    QByteArray gateMissing = m_healthy;
    gateMissing.replace("nerolangate", "nerolanXate");
    const auto look = [] {
        switch (SupervisionPhase::look()) {
        case SupervisionPhase::Look::Neutral:
            return QStringLiteral("grey: ") + SupervisionPhase::neutralText();
        case SupervisionPhase::Look::Healthy:
            return QStringLiteral("green");
        case SupervisionPhase::Look::Failing:
            break;
        }
        return QStringLiteral("red: ") + myTask::getErrDesc();
    };

    RecordingUi ui;
    ApplicationDelegate delegate(ui, {std::chrono::minutes(10), std::chrono::minutes(10)});
    QStringList told;
    connect(&delegate, &ApplicationDelegate::supervisionResultChanged, this,
            [&told](bool healthy, const QString &error) {
                told << (healthy ? QStringLiteral("healthy") : error);
            });
    QCOMPARE(look(), QStringLiteral("grey: Checking…"));
    for (int i = 0; i < passes.size(); ++i) {
        setListing(passes[i] ? m_healthy : gateMissing);
        QVERIFY(i == 0 ? launch(delegate) : runOneCheck(delegate));
        QCOMPARE(look(), shown[i]);
    }
    QCOMPARE(told, announced);
}

void ApplicationDelegateTest::missingInstallIsSaidAndCheckedAgain() {
    const QString root = m_dir.filePath(QStringLiteral("Elsewhere.app"));
    ServerSuite::current().setInstallRoot(root);
    RecordingUi ui;
    ApplicationDelegate delegate(ui, {std::chrono::minutes(10), std::chrono::minutes(10)});
    QSignalSpy finished(&delegate, &ApplicationDelegate::processCheckFinished);

    delegate.applicationDidFinishLaunching();
    QCOMPARE(SupervisionPhase::look(), SupervisionPhase::Look::Neutral);
    QCOMPARE(SupervisionPhase::neutralText(), QStringLiteral("No Nerolan server found at ") + root);
    // Nothing is checked where nothing is installed, so nothing turns red either.
    delegate.periodicCheckProcesses();
    delegate.periodicCheckProcesses();
    QVERIFY(!finished.wait(500));
    QCOMPARE(SupervisionPhase::look(), SupervisionPhase::Look::Neutral);

    // The server is installed: the next check sees it and the cycle starts from the top.
    QVERIFY(QDir().mkpath(root + QStringLiteral("/Contents/nerolan")));
    delegate.periodicCheckProcesses();
    QVERIFY(finished.wait(10000));
    QCOMPARE(SupervisionPhase::look(), SupervisionPhase::Look::Healthy);

    // Another root chosen: neutral until its own first check, which also runs at once.
    ServerSuite::current().setInstallRoot(m_dir.filePath(QStringLiteral("Nerolan.app")));
    delegate.serverRootChanged();
    QCOMPARE(SupervisionPhase::look(), SupervisionPhase::Look::Neutral);
    QVERIFY(finished.wait(10000));
    QCOMPARE(SupervisionPhase::look(), SupervisionPhase::Look::Healthy);
}

void ApplicationDelegateTest::clickOpensAndClosesPanelAndHighlightFollows()
{
    RecordingUi ui;
    ApplicationDelegate delegate(ui, {std::chrono::minutes(10), std::chrono::minutes(10)});
    delegate.applicationDidFinishLaunching();
    QCOMPARE(ui.panelsCreated, 0);

    ui.item->action(); // first click: panel created, highlighted, opened
    QCOMPARE(ui.panelsCreated, 1);
    QVERIFY(ui.item->active);
    QVERIFY(ui.panel->hasActivePanel());
    QCOMPARE(ui.panel->statusik, &ui.item->view);

    ui.item->action(); // second click closes it
    QVERIFY(!ui.item->active);
    QVERIFY(!ui.panel->hasActivePanel());

    ui.item->action();
    QVERIFY(ui.item->active);
    // The panel closes by itself (focus lost, Escape): the highlight follows.
    ui.panel->setHasActivePanel(false);
    QVERIFY(!ui.item->active);
    QCOMPARE(ui.panelsCreated, 1);
    QCOMPARE(ui.panel->opens, 2);
    QCOMPARE(ui.panel->closes, 2);
}

void ApplicationDelegateTest::teardownWithoutPanelCreatesNone()
{
    RecordingUi ui;
    {
        ApplicationDelegate delegate(ui, {std::chrono::minutes(10), std::chrono::minutes(10)});
        delegate.applicationDidFinishLaunching();
    }
    QCOMPARE(ui.panelsCreated, 0);
}

void ApplicationDelegateTest::quitRemovesStatusItem()
{
    RecordingUi ui;
    ApplicationDelegate delegate(ui, {std::chrono::minutes(10), std::chrono::minutes(10)});
    delegate.applicationDidFinishLaunching();
    QVERIFY(!ui.itemRemoved);
    QVERIFY(delegate.applicationShouldTerminate());
    QVERIFY(ui.itemRemoved);
    QVERIFY(delegate.menubarController() == nullptr);
    // A late click or check after the item is gone must not crash.
    delegate.togglePanel();
    QVERIFY(runOneCheck(delegate));
}

QTEST_MAIN(ApplicationDelegateTest)
#include "tst_application_delegate.moc"
