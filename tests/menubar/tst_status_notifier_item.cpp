// SPDX-License-Identifier: Apache-2.0
// The tray item as a StatusNotifierItem host sees it, over a session bus of the test's own with
// the test playing the host: where a click with the host's point opens the panel, the red state
// as NeedsAttention, and the menu read and clicked over D-Bus.
#include "BackgroundView.h"
#include "CurrentClick.h"
#include "DBusMenuTypes.h"
#include "Dialogs.h"
#include "HostActivationToken.h"
#include "MenubarController.h"
#include "OneScreen.h"
#include "Panel.h"
#include "PanelController.h"
#include "PrivateSessionBus.h"
#include "StatusItemView.h"
#include "StatusNotifierItem.h"
#include "StatusNotifierTypes.h"
#include "SupervisionPhase.h"
#include "TrayHostPoint.h"
#include "myTask.h"

#include <QActionGroup>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

class StatusNotifierItemTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void hostPointCountsOnlyWhenOnAScreen_data();
    void hostPointCountsOnlyWhenOnAScreen();
    void activateOpensThePanelAtTheHostsPoint_data();
    void activateOpensThePanelAtTheHostsPoint();
    void redStateNeedsAttention();
    void menuReadAndClickedOverTheBus();

private:
    std::unique_ptr<PrivateSessionBus> m_bus;
};

namespace {
// Signals the host hears, in order.
class Recorder : public QObject {
    Q_OBJECT
public:
    QList<QDBusMessage> messages;
    QStringList names() const {
        QStringList seen;
        for (const QDBusMessage &message : messages)
            seen.append(message.member());
        return seen;
    }
public Q_SLOTS:
    void record(const QDBusMessage &message) { messages.append(message); }
};

class NoDialogs : public Dialogs {
public:
    void message(const QString &) override {}
    std::optional<QString> input(const QString &, const QString &, bool) override { return {}; }
    std::optional<QString> chooseDirectory() override { return {}; }
    void beep() override {}
};

class TrayDelegate : public PanelControllerDelegate {
public:
    StatusIndicatorView *statusItemViewForPanelController(QObject *) override {
        return menubar.statusItemView();
    }
    MenubarController menubar;
};

// The item on its own connection to the test's bus, and the host on another, as two programs
// would be. The host's calls run an event loop while they wait: the item answers on this thread.
struct ItemOnTheBus {
    explicit ItemOnTheBus(const QString &address, StatusItemView *view)
        : itemBus(QDBusConnection::connectToBus(address, QStringLiteral("item")))
        , hostBus(QDBusConnection::connectToBus(address, QStringLiteral("host")))
        , item(view, itemBus) {}
    ~ItemOnTheBus() { QDBusConnection::disconnectFromBus(QStringLiteral("host")); }

    QDBusMessage call(const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments = {}) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(item.serviceName(), path, interface, method);
        message.setArguments(arguments);
        return hostBus.call(message, QDBus::BlockWithGui, 10000);
    }
    QDBusMessage callItem(const QString &method, const QVariantList &arguments = {}) {
        return call(QLatin1String(StatusNotifierItem::kItemPath),
                    QLatin1String(StatusNotifierItem::kInterface), method, arguments);
    }
    QDBusMessage callMenu(const QString &method, const QVariantList &arguments = {}) {
        return call(QLatin1String(StatusNotifierItem::kMenuPath),
                    QStringLiteral("com.canonical.dbusmenu"), method, arguments);
    }
    QVariant itemProperty(const QString &name) {
        const QDBusMessage reply =
            call(QLatin1String(StatusNotifierItem::kItemPath),
                 QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {QLatin1String(StatusNotifierItem::kInterface), name});
        if (reply.type() != QDBusMessage::ReplyMessage)
            return {};
        return reply.arguments().constFirst().value<QDBusVariant>().variant();
    }
    void listen(const QString &path, const QString &interface, const QString &name,
                Recorder *recorder) {
        hostBus.connect(item.serviceName(), path, interface, name, recorder,
                        SLOT(record(QDBusMessage)));
    }

    QDBusConnection itemBus;
    QDBusConnection hostBus;
    StatusNotifierItem item;
};

template <typename T> T demarshalled(const QVariant &value) {
    return qdbus_cast<T>(value.value<QDBusArgument>());
}

DBusMenuLayoutItem child(const DBusMenuLayoutItem &parent, int index) {
    return index < parent.children.size() ? parent.children.at(index) : DBusMenuLayoutItem{};
}
} // namespace

void StatusNotifierItemTest::initTestCase() {
    m_bus = std::make_unique<PrivateSessionBus>();
    QVERIFY2(m_bus->isRunning(), qPrintable(m_bus->error()));
    DBusMenuTypes::registerWithDBus();
    StatusNotifierTypes::registerWithDBus();
}

void StatusNotifierItemTest::init() {
    myTask::resetForTests();
    SupervisionPhase::settleForTests();
}

void StatusNotifierItemTest::cleanupTestCase() {
    SupervisionPhase::resetForTests();
    myTask::resetForTests();
}

void StatusNotifierItemTest::hostPointCountsOnlyWhenOnAScreen_data() {
    QTest::addColumn<QPoint>("sent");
    QTest::addColumn<std::optional<QPoint>>("expected");
    const std::optional<QPoint> unknown;
    // A 1440x900 screen and, to its right, a 1280x800 one scaled by 2 (2560x1600 device pixels).
    QTest::newRow("screen point in a top bar")
        << QPoint(1428, 12) << std::optional(QPoint(1428, 12));
    QTest::newRow("screen point in a bottom bar")
        << QPoint(1400, 890) << std::optional(QPoint(1400, 890));
    QTest::newRow("top left corner of the desktop") << QPoint(12, 12) << unknown;
    QTest::newRow("item-local") << QPoint(10, 13) << unknown;
    QTest::newRow("origin, as hosts send for a keyboard activation") << QPoint(0, 0) << unknown;
    QTest::newRow("at the left edge of a bar") << QPoint(12, 880) << std::optional(QPoint(12, 880));
    QTest::newRow("off every screen") << QPoint(5000, 10) << unknown;
    QTest::newRow("negative, off every screen") << QPoint(-20, -5) << unknown;
    QTest::newRow("device pixels of the scaled screen")
        << QPoint(1440 + 2500, 20) << std::optional(QPoint(1440 + 1250, 10));
}

void StatusNotifierItemTest::hostPointCountsOnlyWhenOnAScreen() {
    QFETCH(QPoint, sent);
    QFETCH(std::optional<QPoint>, expected);
    const QList<TrayHostPoint::Screen> screens{{QRect(0, 0, 1440, 900), 1.0},
                                               {QRect(1440, 0, 1280, 800), 2.0}};
    QCOMPARE(TrayHostPoint::screenPoint(sent, screens), expected);
}

void StatusNotifierItemTest::activateOpensThePanelAtTheHostsPoint_data() {
    QTest::addColumn<QPoint>("sent");
    QTest::addColumn<QRect>("panel");
    QTest::addColumn<int>("arrowX"); // -1: no arrow
    // main() gives one 1440x900 screen. A host's screen point is where the item is: the panel
    // hangs below it, its arrow at the point. Item-local points tell nothing: the remembered
    // corner (bottom left here), without an arrow.
    QTest::newRow("screen coordinates")
        << QPoint(1422, 11) << QRect(1177, 22, 255, 375) << 1422 - 1177;
    QTest::newRow("item-local coordinates") << QPoint(10, 13) << QRect(8, 503, 255, 375) << -1;
}

void StatusNotifierItemTest::activateOpensThePanelAtTheHostsPoint() {
    QFETCH(QPoint, sent);
    QFETCH(QRect, panel);
    QFETCH(int, arrowX);
    NoDialogs dialogs;
    TrayDelegate delegate;
    PanelController controller(&delegate, dialogs);
    controller.setCornerSource([] { return PanelCorner::BottomLeft; });
    delegate.menubar.setToggleAction(
        [&] { controller.setHasActivePanel(!controller.hasActivePanel()); });
    // The pointer is where a Wayland bar leaves it for an X client: nowhere near the click.
    QCursor::setPos(-100, -100);
    ItemOnTheBus bus(m_bus->address(), delegate.menubar.statusItemView());
    QVERIFY(bus.item.publish());

    // Hosts on Wayland hand over an activation token first; the opening spends it, and no
    // program the app starts later inherits it.
    const QDBusMessage handedOver = bus.callItem(QStringLiteral("ProvideXdgActivationToken"),
                                                 {QStringLiteral("token-from-the-host")});
    QCOMPARE(handedOver.type(), QDBusMessage::ReplyMessage);
    const QDBusMessage reply = bus.callItem(QStringLiteral("Activate"), {sent.x(), sent.y()});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QVERIFY(controller.hasActivePanel());
    QVERIFY(HostActivationToken::take().isEmpty());
    QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
    QTRY_COMPARE(controller.window()->geometry(), panel);
    QCOMPARE(controller.backgroundView()->showsArrow(), arrowX >= 0);
    if (arrowX >= 0)
        QCOMPARE(controller.backgroundView()->arrowX(), qint64(arrowX));
    // Outside the click nothing is left over for the next opening to mistake for one.
    QVERIFY(!CurrentClick::hostPoint().has_value());
}

void StatusNotifierItemTest::redStateNeedsAttention() {
    MenubarController menubar;
    StatusItemView *view = menubar.statusItemView();
    ItemOnTheBus bus(m_bus->address(), view);
    QVERIFY(bus.item.publish());
    Recorder recorder;
    for (const char *name : {"NewStatus", "NewIcon", "NewToolTip"})
        bus.listen(QLatin1String(StatusNotifierItem::kItemPath),
                   QLatin1String(StatusNotifierItem::kInterface), QLatin1String(name), &recorder);
    QCOMPARE(bus.itemProperty(QStringLiteral("Status")).toString(), QStringLiteral("Active"));

    // Two checks in a row without any server process: red.
    myTask::decide(QByteArray());
    myTask::decide(QByteArray());
    view->setNeedsLayoutAndDisplay();
    QTRY_VERIFY(recorder.names().contains(QStringLiteral("NewStatus")));
    QVERIFY(recorder.names().contains(QStringLiteral("NewIcon")));
    QVERIFY(recorder.names().contains(QStringLiteral("NewToolTip")));
    QCOMPARE(bus.itemProperty(QStringLiteral("Status")).toString(),
             QStringLiteral("NeedsAttention"));
    const auto toolTip =
        demarshalled<StatusNotifierToolTip>(bus.itemProperty(QStringLiteral("ToolTip")));
    QVERIFY2(toolTip.title.startsWith(QStringLiteral("Error")), qPrintable(toolTip.title));

    // The icon the host draws: red in its middle, each pixel as the bytes A, R, G, B.
    const auto pixmaps =
        demarshalled<StatusNotifierPixmaps>(bus.itemProperty(QStringLiteral("IconPixmap")));
    QVERIFY(pixmaps.size() >= 3);
    bool found22 = false;
    for (const StatusNotifierPixmap &pixmap : pixmaps) {
        QCOMPARE(pixmap.argb.size(), qsizetype(pixmap.width) * pixmap.height * 4);
        if (pixmap.width != 22)
            continue;
        found22 = true;
        const qsizetype middle = (qsizetype(11) * 22 + 11) * 4;
        QCOMPARE(pixmap.argb.mid(middle, 4), QByteArray::fromHex("ffff0000"));
    }
    QVERIFY(found22);

    // Green again: active, and said so once.
    recorder.messages.clear();
    myTask::resetForTests();
    view->setNeedsLayoutAndDisplay();
    QTRY_VERIFY(recorder.names().contains(QStringLiteral("NewStatus")));
    QCOMPARE(recorder.names().count(QStringLiteral("NewStatus")), 1);
    QCOMPARE(bus.itemProperty(QStringLiteral("Status")).toString(), QStringLiteral("Active"));
}

void StatusNotifierItemTest::menuReadAndClickedOverTheBus() {
    // A menu with each kind of entry the tray menu has.
    QMenu menu;
    QAction *open = menu.addAction(QStringLiteral("&Open snake_case && more"));
    menu.addSeparator();
    QAction *login = menu.addAction(QStringLiteral("Start at login"));
    login->setCheckable(true);
    QMenu *corner = menu.addMenu(QStringLiteral("Panel at"));
    auto *group = new QActionGroup(corner);
    QAction *topRight = corner->addAction(QStringLiteral("Top right"));
    QAction *bottomLeft = corner->addAction(QStringLiteral("Bottom left"));
    for (QAction *action : {topRight, bottomLeft}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    topRight->setChecked(true);
    QAction *disabled = menu.addAction(QStringLiteral("Not now"));
    disabled->setEnabled(false);
    QSignalSpy opened(open, &QAction::triggered);
    QSignalSpy refused(disabled, &QAction::triggered);
    QSignalSpy aboutToShow(&menu, &QMenu::aboutToShow);

    MenubarController menubar;
    ItemOnTheBus bus(m_bus->address(), menubar.statusItemView());
    bus.item.setMenu(&menu);
    QVERIFY(bus.item.publish());
    QCOMPARE(bus.itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path(),
             QLatin1String(StatusNotifierItem::kMenuPath));
    Recorder recorder;
    for (const char *name : {"ItemsPropertiesUpdated", "LayoutUpdated"})
        bus.listen(QLatin1String(StatusNotifierItem::kMenuPath),
                   QStringLiteral("com.canonical.dbusmenu"), QLatin1String(name), &recorder);

    const auto readLayout = [&] {
        const QDBusMessage reply =
            bus.callMenu(QStringLiteral("GetLayout"), {0, -1, QStringList()});
        return reply.arguments().size() == 2
                   ? demarshalled<DBusMenuLayoutItem>(reply.arguments().at(1))
                   : DBusMenuLayoutItem{};
    };
    DBusMenuLayoutItem root = readLayout();
    QCOMPARE(root.children.size(), 5);
    const auto property = [&](int index, const char *name) {
        return child(root, index).properties.value(QLatin1String(name));
    };
    // The access key after one underscore, a literal underscore doubled, "&&" a plain '&'.
    QCOMPARE(property(0, "label").toString(), QStringLiteral("_Open snake__case & more"));
    QCOMPARE(property(1, "type").toString(), QStringLiteral("separator"));
    QCOMPARE(property(2, "toggle-type").toString(), QStringLiteral("checkmark"));
    QCOMPARE(property(2, "toggle-state").toInt(), 0);
    QCOMPARE(property(3, "children-display").toString(), QStringLiteral("submenu"));
    const DBusMenuLayoutItem submenu = child(root, 3);
    QCOMPARE(submenu.children.size(), 2);
    QCOMPARE(child(submenu, 0).properties.value(QStringLiteral("toggle-type")).toString(),
             QStringLiteral("radio"));
    QCOMPARE(child(submenu, 0).properties.value(QStringLiteral("toggle-state")).toInt(), 1);
    QCOMPARE(child(submenu, 1).properties.value(QStringLiteral("toggle-state")).toInt(), 0);
    QCOMPARE(property(4, "enabled").toBool(), false);

    // The host shows the menu: the QMenu hears of it, as a click on a Qt tray icon would tell.
    QCOMPARE(bus.callMenu(QStringLiteral("AboutToShow"), {0}).type(), QDBusMessage::ReplyMessage);
    QCOMPARE(aboutToShow.size(), 1);

    // Clicks trigger the actions, a disabled one not; the radio group switches, and the host
    // hears of every mark that changed.
    const auto click = [&](int id) {
        return bus.callMenu(QStringLiteral("Event"), {id, QStringLiteral("clicked"),
                                                      QVariant::fromValue(QDBusVariant(0)), 0u});
    };
    QCOMPARE(click(child(root, 0).id).type(), QDBusMessage::ReplyMessage);
    QTRY_COMPARE(opened.size(), 1);
    click(child(root, 4).id);
    click(child(root, 2).id);
    click(child(submenu, 1).id);
    QTRY_VERIFY(bottomLeft->isChecked());
    QVERIFY(login->isChecked());
    QVERIFY(!topRight->isChecked());
    QCOMPARE(refused.size(), 0);
    // The marks as the host has heard them, item by item, latest last.
    const auto marks = [&] {
        QMap<int, int> heard;
        for (const QDBusMessage &message : recorder.messages) {
            if (message.member() != QLatin1String("ItemsPropertiesUpdated"))
                continue;
            for (const DBusMenuItem &item :
                 demarshalled<QList<DBusMenuItem>>(message.arguments().at(0)))
                heard.insert(item.id,
                             item.properties.value(QStringLiteral("toggle-state")).toInt());
        }
        return heard;
    };
    QTRY_COMPARE(marks().value(child(root, 2).id, -1), 1);
    QTRY_COMPARE(marks().value(child(submenu, 0).id, -1), 0);
    QTRY_COMPARE(marks().value(child(submenu, 1).id, -1), 1);

    // An id the menu never gave out is refused.
    QCOMPARE(click(999).type(), QDBusMessage::ErrorMessage);

    // An entry added later (the server folder chooser is) makes the host read the layout again.
    const uint before = bus.callMenu(QStringLiteral("GetLayout"), {0, 0, QStringList()})
                            .arguments()
                            .value(0)
                            .toUInt();
    menu.addAction(QStringLiteral("Later"));
    QTRY_VERIFY(recorder.names().contains(QStringLiteral("LayoutUpdated")));
    root = readLayout();
    QCOMPARE(root.children.size(), 6);
    QVERIFY(bus.callMenu(QStringLiteral("GetLayout"), {0, 0, QStringList()})
                .arguments()
                .value(0)
                .toUInt() > before);
}

int main(int argc, char **argv) {
    QTemporaryDir dir;
    if (!useOneOffscreenScreen(dir))
        return 1;

    QApplication app(argc, argv);
    StatusNotifierItemTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_status_notifier_item.moc"
