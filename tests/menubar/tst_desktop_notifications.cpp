// SPDX-License-Identifier: Apache-2.0
// Supervision changes reach the operator through the desktop's notification service when one
// runs on the session bus, and through the tray item's own message when none does.
#include "FakeNotificationServer.h"
#include "PrivateSessionBus.h"
#include "SupervisionNotifier.h"

#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QtTest>

class DesktopNotificationsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void serviceShowsEachChangeReplacingTheLast();
    void trayMessageWhenNoServiceTakesIt_data();
    void trayMessageWhenNoServiceTakesIt();

private:
    std::unique_ptr<PrivateSessionBus> m_bus;
};

namespace {
const QString kProcessDown = QStringLiteral("Process NerolanRuntime is not running");

QDBusConnection clientOf(const QString &address, const QString &name) {
    return QDBusConnection::connectToBus(address, name);
}
} // namespace

void DesktopNotificationsTest::initTestCase() {
    m_bus = std::make_unique<PrivateSessionBus>();
    QVERIFY2(m_bus->isRunning(), qPrintable(m_bus->error()));
}

void DesktopNotificationsTest::serviceShowsEachChangeReplacingTheLast() {
    FakeNotificationServer service(m_bus->address());
    QVERIFY2(service.isServing(), qPrintable(service.error()));
    QSystemTrayIcon icon;
    SupervisionNotifier notifier(clientOf(m_bus->address(), QStringLiteral("withService")));
    notifier.setTrayIcon(&icon);
    QSignalSpy trayMessages(&notifier, &SupervisionNotifier::shownAsTrayMessage);

    // Red, green, red again, each as soon as the service has seen the one before: its answer
    // (the id to replace) may still be on the way, and the next one waits for it. (Two changes
    // in one go while an answer is awaited would rightly send only the newer one.)
    notifier.resultChanged(false, kProcessDown);
    QTRY_COMPARE(service.calls().size(), 1);
    notifier.resultChanged(true, QString());
    QTRY_COMPARE(service.calls().size(), 2);
    notifier.resultChanged(false, QString());
    QTRY_COMPARE(service.calls().size(), 3);

    // A critical one carries no timeout of ours (-1: the service's rule, which keeps critical
    // ones until closed), so it stays up until the recovery replaces it; the recovery fades.
    struct Expected {
        int urgency;
        QString body;
        int expireTimeout;
    };
    const Expected expected[] = {{2, kProcessDown, -1},
                                 {1, SupervisionNotifier::recoveredText(), 5000},
                                 {2, QStringLiteral("Error"), -1}};
    const uint firstId = service.calls().at(0).answeredId;
    for (int i = 0; i < 3; ++i) {
        const FakeNotificationServer::Call &call = service.calls().at(i);
        QCOMPARE(call.appName, QStringLiteral("nerolan-menubar"));
        QCOMPARE(call.appIcon, QStringLiteral("nerolan-menubar"));
        QCOMPARE(call.summary, SupervisionNotifier::title());
        QCOMPARE(call.body, expected[i].body);
        QCOMPARE(call.urgency(), expected[i].urgency);
        QCOMPARE(call.expireTimeout, expected[i].expireTimeout);
        // One notification on the desktop, replaced by each change.
        QCOMPARE(call.replacesId, i == 0 ? 0u : firstId);
        QCOMPARE(call.answeredId, firstId);
    }
    QCOMPARE(trayMessages.size(), 0);
}

void DesktopNotificationsTest::trayMessageWhenNoServiceTakesIt_data() {
    QTest::addColumn<QString>("busAddress");
    QTest::newRow("bus without a notification service") << m_bus->address();
    QTest::newRow("no bus at all") << QStringLiteral("unix:path=/nonexistent/nerolan-test-bus");
}

void DesktopNotificationsTest::trayMessageWhenNoServiceTakesIt() {
    QFETCH(QString, busAddress);
    QSystemTrayIcon icon;
    SupervisionNotifier notifier(
        clientOf(busAddress, QString::fromLatin1(QTest::currentDataTag())));
    notifier.setTrayIcon(&icon);
    QSignalSpy notified(&notifier, &SupervisionNotifier::notified);
    QSignalSpy trayMessages(&notifier, &SupervisionNotifier::shownAsTrayMessage);

    notifier.resultChanged(false, kProcessDown);
    QCOMPARE(notified.size(), 1);
    QTRY_COMPARE(trayMessages.size(), 1);
    QCOMPARE(trayMessages.at(0).at(0).toString(), kProcessDown);
    notifier.resultChanged(true, QString());
    QTRY_COMPARE(trayMessages.size(), 2);
    QCOMPARE(trayMessages.at(1).at(0).toString(), SupervisionNotifier::recoveredText());
}

QTEST_MAIN(DesktopNotificationsTest)
#include "tst_desktop_notifications.moc"
