// SPDX-License-Identifier: Apache-2.0
// Which language the tray speaks: the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), unless
// the app's settings remember one, unless --language names one; English when none of them is a
// language the program has. Speaking Chinese or Japanese, it draws Han characters with that
// language's face whatever the locale.
#include "HanGlyphs.h"
#include "UiLanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

#include <cstdio>
#include <cstring>

namespace {
// The child run: what this process chooses from its own environment, and a text from the
// installed catalog, on one line.
constexpr const char *kChildFlag = "--choose-and-print";
// The child run that speaks the language given and prints the face it draws Han with.
constexpr const char *kHanChildFlag = "--han-face";
const QString kHan = QStringLiteral("设置中文");

// The face fontconfig itself gives a text in `language` for a character of kHan.
QString fontconfigsFace(const QString &language) {
    QProcess match;
    match.start(QStringLiteral("fc-match"), {QStringLiteral("-f"), QStringLiteral("%{family[0]}"),
                                             QStringLiteral("sans-serif:charset=%1:lang=%2")
                                                 .arg(kHan.front().unicode(), 0, 16)
                                                 .arg(language)});
    if (!match.waitForFinished(10000) || match.exitCode() != 0)
        return {};
    return QString::fromUtf8(match.readAllStandardOutput()).trimmed();
}
} // namespace

class UiLanguageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writtenLanguages_data();
    void writtenLanguages();
    void optionThenRememberedThenDesktop_data();
    void optionThenRememberedThenDesktop();
    void environmentPicksTheCatalog_data();
    void environmentPicksTheCatalog();
    void unknownOptionIsRefused();
    void hanDrawnAsTheLanguageWrites_data();
    void hanDrawnAsTheLanguageWrites();
};

void UiLanguageTest::writtenLanguages_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("code"); // empty: not spoken
    // Encoding, modifier, letter case and the kind of separator must not matter: "cs_CZ@euro" and
    // "CS" both give "cs". For Chinese the region or script decides: "zh_SG" and "zh-Hans-CN" give
    // "zh_CN", while "zh_TW.UTF-8" and "zh-Hant-HK" give nothing.
    const QList<std::pair<const char *, const char *>> cases = {
        {"de", "de"},           {"de_DE.UTF-8", "de"},   {"de-AT", "de"},
        {"ja_JP.eucJP", "ja"},  {"cs_CZ@euro", "cs"},    {"CS", "cs"},
        {"zh_CN.UTF-8", "zh_CN"}, {"zh-Hans-CN", "zh_CN"}, {"zh_SG", "zh_CN"},
        {"zh", "zh_CN"},        {"zh_TW.UTF-8", ""},     {"zh-Hant-HK", ""},
        {"en_GB", "en"},        {"fr_FR.UTF-8", ""},     {"C", ""},
        {"POSIX", ""},          {"", ""},                {"  ", ""},
    };
    for (const auto &[written, code] : cases)
        QTest::addRow("%s", written) << QString::fromLatin1(written) << QString::fromLatin1(code);
}

void UiLanguageTest::writtenLanguages() {
    QFETCH(QString, written);
    QFETCH(QString, code);
    // No match becomes the empty string, the table's sign for a language that is not spoken.
    QCOMPARE(UiLanguage::match(written).value_or(QString()), code);
}

void UiLanguageTest::optionThenRememberedThenDesktop_data() {
    QTest::addColumn<QString>("option");     // empty: not given
    QTest::addColumn<QString>("remembered"); // "-": no key
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("problems");

    // German comes first, so a row that falls through to the desktop gives "de", which differs
    // from the final fallback "en".
    const QStringList german{QStringLiteral("de-DE"), QStringLiteral("en-US")};
    QTest::newRow("desktop") << QString() << "-" << german << "de" << 0;
    // "fr-FR" and "zh-TW" are passed over and "cs-CZ" is taken, although "de" would match as well.
    QTest::newRow("desktop's first spoken") << QString() << "-"
                                            << QStringList{"fr-FR", "zh-TW", "cs-CZ", "de"} << "cs"
                                            << 0;
    // Falling back to English is not counted as a problem.
    QTest::newRow("desktop speaks none") << QString() << "-" << QStringList{"fr", "C"} << "en" << 0;
    // English in the list is a match like the others; the search must not go on to "de".
    QTest::newRow("English first wins") << QString() << "-" << QStringList{"en-GB", "de"} << "en"
                                        << 0;
    QTest::newRow("remembered over desktop") << QString() << "ja_JP" << german << "ja" << 0;
    // An empty remembered value counts as none and is not reported, unlike the unknown one in the
    // next row, which adds one problem before the desktop decides.
    QTest::newRow("empty remembered") << QString() << "" << german << "de" << 0;
    QTest::newRow("unknown remembered is said") << QString() << "klingon" << german << "de" << 1;
    QTest::newRow("option over remembered") << "zh_CN" << "ja" << german << "zh_CN" << 0;
    // An explicit "en" has to win over "ja" and must not be taken for "nothing chosen".
    QTest::newRow("option English") << "en" << "ja" << german << "en" << 0;
}

void UiLanguageTest::optionThenRememberedThenDesktop() {
    QFETCH(QString, option);
    QFETCH(QString, remembered);
    QFETCH(QStringList, desktop);
    QFETCH(QString, code);
    QFETCH(int, problems);
    // The table's marks become absent values here. An empty remembered text is still passed on as
    // present, so choose() itself has to deal with it.
    const UiLanguage::Choice choice = UiLanguage::choose(
        option.isEmpty() ? std::nullopt : std::optional<QString>(option),
        remembered == QLatin1String("-") ? std::nullopt : std::optional<QString>(remembered),
        desktop);
    QCOMPARE(choice.code, code);
    QCOMPARE(choice.problems.size(), problems);
}

void UiLanguageTest::environmentPicksTheCatalog_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("remembered"); // written into the settings file; "-": no key
    QTest::addColumn<QString>("option");
    // Holding both parts shows that the code was chosen and that its catalog was really loaded.
    QTest::addColumn<QString>("expected"); // code, then the tray menu's "Quit" as shown

    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "-" << QString()
                          << "de Beenden";
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=zh_CN.UTF-8"} << "-" << QString()
        << "zh_CN 退出";
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=de_DE.UTF-8", "LC_ALL=cs_CZ.UTF-8"} << "-"
        << QString() << "cs Ukončit";
    // "fr" is skipped and "ja" is taken, before "de" and before the German LANG.
    QTest::newRow("LANGUAGE list over the locale")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=fr:ja:de"} << "-" << QString() << "ja 終了";
    QTest::newRow("not spoken: English")
        << QStringList{"LANG=fr_FR.UTF-8"} << "-" << QString() << "en Quit";
    QTest::newRow("C locale: English") << QStringList{"LANG=C"} << "-" << QString() << "en Quit";
    QTest::newRow("remembered over the desktop")
        << QStringList{"LANG=de_DE.UTF-8"} << "ja" << QString() << "ja 終了";
    // The three sources name three different languages, so the output shows which one won.
    QTest::newRow("option over remembered")
        << QStringList{"LANG=de_DE.UTF-8"} << "ja" << "cs" << "cs Ukončit";
}

void UiLanguageTest::environmentPicksTheCatalog() {
    QFETCH(QStringList, environment);
    QFETCH(QString, remembered);
    QFETCH(QString, option);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString settings = dir.filePath(QStringLiteral("nerolan-menubar.conf"));
    // With "-" no file is written, and the child gets the path of a settings file that does not
    // exist.
    if (remembered != QLatin1String("-")) {
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is closed at the end of this block, so its content is on disk before the child
        // starts.
        file.write("[General]\nlanguage=" + remembered.toUtf8() + "\n");
    }

    // The locale is read once per process, so each case is a process of its own.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removes the tester's own language settings, which could otherwise decide a row; the rest of
    // the environment is passed on.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    // Splits at the first "=": "LANG=de_DE.UTF-8" gives the name "LANG" and the value
    // "de_DE.UTF-8".
    for (const QString &setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess child;
    child.setProcessEnvironment(env);
    // main() reads these by position: the settings path second, the option third. An option that
    // is not given is left out, since main() goes by the argument count.
    QStringList arguments{QLatin1String(kChildFlag), settings};
    if (!option.isEmpty())
        arguments << option;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), expected);
}

void UiLanguageTest::unknownOptionIsRefused() {
    // The program itself: a language it does not have is a clear refusal, not a silent English.
    QProcess app;
    app.start(QStringLiteral(NEROLAN_BINARY_DIR "/nerolan-menubar"),
              {QStringLiteral("--language"), QStringLiteral("fr")});
    QVERIFY(app.waitForFinished(60000));
    // Checked after the wait above, so the program has to end by itself instead of starting up in
    // another language.
    QCOMPARE(app.exitCode(), 2);
    const QString said = QString::fromUtf8(app.readAllStandardError());
    // Names the codes in a fixed order, so adding a language means changing this text too.
    QVERIFY2(said.contains(QLatin1String("--language is one of en, de, ja, cs, zh_CN")),
             qPrintable(said));
}

void UiLanguageTest::hanDrawnAsTheLanguageWrites_data() {
    QTest::addColumn<QString>("locale"); // LANG
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("writtenAs"); // fontconfig's language whose face is expected
    QTest::newRow("Chinese on C.UTF-8") << "C.UTF-8"
                                        << "zh_CN"
                                        << "zh-cn";
    QTest::newRow("Chinese on a Japanese locale") << "ja_JP.UTF-8"
                                                  << "zh_CN"
                                                  << "zh-cn";
    QTest::newRow("Japanese on a Chinese locale") << "zh_CN.UTF-8"
                                                  << "ja"
                                                  << "ja";
    QTest::newRow("German leaves the locale's face") << "ja_JP.UTF-8"
                                                     << "de"
                                                     << "ja";
}

void UiLanguageTest::hanDrawnAsTheLanguageWrites() {
    QFETCH(QString, locale);
    QFETCH(QString, code);
    QFETCH(QString, writtenAs);
    const QString chinese = fontconfigsFace(QStringLiteral("zh-cn"));
    const QString japanese = fontconfigsFace(QStringLiteral("ja"));
    if (chinese.isEmpty() || chinese == japanese)
        QSKIP("fontconfig has no distinct Chinese and Japanese faces here (fonts-noto-cjk)");

    // fontconfig takes its language once per process, so each case is a process of its own.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"FC_LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), locale);
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kHanChildFlag), code});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(),
             writtenAs == QLatin1String("zh-cn") ? chinese : japanese);
}

int main(int argc, char *argv[]) {
    if (argc >= 3 && std::strcmp(argv[1], kHanChildFlag) == 0) {
        QGuiApplication app(argc, argv);
        HanGlyphs::followLanguage(QString::fromLatin1(argv[2]));
        QTextLayout layout(kHan, QGuiApplication::font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (runs.isEmpty())
            return 1;
        std::fputs(runs.first().rawFont().familyName().toUtf8().constData(), stdout);
        return 0;
    }
    if (argc >= 3 && std::strcmp(argv[1], kChildFlag) == 0) {
        QCoreApplication app(argc, argv);
        std::optional<QString> option;
        if (argc >= 4)
            option = UiLanguage::match(QString::fromLocal8Bit(argv[3]));
        const UiLanguage::Choice choice =
            UiLanguage::chooseForThisRun(option, QString::fromLocal8Bit(argv[2]));
        if (!UiLanguage::install(choice.code))
            return 1;
        const QString line =
            choice.code + u' ' + QCoreApplication::translate("TrayMenu", "Quit") + u'\n';
        std::fputs(line.toUtf8().constData(), stdout);
        return 0;
    }
    QCoreApplication app(argc, argv);
    UiLanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ui_language.moc"
