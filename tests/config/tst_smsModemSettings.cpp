#include "ConfigTestFiles.h"
#include "SmsModemSettings.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ConfigTestFiles;

// QCOMPARE finds this overload through the argument's type and prints both sides with it when a
// comparison fails. The three-or-more-string form of arg() takes only strings, hence the
// QString::number() around the switches; the last switch goes through the plain integer form and
// shows as 0 or 1.
char *toString(const SmsModemSettings &s) {
    return QTest::toString(
        QStringLiteral("pin=%1 smsc=%2 rate=%3 port=%4 speed=%5 stop=%6 data=%7 parity=%8 flow=%9")
            .arg(s.pin, s.smsc, s.rate, s.port, s.speed, s.stopBits, s.dataBits,
                 QString::number(s.parity), QString::number(s.flowControl)) +
        QStringLiteral(" xflow=%1").arg(s.xonXoff));
}

namespace {

// Works on its own copy of the presets, so a row states only the fields in which it differs and
// the others follow the presets.
SmsModemSettings presetsWith(const std::function<void(SmsModemSettings &)> &change) {
    SmsModemSettings settings = SmsModemSettings::presets();
    change(settings);
    return settings;
}

// bounded(N) gives 0 to N - 1, which is the valid index range, so the array must hold at least one
// item. Deducing N keeps the choice right when a list grows.
template <std::size_t N>
QString pick(QRandomGenerator &random, const std::array<QStringView, N> &items) {
    return items[static_cast<std::size_t>(random.bounded(static_cast<int>(N)))].toString();
}

} // namespace

class SmsModemSettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void writesTheLines_data();
    void writesTheLines();
    void readsFileOntoPresets_data();
    void readsFileOntoPresets();
    void keepsSwitchesTheFileDoesNotName();
    void refusesValuesTheFileCannotHold_data();
    void refusesValuesTheFileCannotHold();
    void savedSettingsLoadBackUnchanged();

private:
    // Owns the folder that m_path points into: replacing or destroying it deletes the folder and
    // the file.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

// Qt Test calls this before each test function and again before each data row. Assigning the new
// folder removes the previous one, so no row can read a file that another row left.
void SmsModemSettingsTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("sms.conf"));
}

void SmsModemSettingsTest::writesTheLines_data() {
    QTest::addColumn<SmsModemSettings>("settings");
    QTest::addColumn<QByteArray>("expected");

    // Empty values are written with their separating space ("smsc ", "port "), while an empty PIN
    // gets no line at all.
    QTest::newRow("presets: nine lines, no pin")
        << SmsModemSettings::presets()
        << QByteArray("smsc \nrate 10\nport \nspeed 115200\nparity No\nstopbit 1\ndatabit 8\n"
                      "flow Off\nxflow Off\n");
    QTest::newRow("pin first, switches on")
        << presetsWith([](SmsModemSettings &s) {
               s.pin = QStringLiteral("1234");
               s.smsc = QStringLiteral("+420603052000");
               s.port = QStringLiteral("/dev/ttyUSB0");
               s.speed = QStringLiteral("9600");
               s.stopBits = QStringLiteral("2");
               s.dataBits = QStringLiteral("7");
               s.parity = s.flowControl = s.xonXoff = true;
           })
        << QByteArray("pin 1234\nsmsc +420603052000\nrate 10\nport /dev/ttyUSB0\nspeed 9600\n"
                      "parity Yes\nstopbit 2\ndatabit 7\nflow On\nxflow On\n");
}

void SmsModemSettingsTest::writesTheLines() {
    QFETCH(SmsModemSettings, settings);
    QFETCH(QByteArray, expected);

    QVERIFY(writeFile(m_path, "pin 9999\n"));
    QVERIFY(setMode(m_path, 0640));
    const WriteResult result = settings.save(m_path);

    QVERIFY2(result.ok, qPrintable(result.error.english));
    QCOMPARE(readFile(m_path), expected);
    // Holds the SIM card's PIN, but the server may read it under another account: the
    // operator's bits stay.
    QCOMPARE(modeOf(m_path), 0640);
}

void SmsModemSettingsTest::readsFileOntoPresets_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<SmsModemSettings>("expected");

    QTest::newRow("no file: presets") << QByteArray() << SmsModemSettings::presets();
    QTest::newRow("no rate line keeps 10")
        << QByteArray("smsc +1\nport /dev/ttyUSB0\n") << presetsWith([](SmsModemSettings &s) {
               s.smsc = QStringLiteral("+1");
               s.port = QStringLiteral("/dev/ttyUSB0");
           });
    // All three values lie outside their lists, so each preset stays: 115200, 1 stop bit and 8
    // data bits.
    QTest::newRow("unlisted speed keeps 115200")
        << QByteArray("speed 14400\nstopbit 3\ndatabit 9\n") << SmsModemSettings::presets();
    QTest::newRow("listed choices taken")
        << QByteArray("speed 300\nstopbit 2\ndatabit 7\n") << presetsWith([](SmsModemSettings &s) {
               s.speed = QStringLiteral("300");
               s.stopBits = QStringLiteral("2");
               s.dataBits = QStringLiteral("7");
           });
    // Letter case counts. "no" is not "No" and "off" is not "Off", so both switch on, as "Yes"
    // does for flow.
    QTest::newRow("only the exact off words are off")
        << QByteArray("parity no\nflow Yes\nxflow off\n")
        << presetsWith([](SmsModemSettings &s) { s.parity = s.flowControl = s.xonXoff = true; });
    // The second parity line also takes back the first, so the last line decides for switches as
    // well.
    QTest::newRow("exact off words") << QByteArray("parity Yes\nparity No\nflow Off\nxflow Off\n")
                                     << SmsModemSettings::presets();
    QTest::newRow("later port wins")
        << QByteArray("port /dev/a\nport /dev/b\n")
        << presetsWith([](SmsModemSettings &s) { s.port = QStringLiteral("/dev/b"); });
    QTest::newRow("pin read") << QByteArray("pin 4321\n") << presetsWith([](SmsModemSettings &s) {
        s.pin = QStringLiteral("4321");
    });
    // "rate" has no space and "rate  5" and "rate 5 6" have two. The last line has one, but its
    // key begins with a tab and so is not "rate".
    QTest::newRow("lines without exactly one space skipped")
        << QByteArray("rate\nrate  5\nrate 5 6\n\trate 5\n") << SmsModemSettings::presets();
    // The rate line ahead of the bad byte is valid, yet it is not taken either: the file is read
    // whole or not at all.
    QTest::newRow("not UTF-8: presets")
        << QByteArray("rate 5\nport \xff\n") << SmsModemSettings::presets();
}

void SmsModemSettingsTest::readsFileOntoPresets() {
    QFETCH(QByteArray, content);
    QFETCH(SmsModemSettings, expected);

    if (!content.isNull())
        QVERIFY(writeFile(m_path, content));
    QCOMPARE(SmsModemSettings::load(m_path), expected);
}

void SmsModemSettingsTest::keepsSwitchesTheFileDoesNotName() {
    // The panel's switches keep their state unless the file names them; so do the texts.
    SmsModemSettings onto = SmsModemSettings::presets();
    // Both switches differ from the presets, so the file's single line must turn off one and leave
    // the other on.
    onto.flowControl = true;
    onto.xonXoff = true;
    QVERIFY(writeFile(m_path, "xflow Off\n"));

    const SmsModemSettings loaded = SmsModemSettings::load(m_path, onto);

    QVERIFY(loaded.flowControl);
    QVERIFY(!loaded.xonXoff);
    QCOMPARE(loaded.rate, QStringLiteral("10"));
}

void SmsModemSettingsTest::refusesValuesTheFileCannotHold_data() {
    QTest::addColumn<SmsModemSettings>("settings");
    QTest::addColumn<QStringList>("errorParts");

    QTest::newRow("space in PIN") << presetsWith([](SmsModemSettings &s) {
        s.pin = QStringLiteral("12 34");
    }) << QStringList{"PIN", "a space"};
    // Written as it stands, this value would end its line early and add a second one, "pin 0000",
    // which would read back as a PIN.
    QTest::newRow("line feed in centre number")
        << presetsWith([](SmsModemSettings &s) { s.smsc = QStringLiteral("+1\npin 0000"); })
        << QStringList{"centre", "a line feed"};
    QTest::newRow("space in port")
        << presetsWith([](SmsModemSettings &s) { s.port = QStringLiteral("/dev/my modem"); })
        << QStringList{"port", "a space"};
    QTest::newRow("speed outside the list")
        << presetsWith([](SmsModemSettings &s) { s.speed = QStringLiteral("14400"); })
        << QStringList{"speed", "14400"};
    // An empty choice is refused like an unlisted one; save() does not fall back to the preset.
    QTest::newRow("data bits outside the list")
        << presetsWith([](SmsModemSettings &s) { s.dataBits = QString(); })
        << QStringList{"data bits"};
}

void SmsModemSettingsTest::refusesValuesTheFileCannotHold() {
    QFETCH(SmsModemSettings, settings);
    QFETCH(QStringList, errorParts);

    QVERIFY(writeFile(m_path, "rate 5\n"));
    const WriteResult result = settings.save(m_path);

    QVERIFY(!result.ok);
    for (const QString &part : errorParts)
        QVERIFY2(result.error.english.contains(part), qPrintable(result.error.english));
    QCOMPARE(readFile(m_path), QByteArray("rate 5\n"));
}

void SmsModemSettingsTest::savedSettingsLoadBackUnchanged() {
    QRandomGenerator random = seededGenerator();
    for (int round = 0; round < 200; ++round) {
        SmsModemSettings settings;
        settings.pin = randomText(random, u" \n");
        settings.smsc = randomText(random, u" \n");
        settings.rate = randomText(random, u" \n");
        settings.port = randomText(random, u" \n");
        settings.speed = pick(random, SmsModemSettings::kSpeedItems);
        settings.stopBits = pick(random, SmsModemSettings::kStopBitItems);
        settings.dataBits = pick(random, SmsModemSettings::kDataBitItems);
        settings.parity = random.bounded(2) == 1;
        settings.flowControl = random.bounded(2) == 1;
        settings.xonXoff = random.bounded(2) == 1;
        const WriteResult result = settings.save(m_path);
        QVERIFY2(result.ok, qPrintable(result.error.english));
        // Loaded onto presets that differ everywhere, so nothing passes by coincidence.
        SmsModemSettings onto;
        onto.rate = QStringLiteral("other");
        onto.parity = !settings.parity;
        onto.flowControl = !settings.flowControl;
        onto.xonXoff = !settings.xonXoff;
        SmsModemSettings loaded = SmsModemSettings::load(m_path, onto);
        QCOMPARE(loaded, settings);
    }
}

QTEST_GUILESS_MAIN(SmsModemSettingsTest)
#include "tst_smsModemSettings.moc"
