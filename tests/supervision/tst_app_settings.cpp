// SPDX-License-Identifier: Apache-2.0
// The app's own remembered settings: option over stored value over default, and a stored value
// that cannot be used is said (file and key named), not used, and left in the file as it was.
#include "AppSettings.h"
#include "ServerSuite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A missing file reads as empty, so the before-and-after comparison also works for rows without a
// file.
QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Qt Test calls init() before each test and each data row, so no row sees a file another one left
// behind.
class AppSettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void precedenceAndRefusals_data();
    void precedenceAndRefusals();
    void fileThatCannotBeReadGivesDefaults();
    void storedRootSurvivesARestartAndKeepsOtherLines();
    void fileLivesInTheUsersConfigFolder();
    void panelCornerIsRememberedOrTheDefault_data();
    void panelCornerIsRememberedOrTheDefault();

private:
    // Held by pointer because a QTemporaryDir cannot be assigned; replacing it deletes the
    // previous folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Just a path: init() creates neither the file nor its folder, which makes "no file" the
    // starting state.
    QString m_file;
};

void AppSettingsTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // An existing folder and a plain file, for the rows with a usable root and with one that is
    // not a folder.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("srv/Nerolan"))));
    QFile plain(m_dir->filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    m_file = m_dir->filePath(QStringLiteral("nerolan/nerolan-menubar.conf"));
}

// The placeholder is needed because this function runs before init() has made a row's folder; the
// test fills in the real path.
void AppSettingsTest::precedenceAndRefusals_data() {
    // In the stored text and the expectations, %D stands for the test's temporary folder.
    QTest::addColumn<QByteArray>("stored"); // null: no file
    QTest::addColumn<QString>("optionRoot");
    QTest::addColumn<int>("optionControlPort"); // 0: not given
    QTest::addColumn<QString>("root");
    QTest::addColumn<int>("controlPort");
    QTest::addColumn<int>("smsPort");
    QTest::addColumn<QStringList>("refusedKeys");

    const QString defaultRoot = QString::fromLatin1(ServerSuite::kDefaultRoot);
    QTest::newRow("no file: defaults")
        << QByteArray() << QString() << 0 << defaultRoot << 11010 << 11017 << QStringList();
    QTest::newRow("stored values")
        << QByteArray("[General]\nserverRoot=%D/srv/Nerolan\ncontrolPort=12010\nsmsPort=12017\n")
        << QString() << 0 << QStringLiteral("%D/srv/Nerolan") << 12010 << 12017 << QStringList();
    // Each setting is resolved on its own: root and control port come from the options, while the
    // SMS port, given nowhere, falls back to 11017.
    QTest::newRow("options win over stored values")
        << QByteArray("[General]\nserverRoot=%D/srv/Nerolan\ncontrolPort=12010\n")
        << QStringLiteral("/opt/nerolan") << 13010 << QStringLiteral("/opt/nerolan") << 13010
        << 11017 << QStringList();
    // Not existing is no ground for refusal, unlike existing as something other than a folder, as
    // in the next row.
    QTest::newRow("a stored root missing for now is still the root")
        << QByteArray("[General]\nserverRoot=%D/not-yet-mounted\n") << QString() << 0
        << QStringLiteral("%D/not-yet-mounted") << 11010 << 11017 << QStringList();
    QTest::newRow("root that is a plain file")
        << QByteArray("[General]\nserverRoot=%D/plain\n") << QString() << 0 << defaultRoot << 11010
        << 11017 << QStringList{QStringLiteral("serverRoot")};
    QTest::newRow("relative root")
        << QByteArray("[General]\nserverRoot=srv\n") << QString() << 0 << defaultRoot << 11010
        << 11017 << QStringList{QStringLiteral("serverRoot")};
    // 70000 exceeds the highest port, 65535. The expected keys are listed in the order the
    // problems must come in, since the test compares them by index.
    QTest::newRow("ports out of range or not numbers")
        << QByteArray("[General]\ncontrolPort=70000\nsmsPort=abc\n") << QString() << 0
        << defaultRoot << 11010 << 11017
        << QStringList{QStringLiteral("controlPort"), QStringLiteral("smsPort")};
    // Zero fits the port's type but is refused all the same.
    QTest::newRow("port 0") << QByteArray("[General]\ncontrolPort=0\n") << QString() << 0
                            << defaultRoot << 11010 << 11017
                            << QStringList{QStringLiteral("controlPort")};
    // A stored value that an option replaces is not reported, even though -1 would be refused if
    // it were used.
    QTest::newRow("an option hides a bad stored value")
        << QByteArray("[General]\ncontrolPort=-1\n") << QString() << 13010 << defaultRoot << 13010
        << 11017 << QStringList();
}

void AppSettingsTest::precedenceAndRefusals() {
    QFETCH(QByteArray, stored);
    QFETCH(QString, optionRoot);
    QFETCH(int, optionControlPort);
    QFETCH(QString, root);
    QFETCH(int, controlPort);
    QFETCH(int, smsPort);
    QFETCH(QStringList, refusedKeys);
    const QString dir = m_dir->path();
    // Null means no file at all; an empty but non-null value would create an empty one.
    if (!stored.isNull()) {
        QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QString::fromUtf8(stored).replace(QStringLiteral("%D"), dir).toUtf8());
    }
    const QByteArray before = readAll(m_file);
    // The time catches a rewrite that happens to produce the same bytes.
    const QDateTime modified = QFileInfo(m_file).lastModified();
    // Options not given stay unset, so that applyTo() falls back to the stored value or the
    // default.
    AppSettings::Overrides given;
    if (!optionRoot.isEmpty())
        given.serverRoot = optionRoot;
    if (optionControlPort)
        given.controlPort = quint16(optionControlPort);

    ServerSuite suite;
    const QStringList problems = AppSettings::applyTo(suite, given, m_file);

    QCOMPARE(suite.installRoot(), QString(root).replace(QStringLiteral("%D"), dir));
    QCOMPARE(int(suite.controlPort()), controlPort);
    QCOMPARE(int(suite.smsPort()), smsPort);
    // Equal sizes are checked first, so the loop can index both lists with i.
    QCOMPARE(problems.size(), refusedKeys.size());
    for (int i = 0; i < problems.size(); ++i) {
        QVERIFY2(problems[i].contains(m_file), qPrintable(problems[i]));
        QVERIFY2(problems[i].contains(refusedKeys[i]), qPrintable(problems[i]));
    }
    // Reading never rewrites the file, a refused value included.
    QCOMPARE(readAll(m_file), before);
    QCOMPARE(QFileInfo(m_file).lastModified(), modified);
}

void AppSettingsTest::fileThatCannotBeReadGivesDefaults() {
    // A folder where the file should be cannot be read as one, whoever runs the test.
    QVERIFY(QDir().mkpath(m_file));

    ServerSuite suite(QStringLiteral("/somewhere"));
    const QStringList problems = AppSettings::applyTo(suite, {}, m_file);

    QCOMPARE(suite.installRoot(), QString::fromLatin1(ServerSuite::kDefaultRoot));
    QCOMPARE(problems.size(), 1);
    QVERIFY(problems[0].contains(m_file));
    Wording error;
    QVERIFY(!AppSettings::storeServerRoot(QStringLiteral("/srv"), &error, m_file));
    QVERIFY(error.english.contains(m_file));
    QVERIFY(QFileInfo(m_file).isDir());
}

void AppSettingsTest::storedRootSurvivesARestartAndKeepsOtherLines() {
    QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
    {
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\ncontrolPort=abc\nsmsPort=12017\n");
    }
    const QString root = m_dir->filePath(QStringLiteral("srv/Nerolan"));
    Wording error;
    QVERIFY2(AppSettings::storeServerRoot(root, &error, m_file), qPrintable(error.english));

    // The next run: a fresh read of the file.
    const AppSettings::Resolved next = AppSettings::resolve({}, m_file);
    QCOMPARE(next.serverRoot, root);
    QCOMPARE(next.smsPort, quint16(12017));
    QCOMPARE(next.problems.size(), 1); // controlPort=abc, kept as the operator wrote it
    QVERIFY(readAll(m_file).contains("controlPort=abc"));
}

void AppSettingsTest::fileLivesInTheUsersConfigFolder() {
    // Stays set for the rest of the run. The other tests pass m_file explicitly and so do not
    // depend on it.
    qputenv("XDG_CONFIG_HOME", m_dir->path().toLocal8Bit());
    QCOMPARE(AppSettings::filePath(),
             m_dir->filePath(QStringLiteral("nerolan/nerolan-menubar.conf")));
}

// Corners travel as int, so the enum needs no registration with Qt's meta types. A value that
// names no corner falls back to the top right.
void AppSettingsTest::panelCornerIsRememberedOrTheDefault_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("corner");
    QTest::newRow("no file") << QByteArray() << int(PanelCorner::TopRight);
    QTest::newRow("stored") << QByteArray("[General]\npanelCorner=bottom-left\n")
                            << int(PanelCorner::BottomLeft);
    QTest::newRow("unknown value") << QByteArray("[General]\npanelCorner=middle\n")
                                   << int(PanelCorner::TopRight);
}

void AppSettingsTest::panelCornerIsRememberedOrTheDefault() {
    QFETCH(QByteArray, stored);
    QFETCH(int, corner);
    if (!stored.isNull()) {
        QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stored + "serverRoot=/srv/Nerolan\n");
    }
    QCOMPARE(int(AppSettings::panelCorner(m_file)), corner);

    // Choosing another corner is read back on the next run and keeps the other keys.
    Wording error;
    QVERIFY2(AppSettings::storePanelCorner(PanelCorner::BottomRight, &error, m_file),
             qPrintable(error.english));
    QCOMPARE(AppSettings::panelCorner(m_file), PanelCorner::BottomRight);
    if (!stored.isNull())
        QCOMPARE(AppSettings::resolve({}, m_file).serverRoot, QStringLiteral("/srv/Nerolan"));
}

QTEST_GUILESS_MAIN(AppSettingsTest)
#include "tst_app_settings.moc"
