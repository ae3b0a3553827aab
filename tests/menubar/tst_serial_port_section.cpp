// SPDX-License-Identifier: Apache-2.0
// The serial port section against real files in a temporary server: what opening shows, what
// saving writes, and what the operator is told when the file cannot take the texts.
#include "SectionTestSupport.h"
#include "SerialPortSection.h"
#include "ServerSuite.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace SectionTestSupport;

// Each test sets up its own temporary server and scripted dialogs, builds a section, and drives it
// by filling the fields and calling load or save. The results are then judged from three sides:
// the field texts, the bytes of the map file and the messages the dialogs collected. The server
// has to be set up before the map file's path is asked for. The two table-driven tests compare
// whole files or all six fields, so a stray line or a text in the wrong slot fails them too.
class SerialPortSectionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openingShowsTheFile_data();
    void openingShowsTheFile();
    void savingWritesOneLinePerFilledField_data();
    void savingWritesOneLinePerFilledField();
    void openingAndSavingLosesNothing();
    void allFieldsEmptyLeavesTheFile();
    void refusedTextWritesNothingAndKeepsTheInput();
    void failedWriteIsTold();
};

namespace {

// Asks the current suite on each call instead of keeping the path, so the result follows the
// server that the running test has set up.
QString mapFile() {
    return ServerSuite::current().serialPortMapFile();
}

QStringList fieldTexts(const SerialPortSection &section) {
    return {section.serialTextS0->text(), section.serialTextS1->text(),
            section.serialTextS2->text(), section.serialTextS3->text(),
            section.serialTextS4->text(), section.serialTextS5->text()};
}

// A list shorter than six clears the remaining fields, because value() returns an empty string
// past the end.
void setFieldTexts(SerialPortSection &section, const QStringList &texts) {
    QLineEdit *fields[] = {section.serialTextS0, section.serialTextS1, section.serialTextS2,
                           section.serialTextS3, section.serialTextS4, section.serialTextS5};
    for (int slot = 0; slot < 6; ++slot)
        fields[slot]->setText(texts.value(slot));
}

// A different text per slot, so a field that loading failed to overwrite can be told from the
// failure output.
const QStringList kStale{"stale0", "stale1", "stale2", "stale3", "stale4", "stale5"};

} // namespace

void SerialPortSectionTest::openingShowsTheFile_data() {
    QTest::addColumn<std::optional<QByteArray>>("content");
    QTest::addColumn<QStringList>("expected");
    const QStringList empty(6);
    QTest::newRow("no file: every field emptied") << std::optional<QByteArray>() << empty;
    QTest::newRow("slots 5 and 1: the others emptied")
        << std::optional<QByteArray>("5,/dev/ttyHS1,plc\n1,/dev/ttyS0,modem\n")
        << QStringList{"", "modem", "", "", "", "plc"};
    // The lines run from slot 5 down to 0 and name no real device: the leading number alone
    // decides the field, so "5,x,F" lands in the last one.
    QTest::newRow("each slot reaches its own field")
        << std::optional<QByteArray>("5,x,F\n4,x,E\n3,x,D\n2,x,C\n1,x,B\n0,x,A\n")
        << QStringList{"A", "B", "C", "D", "E", "F"};
    QTest::newRow("CR LF: the field keeps the carriage return")
        << std::optional<QByteArray>("0,/dev/ttyRS485p1,A\r\n3,/dev/ttyRS485p2,B\r\n")
        << QStringList{"A\r", "", "", "B\r", "", ""};
    // "2,/dev/ttyS1" has no third part and slot 7 is outside 0 to 5, so both are passed over. Of
    // the two good lines for slot 2, "new" replaces "old".
    QTest::newRow("malformed lines skipped, later line wins")
        << std::optional<QByteArray>("2,/dev/ttyS1\n7,x,Z\n2,/dev/ttyS1,old\n2,/dev/ttyS1,new\n")
        << QStringList{"", "", "new", "", "", ""};
}

void SerialPortSectionTest::openingShowsTheFile() {
    QFETCH(std::optional<QByteArray>, content);
    QFETCH(QStringList, expected);
    TemporaryServer server;
    QVERIFY(server.isValid());
    if (content)
        QVERIFY(writeFile(mapFile(), *content));
    ScriptedDialogs dialogs;
    SerialPortSection section(dialogs);
    setFieldTexts(section, kStale); // what the operator typed before the panel last closed

    section.loadSerials();

    QCOMPARE(fieldTexts(section), expected);
    // In the row without a file both sides are empty optionals, so this also proves that loading
    // does not create one.
    QCOMPARE(readFile(mapFile()), content); // opening only reads
    QVERIFY(dialogs.messages.isEmpty());
}

void SerialPortSectionTest::savingWritesOneLinePerFilledField_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("slots 0 and 4") << QStringList{"A1", "", "", "", "B2", ""}
                                   << QByteArray("0,/dev/ttyRS485p1,A1\n4,/dev/ttyHS3,B2\n");
    QTest::newRow("all six, in slot order")
        << QStringList{"a", "b", "c", "d", "e", "f"}
        << QByteArray("0,/dev/ttyRS485p1,a\n1,/dev/ttyS0,b\n2,/dev/ttyS1,c\n"
                      "3,/dev/ttyRS485p2,d\n4,/dev/ttyHS3,e\n5,/dev/ttyHS1,f\n");
    // The text must reach the file without passing through a format string, or "%@" and "%1" could
    // be replaced. In the expected bytes, \xc3\xa4 is the UTF-8 form of ä.
    QTest::newRow("UTF-8 and placeholders as typed")
        << QStringList{"", "", "", "Zähler %@ %1", "", ""}
        << QByteArray("3,/dev/ttyRS485p2,Z\xc3\xa4hler %@ %1\n");
}

void SerialPortSectionTest::savingWritesOneLinePerFilledField() {
    QFETCH(QStringList, texts);
    QFETCH(QByteArray, expected);
    TemporaryServer server;
    QVERIFY(server.isValid());
    // The old line for slot 0 must be gone afterwards, which shows that saving replaces the
    // content and does not append to it.
    QVERIFY(writeFile(mapFile(), "0,/dev/ttyRS485p1,old\n"));
    ScriptedDialogs dialogs;
    SerialPortSection section(dialogs);
    setFieldTexts(section, texts);

    // Goes through the button, so its connection to the save is covered as well; the later tests
    // call saveSerials() directly.
    section.saveSerialsButton->click();

    QCOMPARE(readFile(mapFile()), std::optional<QByteArray>(expected));
    QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(u'|')));
}

void SerialPortSectionTest::openingAndSavingLosesNothing() {
    TemporaryServer server;
    QVERIFY(server.isValid());
    // Saving writes in slot order with fixed device names, so the sample already has that form;
    // otherwise the bytes would differ even with no text lost. The carriage return survives
    // because it travels through the field as part of "modbus 9600\r".
    const QByteArray stored("1,/dev/ttyS0,modbus 9600\r\n5,/dev/ttyHS1,ä;\"x\"\n");
    QVERIFY(writeFile(mapFile(), stored));
    ScriptedDialogs dialogs;
    SerialPortSection section(dialogs);

    section.loadSerials();
    section.saveSerials();

    QCOMPARE(readFile(mapFile()), std::optional<QByteArray>(stored));
}

// With nothing filled in, a save is silent and does not truncate the file, so clearing all six
// fields does not erase the stored map.
void SerialPortSectionTest::allFieldsEmptyLeavesTheFile() {
    TemporaryServer server;
    QVERIFY(server.isValid());
    const QByteArray stored("2,/dev/ttyS1,kept\n");
    QVERIFY(writeFile(mapFile(), stored));
    ScriptedDialogs dialogs;
    SerialPortSection section(dialogs);

    section.saveSerials();

    QCOMPARE(readFile(mapFile()), std::optional<QByteArray>(stored));
    QVERIFY(dialogs.messages.isEmpty());
}

void SerialPortSectionTest::refusedTextWritesNothingAndKeepsTheInput() {
    TemporaryServer server;
    QVERIFY(server.isValid());
    const QByteArray stored("2,/dev/ttyS1,kept\n");
    QVERIFY(writeFile(mapFile(), stored));
    ScriptedDialogs dialogs;
    SerialPortSection section(dialogs);
    // The comma separates the parts of a line, so slot 2 is refused. Slot 0 holds a valid "ok",
    // yet it must not be written either: a save is all or nothing.
    const QStringList typed{"ok", "", "9600,8N1", "", "", ""};
    setFieldTexts(section, typed);

    section.saveSerials();

    QCOMPARE(readFile(mapFile()), std::optional<QByteArray>(stored));
    QCOMPARE(dialogs.messages.size(), 1);
    // The message has to name the device of the refused slot, since that is the caption the
    // operator can find it by. The size check above makes index 0 valid.
    QVERIFY2(dialogs.messages[0].contains(u"/dev/ttyS1") && dialogs.messages[0].contains(u"comma"),
             qPrintable(dialogs.messages[0]));
    QCOMPARE(fieldTexts(section), typed);
}

void SerialPortSectionTest::failedWriteIsTold() {
    TemporaryServer server;
    QVERIFY(server.isValid());
    // Without its folder the map file cannot be created, which forces the write to fail although
    // the text itself is acceptable.
    QVERIFY(server.removeConfigurationFolder());
    ScriptedDialogs dialogs;
    SerialPortSection section(dialogs);
    const QStringList typed{"A", "", "", "", "", ""};
    setFieldTexts(section, typed);

    section.saveSerials();

    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY2(dialogs.messages[0].contains(mapFile()), qPrintable(dialogs.messages[0]));
    // The typed text stays in the fields after the failure, so the operator can try again without
    // retyping.
    QCOMPARE(fieldTexts(section), typed);
    QVERIFY(!QFile::exists(mapFile()));
}

QTEST_MAIN(SerialPortSectionTest)
#include "tst_serial_port_section.moc"
