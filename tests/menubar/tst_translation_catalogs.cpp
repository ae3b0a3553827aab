// SPDX-License-Identifier: Apache-2.0
// The catalogs as translators leave them: brought up to date with the code first (so a text
// added without updating the catalogs shows as untranslated), every entry then has a finished
// translation that keeps its source's placeholders and accelerator; and the build embeds each
// catalog so that the program loads it.
#include "UiLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

// One message of a catalog as the checks need it. The translations list is never empty once an
// entry is read, so an untranslated text shows up as one empty string instead of being skipped.
struct Entry {
    QString context;
    QString source;
    // The translation's type attribute, such as "unfinished"; empty means the translator has
    // finished it.
    QString type;
    QStringList translations; // one, or one per plural form
};

// Walks the XML once and returns the messages in file order. On a failure it sets error and still
// returns what it had read by then, so the caller must start with an empty error string and look
// at it before trusting the list.
QList<Entry> readCatalog(const QString &path, QString *error) {
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            // The context's name comes before its messages, so it is remembered here and given to
            // every message until the next name.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting afresh keeps the source and plural forms of the message before out of this
            // one.
            entry = Entry{context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural text holds one <numerusform> per form; a plain one its text.
            QString text;
            // Reads on to the closing tag. The atEnd() test also ends the loop on a truncated or
            // malformed file, where that tag never comes.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) &&
                   !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    entry.translations << xml.readElementText();
                else if (xml.isCharacters())
                    text += xml.text();
            }
            // With plural forms present, text holds just the white space between them and is
            // dropped.
            if (entry.translations.isEmpty())
                entry.translations << text;
            entries << entry;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

// The sorted list lets a translation reorder placeholders but not lose, add or repeat one: "%2 –
// %1" gives %1, %2, the same as "Could not save %1: %2".
QStringList placeholders(const QString &text) {
    static const QRegularExpression pattern(QStringLiteral("%(\\d+|n|L\\d+)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found << match.captured();
    std::sort(found.begin(), found.end());
    return found;
}

// An accelerator is a single '&'; "&&" is a literal ampersand.
int accelerators(const QString &text) {
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        // Skips the second half of a pair, so it isn't taken for an accelerator: "Save && quit"
        // counts 0, "&&&Quit" counts 1.
        if (i + 1 < text.size() && text[i + 1] == u'&')
            ++i;
        else
            ++count;
    }
    return count;
}

} // namespace

class TranslationCatalogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placeholderAndAcceleratorRules_data();
    void placeholderAndAcceleratorRules();
    void everyTextTranslated_data();
    void everyTextTranslated();
};

void TranslationCatalogsTest::placeholderAndAcceleratorRules_data() {
    // The rules themselves, on the faults they exist to catch.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("kept");
    QTest::newRow("moved placeholders") << "Could not save %1: %2" << "%2 – %1" << true;
    QTest::newRow("lost placeholder") << "Cannot remove %1: %2." << "Nelze odstranit %1." << false;
    QTest::newRow("placeholder renumbered") << "Increase %1" << "%2 erhöhen" << false;
    QTest::newRow("plural kept") << "%n file(s)" << "%n Dateien" << true;
    QTest::newRow("accelerator kept") << "&Quit" << "B&eenden" << true;
    QTest::newRow("accelerator lost") << "&Quit" << "Beenden" << false;
    QTest::newRow("literal ampersand is none") << "Save && quit" << "Speichern && beenden"
                                               << true;
}

void TranslationCatalogsTest::placeholderAndAcceleratorRules() {
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(bool, kept);
    // Compared with kept rather than just verified, so the rows with a fault prove that the rules
    // notice it.
    QCOMPARE(placeholders(source) == placeholders(translation) &&
                 accelerators(source) == accelerators(translation),
             kept);
}

void TranslationCatalogsTest::everyTextTranslated_data() {
    QTest::addColumn<QString>("code");
    for (const QString &code : UiLanguage::codes()) {
        // The source texts are English already, so that language has no translations to check.
        if (code != QLatin1String("en"))
            QTest::addRow("%s", qPrintable(code)) << code;
    }
}

void TranslationCatalogsTest::everyTextTranslated() {
    QFETCH(QString, code);
    const QString name = QStringLiteral("nerolan-menubar_%1.ts").arg(code);

    // A copy brought up to date with the code, as the catalogs' update target does.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(name);
    // lupdate rewrites the catalog it is given; working on a copy leaves the source tree
    // untouched.
    QVERIFY(QFile::copy(QStringLiteral(NEROLAN_SOURCE_DIR "/translations/") + name, copy));
    // Dropping obsolete entries matters: texts no longer in the code would otherwise stay in the
    // copy with a type and be reported as faults.
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"),
                          QStringLiteral("none"), QStringLiteral("-no-obsolete")};
    for (const char *part : {"src/menubar", "src/supervision", "src/config", "src/alerts",
                             "src/main.cpp"})
        arguments << QStringLiteral(NEROLAN_SOURCE_DIR "/") + QLatin1String(part);
    arguments << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.start(QStringLiteral(NEROLAN_LUPDATE), arguments);
    // False also when lupdate could not be started, not just after two minutes.
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

    QString error;
    const QList<Entry> entries = readCatalog(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // An empty or nearly empty catalog would pass the loop below without a fault; this stops it.
    QVERIFY(entries.size() > 50);

    // Gathered over the whole catalog, so one run shows a translator everything left to do.
    QStringList faults;
    for (const Entry &entry : entries) {
        const QString where = entry.context + QStringLiteral(" \"") + entry.source + u'"';
        // A text lupdate has just added arrives here as "unfinished". Its placeholders aren't
        // worth comparing yet.
        if (!entry.type.isEmpty()) {
            faults << where + QStringLiteral(": ") + entry.type;
            continue;
        }
        // Each plural form is held to the source by itself, so a singular form that leaves out %n
        // is a fault too.
        for (const QString &translation : entry.translations) {
            if (translation.trimmed().isEmpty())
                faults << where + QStringLiteral(": empty");
            else if (placeholders(translation) != placeholders(entry.source))
                faults << where + QStringLiteral(": placeholders ") +
                              placeholders(translation).join(u' ');
            else if (accelerators(translation) != accelerators(entry.source))
                faults << where + QStringLiteral(": accelerator");
        }
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 (run the nerolan_menubar_lupdate target, then "
                                       "translate):\n")
                            .arg(name) +
                        faults.join(u'\n')));

    // The build embeds the compiled catalog, and it translates.
    QTranslator embedded;
    // load() adds the .qm suffix itself; the name must match the file embedded under :/i18n.
    QVERIFY(embedded.load(QStringLiteral("nerolan-menubar_") + code, QStringLiteral(":/i18n")));
    // Asked of the translator directly, without installing it. An unknown context or source gives
    // an empty string, so this pair has to stay a text the catalogs contain.
    QVERIFY(!embedded.translate("TrayMenu", "Quit").isEmpty());
}

// No widgets are used, so the test runs without a display.
QTEST_GUILESS_MAIN(TranslationCatalogsTest)
#include "tst_translation_catalogs.moc"
