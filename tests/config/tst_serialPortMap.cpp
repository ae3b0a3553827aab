#include "ConfigTestFiles.h"
#include "SerialPortMap.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ConfigTestFiles;

namespace {

// Slots beyond the end of the list keep what a new map holds, and entries beyond kSlotCount are
// ignored. {"", "", "", "X"} therefore sets slot 3 to X and leaves slots 4 and 5 as they were
// built.
SerialPortMap mapOf(const QStringList &texts) {
    SerialPortMap map;
    for (int slot = 0; slot < SerialPortMap::kSlotCount && slot < texts.size(); ++slot)
        map.texts[static_cast<std::size_t>(slot)] = texts[slot];
    return map;
}

// Gives back each slot, the empty ones too, so a comparison also catches a text that landed in the
// wrong slot.
QStringList textsOf(const SerialPortMap &map) {
    return QStringList(map.texts.begin(), map.texts.end());
}

} // namespace

class SerialPortMapTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsFile_data();
    void readsFile();
    void writesOneLinePerFilledSlot_data();
    void writesOneLinePerFilledSlot();
    void saveWithEverySlotEmptyKeepsFile();
    void refusesTextsTheFileCannotHold_data();
    void refusesTextsTheFileCannotHold();
    void savedTextsLoadBackUnchanged();
};

void SerialPortMapTest::readsFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");

    const QStringList empty{"", "", "", "", "", ""};
    // The slot number decides the place, not the position of the line: the first line fills index
    // 5 and the second index 1.
    QTest::newRow("slots 5 and 1, in that order")
        << QByteArray("5,/dev/ttyHS1,E\n1,/dev/ttyS0,A\n") << QStringList{"", "A", "", "", "", "E"};
    QTest::newRow("non-number slot reads as 0")
        << QByteArray("abc,/dev/x,Z\n") << QStringList{"Z", "", "", "", "", ""};
    QTest::newRow("leading blank and sign")
        << QByteArray(" 2,/dev/ttyS1,B\n+3,/dev/x,C\n") << QStringList{"", "", "B", "C", "", ""};
    // Slots run from 0 to 5, so 7 and -1 lie on either side of the range. Such lines are dropped
    // without spoiling the rest.
    QTest::newRow("slot 7 and -1 skipped") << QByteArray("7,/dev/x,A\n-1,/dev/x,B\n") << empty;
    QTest::newRow("two or four fields skipped")
        << QByteArray("0,/dev/ttyRS485p1\n1,/dev/ttyS0,a,b\n") << empty;
    QTest::newRow("later line wins") << QByteArray("4,/dev/ttyHS3,old\n4,/dev/ttyHS3,new\n")
                                     << QStringList{"", "", "", "", "new", ""};
    QTest::newRow("CR LF keeps the carriage return")
        << QByteArray("0,/dev/ttyRS485p1,A\r\n") << QStringList{"A\r", "", "", "", "", ""};
    QTest::newRow("device name is not checked")
        << QByteArray("3,/dev/ttyUSB9,M\n") << QStringList{"", "", "", "M", "", ""};
    QTest::newRow("empty text and no final line feed")
        << QByteArray("1,/dev/ttyS0,\n2,/dev/ttyS1,x") << QStringList{"", "", "x", "", "", ""};
    // A single bad byte rejects the whole content; the slot is not filled with a replacement
    // character.
    QTest::newRow("not UTF-8: nothing read") << QByteArray("1,/dev/ttyS0,\xff\n") << empty;
    // A null array, unlike an empty one, tells readsFile() to create no file at all.
    QTest::newRow("no file") << QByteArray() << empty;
}

void SerialPortMapTest::readsFile() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("myserials.conf"));
    // isNull() and not isEmpty(): an empty but existing file would be a different case from no
    // file.
    if (!content.isNull())
        QVERIFY(writeFile(path, content));
    QCOMPARE(textsOf(SerialPortMap::load(path)), expected);
}

void SerialPortMapTest::writesOneLinePerFilledSlot_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("only slot 3") << QStringList{"", "", "", "X"}
                                 << QByteArray("3,/dev/ttyRS485p2,X\n");
    QTest::newRow("slots 0 and 4") << QStringList{"A1", "", "", "", "B2"}
                                   << QByteArray("0,/dev/ttyRS485p1,A1\n4,/dev/ttyHS3,B2\n");
    QTest::newRow("all six, in slot order")
        << QStringList{"a", "b", "c", "d", "e", "f"}
        << QByteArray("0,/dev/ttyRS485p1,a\n1,/dev/ttyS0,b\n2,/dev/ttyS1,c\n"
                      "3,/dev/ttyRS485p2,d\n4,/dev/ttyHS3,e\n5,/dev/ttyHS1,f\n");
    QTest::newRow("text with placeholders written as is")
        << QStringList{"%1 %2"} << QByteArray("0,/dev/ttyRS485p1,%1 %2\n");
}

void SerialPortMapTest::writesOneLinePerFilledSlot() {
    QFETCH(QStringList, texts);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("myserials.conf"));
    QVERIFY(writeFile(path, "5,/dev/ttyHS1,old\n"));

    const WriteResult result = mapOf(texts).save(path);

    QVERIFY2(result.ok, qPrintable(result.error.english));
    QCOMPARE(readFile(path), expected);
}

void SerialPortMapTest::saveWithEverySlotEmptyKeepsFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("myserials.conf"));
    // With nothing to write, save() succeeds and must not even create the file; the second half
    // shows that it does not empty an existing one either.
    const WriteResult noFile = SerialPortMap().save(path);
    QVERIFY(noFile.ok);
    QVERIFY(!QFile::exists(path));

    QVERIFY(writeFile(path, "1,/dev/ttyS0,kept\n"));
    const WriteResult withFile = SerialPortMap().save(path);
    QVERIFY(withFile.ok);
    QCOMPARE(readFile(path), QByteArray("1,/dev/ttyS0,kept\n"));
}

void SerialPortMapTest::refusesTextsTheFileCannotHold_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("errorParts");

    // The texts before the bad one are valid, so the error has to name the device of the slot at
    // fault: index 2 is /dev/ttyS1.
    QTest::newRow("comma") << QStringList{"ok", "", "9600,8N1"}
                           << QStringList{"/dev/ttyS1", "a comma"};
    QTest::newRow("line feed") << QStringList{"", "", "", "", "", "a\nb"}
                               << QStringList{"/dev/ttyHS1", "a line feed"};
}

void SerialPortMapTest::refusesTextsTheFileCannotHold() {
    QFETCH(QStringList, texts);
    QFETCH(QStringList, errorParts);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("myserials.conf"));
    QVERIFY(writeFile(path, "1,/dev/ttyS0,old\n"));

    const WriteResult result = mapOf(texts).save(path);

    QVERIFY(!result.ok);
    for (const QString &part : errorParts)
        QVERIFY2(result.error.english.contains(part), qPrintable(result.error.english));
    QCOMPARE(readFile(path), QByteArray("1,/dev/ttyS0,old\n"));
}

void SerialPortMapTest::savedTextsLoadBackUnchanged() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("myserials.conf"));
    QRandomGenerator random = seededGenerator();
    for (int round = 0; round < 200; ++round) {
        SerialPortMap map;
        for (QString &text : map.texts)
            text = random.bounded(3) == 0 ? QString() : randomText(random, u",\n");
        if (map.isEmpty())
            continue;
        const WriteResult result = map.save(path);
        QVERIFY2(result.ok, qPrintable(result.error.english));
        QCOMPARE(textsOf(SerialPortMap::load(path)), textsOf(map));
    }
}

QTEST_GUILESS_MAIN(SerialPortMapTest)
#include "tst_serialPortMap.moc"
