// Root runs the server's alerting tool as the account that put it there, or not at all: the
// test mail from the panel (CommandRun) and from nerolanctl, in server trees laid out the way a
// service account can leave them.
#include "CommandRun.h"
#include "CtlRunner.h"
#include "ServerSuite.h"
#include "ShellQuote.h"
#include "TestMailCommand.h"
#include "TestMailOutcome.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

QMutex logMutex;
QStringList logLines;

void recordLog(QtMsgType, const QMessageLogContext &context, const QString &message) {
    if (qstrcmp(context.category, "nerolan.alerts") != 0)
        return;
    QMutexLocker lock(&logMutex);
    logLines << message;
}

// A descriptor number well above those the shell uses for itself.
constexpr int kLeakedDescriptor = 100;

uid_t userId(const char *name) {
    const passwd *entry = ::getpwnam(name);
    return entry ? entry->pw_uid : uid_t(-1);
}

// An access control list that lets `uid` write, in the kernel's format for the xattr.
QByteArray accessListLettingWrite(uid_t uid) {
    QByteArray list;
    auto add32 = [&list](quint32 value) {
        for (int i = 0; i < 4; ++i)
            list.append(char((value >> (8 * i)) & 0xff));
    };
    auto entry = [&](quint16 tag, quint16 permissions, quint32 id) {
        list.append(char(tag & 0xff)).append(char(tag >> 8));
        list.append(char(permissions & 0xff)).append(char(permissions >> 8));
        add32(id);
    };
    add32(2);            // version
    entry(0x01, 7, ~0U); // owner
    entry(0x02, 7, uid); // the named account
    entry(0x04, 5, ~0U); // owning group
    entry(0x10, 7, ~0U); // mask
    entry(0x20, 5, ~0U); // others
    return list;
}

// How a row lays out the tree (everything starts as root's, folders 0755, the tool 0755).
enum class Layout {
    ToolOfTheAccount,       // bin/ and the tool belong to nobody
    AllRoots,               // root's alone
    RootsToolInAccountsBin, // bin/ belongs to nobody, the tool to root
    BinGroupWritable,       // bin/ root:nogroup 0775
    ToolWritableByAll,      // the tool 0757
    RootFolderOfTheAccount, // the server root itself belongs to nobody
    AccountsLink,           // nobody's bin/ holds a link to a program of root's elsewhere
    LinkInRootsBin,         // root's bin/ holds such a link
    LinkedFolder,           // Contents/nerolan is a link to a root-owned copy elsewhere
    AccountsToolInOtherBin, // the tool is nobody's, bin/ belongs to daemon
    AccessListOnBin,        // root's bin/ with an access control list that lets nobody write
};

} // namespace

class ServerProgramAccountTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void rootRunsTheToolAsItsOwnerOrNotAtAll_data();
    void rootRunsTheToolAsItsOwnerOrNotAtAll();
    void toolOfAnotherAccountGetsNothingOfRoots();

private:
    bool layOut(Layout layout);
    QString recorded(const char *name) const;
    CommandResult runAsThePanelDoes(const QString &address);

    std::optional<QTemporaryDir> m_dir;
    QString m_root;
    QString m_record;
    uid_t m_nobody = uid_t(-1);
    uid_t m_daemon = uid_t(-1);
};

void ServerProgramAccountTest::initTestCase() {
    if (::geteuid() != 0)
        QSKIP("only root hands the tool to another account");
    m_nobody = userId("nobody");
    m_daemon = userId("daemon");
    QVERIFY(m_nobody != uid_t(-1) && m_daemon != uid_t(-1));
    qRegisterMetaType<CommandResult>();
}

bool ServerProgramAccountTest::layOut(Layout layout) {
    m_dir.emplace();
    if (!m_dir->isValid())
        return false;
    // The account has to reach the tool and the record: the temporary folder is 0700.
    const QString top = m_dir->path();
    m_root = top + QStringLiteral("/server root");
    m_record = top + QStringLiteral("/record");
    const QString nerolan = m_root + QStringLiteral("/Contents/nerolan");
    const QString bin = nerolan + QStringLiteral("/bin");
    const QString elsewhere = top + QStringLiteral("/elsewhere");
    if (::chmod(QFile::encodeName(top), 0755) != 0 || !QDir().mkpath(bin) ||
        !QDir().mkpath(nerolan + QStringLiteral("/conf")) || !QDir().mkpath(m_record) ||
        !QDir().mkpath(elsewhere) || ::chmod(QFile::encodeName(m_record), 0777) != 0)
        return false;
    for (const QString &folder : {m_root, m_root + QStringLiteral("/Contents"), nerolan, bin}) {
        if (::chmod(QFile::encodeName(folder), 0755) != 0)
            return false;
    }
    ServerSuite::current() = ServerSuite(m_root);

    // The tool says who it ran as, with which groups and variables, what its standard input
    // is, and whether it holds a descriptor this process opened without close-on-exec.
    const QByteArray record = shellQuote(m_record).toUtf8();
    const QByteArray script =
        QByteArray("#!/bin/sh\n"
                   "cd " +
                   record +
                   " || exit 1\n"
                   "id -u > uid; id -g > gid; id -G > groups; env > environment\n"
                   "readlink /proc/self/fd/0 > input\n"
                   "[ -e /proc/self/fd/%d ] && echo held > leaked\n"
                   "exit 0\n")
            .replace("%d", QByteArray::number(kLeakedDescriptor));
    const QString tool = ServerSuite::current().alertingTool();
    const QString program = layout == Layout::AccountsLink || layout == Layout::LinkInRootsBin
                                ? elsewhere + QStringLiteral("/alerting")
                                : tool;
    QFile file(program);
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
        return false;
    file.close();
    if (::chmod(QFile::encodeName(program), 0755) != 0)
        return false;

    auto own = [](const QString &path, uid_t uid, gid_t gid) {
        return ::lchown(QFile::encodeName(path), uid, gid) == 0;
    };
    switch (layout) {
    case Layout::ToolOfTheAccount:
        return own(bin, m_nobody, m_nobody) && own(tool, m_nobody, m_nobody);
    case Layout::AllRoots:
        return true;
    case Layout::RootsToolInAccountsBin:
        return own(bin, m_nobody, m_nobody);
    case Layout::BinGroupWritable:
        return own(bin, 0, m_nobody) && ::chmod(QFile::encodeName(bin), 0775) == 0;
    case Layout::ToolWritableByAll:
        return ::chmod(QFile::encodeName(tool), 0757) == 0;
    case Layout::RootFolderOfTheAccount:
        return own(m_root, m_nobody, m_nobody);
    case Layout::AccountsLink:
        return own(bin, m_nobody, m_nobody) && QFile::link(program, tool) &&
               own(tool, m_nobody, m_nobody);
    case Layout::LinkInRootsBin:
        return QFile::link(program, tool);
    case Layout::LinkedFolder: {
        const QString copy = elsewhere + QStringLiteral("/nerolan");
        return QDir(nerolan).rename(nerolan, copy) && QFile::link(copy, nerolan);
    }
    case Layout::AccountsToolInOtherBin:
        return own(bin, m_daemon, m_daemon) && own(tool, m_nobody, m_nobody);
    case Layout::AccessListOnBin: {
        const QByteArray list = accessListLettingWrite(m_nobody);
        return ::setxattr(QFile::encodeName(bin), "system.posix_acl_access", list.constData(),
                          size_t(list.size()), 0) == 0;
    }
    }
    return false;
}

QString ServerProgramAccountTest::recorded(const char *name) const {
    QFile file(m_record + u'/' + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<nothing>");
    return QString::fromUtf8(file.readAll()).trimmed();
}

CommandResult ServerProgramAccountTest::runAsThePanelDoes(const QString &address) {
    CommandRun run;
    std::optional<CommandResult> result;
    connect(&run, &CommandRun::finished, this, [&](const CommandResult &r) { result = r; });
    if (!run.start(testMailCommand(address), 30s))
        return {};
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 40'000))
        return {};
    return *result;
}

void ServerProgramAccountTest::rootRunsTheToolAsItsOwnerOrNotAtAll_data() {
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QString>("runsAs"); // empty: refused
    QTest::addColumn<QString>("refusalNames");
    QTest::addColumn<QString>("refusalBlames");

    const QString bin = QStringLiteral("/server root/Contents/nerolan/bin");
    const QString tool = bin + QStringLiteral("/nerolanalerting");
    const QString nobody = QStringLiteral("nobody (uid %1)").arg(userId("nobody"));
    const QString changed = QStringLiteral(" can be changed by ");

    QTest::newRow("tool of the service account: runs as it")
        << Layout::ToolOfTheAccount << nobody << QString() << QString();
    QTest::newRow("tool and tree of root alone: runs as root")
        << Layout::AllRoots << QStringLiteral("root (uid 0)") << QString() << QString();
    QTest::newRow("root's tool in the account's folder")
        << Layout::RootsToolInAccountsBin << QString() << bin + changed << nobody;
    QTest::newRow("root's tool in a folder its group can write")
        << Layout::BinGroupWritable << QString() << bin + changed
        << QStringLiteral("the group nogroup");
    QTest::newRow("root's tool that every account can write")
        << Layout::ToolWritableByAll << QString() << tool + changed
        << QStringLiteral("every account");
    QTest::newRow("server root of the account")
        << Layout::RootFolderOfTheAccount << QString() << QStringLiteral("/server root") + changed
        << nobody;
    QTest::newRow("link the account planted in its folder: runs as the account")
        << Layout::AccountsLink << nobody << QString() << QString();
    QTest::newRow("link in root's folder")
        << Layout::LinkInRootsBin << QString() << tool + QStringLiteral(" is a symbolic link")
        << QStringLiteral("through a link");
    QTest::newRow("a folder of the tree is a link")
        << Layout::LinkedFolder << QString()
        << QStringLiteral("/server root/Contents/nerolan is a symbolic link")
        << QStringLiteral("through a link");
    QTest::newRow("account's tool in another account's folder")
        << Layout::AccountsToolInOtherBin << QString() << bin + changed
        << QStringLiteral("daemon (uid %1)").arg(userId("daemon"));
    QTest::newRow("access control list lets the account write root's folder")
        << Layout::AccessListOnBin << QString() << bin + changed
        << QStringLiteral("access control list");
}

void ServerProgramAccountTest::rootRunsTheToolAsItsOwnerOrNotAtAll() {
    QFETCH(Layout, layout);
    QFETCH(QString, runsAs);
    QFETCH(QString, refusalNames);
    QFETCH(QString, refusalBlames);
    QVERIFY(layOut(layout));
    // "nobody (uid 65534)" -> "65534"; a refused row names no account.
    const QString uid = runsAs.isEmpty() ? QString()
                                         : runsAs.section(QStringLiteral("uid "), 1).chopped(1);

    // The panel's path: the section starts a CommandRun with the test mail command.
    logLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordLog);
    const CommandResult panel = runAsThePanelDoes(QStringLiteral("ops@example.com"));
    qInstallMessageHandler(previous);
    const QString panelMessage = panel.succeeded()
                                     ? QString::fromUtf8(kTestMailSentNotice)
                                     : testMailFailureMessage(panel, kDefaultCommandBound);

    if (!runsAs.isEmpty()) {
        QVERIFY2(panel.succeeded(), qPrintable(panelMessage));
        QCOMPARE(recorded("uid"), uid);
        QVERIFY2(logLines.contains(
                     QStringLiteral("run command as %1: %2")
                         .arg(runsAs, testMailCommand(QStringLiteral("ops@example.com")).line)),
                 qPrintable(logLines.join(u'\n')));
    } else {
        QVERIFY(!panel.started);
        QCOMPARE(recorded("uid"), QStringLiteral("<nothing>")); // not run at all
        for (const QString &part : {refusalNames, refusalBlames})
            QVERIFY2(panelMessage.contains(part), qPrintable(panelMessage));
        QVERIFY(panelMessage.startsWith(QStringLiteral("The test mail was not sent: ")));
        QVERIFY(!logLines.isEmpty() && logLines.last().startsWith(u"command not run: "));
    }

    // nerolanctl's path, a process of its own, reaches the same decision.
    QFile::remove(m_record + QStringLiteral("/uid"));
    const CtlRun ctl = runCtl({QStringLiteral("--server-root"), m_root, QStringLiteral("--json"),
                               QStringLiteral("test-mail"), QStringLiteral("ops@example.com")});
    QString error;
    const QJsonObject reply = ctl.json(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error + QString::fromUtf8(ctl.err)));
    QCOMPARE(reply.value(u"sent").toBool(), !runsAs.isEmpty());
    if (!runsAs.isEmpty()) {
        QCOMPARE(ctl.exitCode, 0);
        QCOMPARE(recorded("uid"), uid);
    } else {
        QCOMPARE(ctl.exitCode, 1);
        QCOMPARE(reply.value(u"reason").toString(), QStringLiteral("not-sent"));
        const QString said = reply.value(u"error").toString();
        for (const QString &part : {refusalNames, refusalBlames})
            QVERIFY2(said.contains(part), qPrintable(said));
        QVERIFY(!ctl.out.contains(kTestMailSentNotice));
        QCOMPARE(recorded("uid"), QStringLiteral("<nothing>"));
    }
}

void ServerProgramAccountTest::toolOfAnotherAccountGetsNothingOfRoots() {
    QVERIFY(layOut(Layout::ToolOfTheAccount));
    // Root's own state: a descriptor without close-on-exec and a variable of its session.
    const int opened = ::open("/dev/null", O_RDONLY);
    QVERIFY(opened >= 0);
    QCOMPARE(::dup2(opened, kLeakedDescriptor), kLeakedDescriptor); // dup2 clears close-on-exec
    ::close(opened);
    qputenv("ROOTS_SECRET", "s3cret");

    const CommandResult result = runAsThePanelDoes(QStringLiteral("ops@example.com"));
    ::close(kLeakedDescriptor);
    qunsetenv("ROOTS_SECRET");

    QVERIFY2(result.succeeded(), result.errorBytes.constData());
    QCOMPARE(recorded("gid"), QString::number(m_nobody));
    QCOMPARE(recorded("groups"), QStringLiteral("%1").arg(m_nobody)); // getgrouplist's
    QCOMPARE(recorded("input"), QStringLiteral("/dev/null"));
    QCOMPARE(recorded("leaked"), QStringLiteral("<nothing>"));
    QStringList names;
    for (const QString &line : recorded("environment").split(u'\n'))
        names << line.section(u'=', 0, 0);
    names.removeAll(QStringLiteral("PWD")); // the shell's own, set by the script's cd
    names.removeAll(QStringLiteral("OLDPWD"));
    names.sort();
    QStringList expected{QStringLiteral("HOME"), QStringLiteral("LOGNAME"), QStringLiteral("PATH"),
                         QStringLiteral("SHELL"), QStringLiteral("USER")};
    if (qEnvironmentVariableIsSet("LANG"))
        expected << QStringLiteral("LANG");
    expected.sort();
    QCOMPARE(names.join(u' '), expected.join(u' '));
    QVERIFY(recorded("environment").contains(QStringLiteral("USER=nobody")));
}

QTEST_GUILESS_MAIN(ServerProgramAccountTest)
#include "tst_server_program_account.moc"
