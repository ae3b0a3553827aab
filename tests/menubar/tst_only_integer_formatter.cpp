// SPDX-License-Identifier: Apache-2.0
// The integer-only input of the port and size fields: what it lets through, and that a
// refused edit beeps and leaves the field as it was.
#include "GeneralPanelFixture.h"
#include "OnlyIntegerValueFormatter.h"
#include "PanelContent.h"

#include <QLineEdit>
#include <QtTest>

using namespace GeneralPanel;

// Checks the formatter at two levels: first by handing whole texts straight to validate, then by
// sending key strokes to the panel's real fields. Each test takes its rows from the _data method
// of the same name. Both read the beep count of a scripted operator, so a refusal is seen as well
// as its result.
class OnlyIntegerValueFormatterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void acceptsOneIntegerOnly_data();
    void acceptsOneIntegerOnly();
    void refusedTypingBeepsAndKeepsTheField_data();
    void refusedTypingBeepsAndKeepsTheField();
};

void OnlyIntegerValueFormatterTest::acceptsOneIntegerOnly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("empty") << "" << true;
    QTest::newRow("12") << "12" << true;
    QTest::newRow("-7") << "-7" << true;
    QTest::newRow("+3") << "+3" << true;
    QTest::newRow("white space around") << " \t42\n " << true;
    // Far above 2147483647, yet accepted: the form of the text is judged here, not its range.
    QTest::newRow("beyond 32 bits") << "99999999999" << true;
    QTest::newRow("4a") << "4a" << false;
    QTest::newRow("lone minus") << "-" << false;
    QTest::newRow("1.5") << "1.5" << false;
    QTest::newRow("only white space") << "  " << false;
    QTest::newRow("two numbers") << "1 2" << false;
    QTest::newRow("sign apart from digits") << "- 3" << false;
    QTest::newRow("other script's digits") << QStringLiteral("\u0661\u0662") << false;
}

void OnlyIntegerValueFormatterTest::acceptsOneIntegerOnly() {
    QFETCH(QString, text);
    QFETCH(bool, accepted);

    ScriptedOperator dialogs;
    OnlyIntegerValueFormatter formatter(dialogs);
    int position = 0;
    // A refusal must be Invalid, since QLineEdit would let an Intermediate text into the field.
    QCOMPARE(formatter.validate(text, position),
             accepted ? QValidator::Acceptable : QValidator::Invalid);
    QCOMPARE(dialogs.beeps, accepted ? 0 : 1);
}

void OnlyIntegerValueFormatterTest::refusedTypingBeepsAndKeepsTheField_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");

    QTest::newRow("digits") << "8081"
                            << "8081" << 0;
    // Key by key: 8 stays, a beeps, 0 gives 80, the point beeps, 8 gives 808.
    QTest::newRow("letters and a point refused") << "8a0.8"
                                                 << "808" << 2;
    // The lone minus is refused before the 5 arrives, so -7 passes only as a whole text.
    QTest::newRow("a minus sign first is refused") << "-5"
                                                   << "5" << 1;
}

void OnlyIntegerValueFormatterTest::refusedTypingBeepsAndKeepsTheField() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeps);

    // On each field the refresh gives a formatter to.
    Fixture f;
    QVERIFY(f.isValid());
    f.open();
    for (QLineEdit *field : {f.content->httpport, f.content->httpsport, f.content->sizeField}) {
        // The three fields share one counter, so it restarts for each.
        f.dialogs.beeps = 0;
        field->selectAll();
        // Emptying the field relies on the empty text being accepted; typing then starts from
        // nothing.
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), shown);
        QCOMPARE(f.dialogs.beeps, beeps);
    }
}

QTEST_MAIN(OnlyIntegerValueFormatterTest)
#include "tst_only_integer_formatter.moc"
