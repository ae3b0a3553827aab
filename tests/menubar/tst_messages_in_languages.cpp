// SPDX-License-Identifier: Apache-2.0
// What the operator reads is in their language, with the panel's real sections on real files:
// a refusal worded by the configuration library (the system's reason in it too) while its
// English, which log lines and nerolanctl keep, stays as it was; the Auth and language lists;
// the processes that do not run, in the plural form and with the list separator of the language.
#include "GeneralPanelFixture.h"
#include "GeneralSettingsRules.h"
#include "MailRelaySection.h"
#include "MailRelaySettings.h"
#include "PanelContent.h"
#include "SerialPortMap.h"
#include "SerialPortSection.h"
#include "ServerSuite.h"
#include "myTask.h"
#include "stack.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace GeneralPanel;

namespace {

// The program's built-in catalog for `code`, installed for the object's life ("en": none).
class Speaking {
public:
    explicit Speaking(const QString &code) {
        if (code == QLatin1String("en"))
            return;
        m_catalog = std::make_unique<QTranslator>();
        m_loaded =
            m_catalog->load(QStringLiteral("nerolan-menubar_") + code, QStringLiteral(":/i18n")) &&
            QCoreApplication::installTranslator(m_catalog.get());
    }
    ~Speaking() {
        if (m_catalog)
            QCoreApplication::removeTranslator(m_catalog.get());
    }
    Speaking(const Speaking &) = delete;
    Speaking &operator=(const Speaking &) = delete;
    bool isLoaded() const { return !m_catalog || m_loaded; }

private:
    std::unique_ptr<QTranslator> m_catalog;
    bool m_loaded = false;
};

enum class Refusal {
    SmtpPortWithLeadingZero,
    ProjectFolderUnderAFile,
    ProjectFolderWithSpace,
    SerialTextWithComma
};

QStringList itemTitles(const QComboBox *popUp, int role = Qt::DisplayRole) {
    QStringList titles;
    for (int i = 0; i < popUp->count(); ++i)
        titles << popUp->itemData(i, role).toString();
    return titles;
}

} // namespace

Q_DECLARE_METATYPE(Refusal)

class MessagesInLanguagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void refusalInTheOperatorsLanguage_data();
    void refusalInTheOperatorsLanguage();
    void authAndLanguageLists_data();
    void authAndLanguageLists();
    void processesNotRunning_data();
    void processesNotRunning();
};

void MessagesInLanguagesTest::cleanup() {
    myTask::resetForTests();
    stack::resetForTests();
}

void MessagesInLanguagesTest::refusalInTheOperatorsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("shown");   // %ROOT% is the server's temporary root
    QTest::addColumn<QString>("english"); // the same refusal for log lines and nerolanctl
    QTest::newRow("German: the SMTP port")
        << "de" << Refusal::SmtpPortWithLeadingZero
        << "Der SMTP-Port muss eine Zahl von 1 bis 65535 ohne führende Null sein: Der "
           "Relay-Client lehnt jeden anderen Port ab und liest eine führende Null als Oktalzahl."
        << "The SMTP port must be a number from 1 to 65535 without a leading zero: the relay "
           "client rejects any other port and reads a leading zero as octal.";
    // The system's reason (ENOTDIR) in the operator's words too.
    QTest::newRow("Japanese: a folder under a file")
        << "ja" << Refusal::ProjectFolderUnderAFile
        << "フォルダー %ROOT%/file/prj を作成できませんでした (フォルダーではありません)。"
           "設定は変更されていません。"
        << "The folder %ROOT%/file/prj could not be created (Not a directory). The setting was "
           "not changed.";
    QTest::newRow("Czech: a folder with a space")
        << "cs" << Refusal::ProjectFolderWithSpace
        << "Složka projektu nesmí obsahovat mezeru: hodnotu by nebylo možné ze souboru znovu "
           "načíst. Nastavení nebylo změněno."
        << "The project folder cannot contain a space: it could not be read back from the file. "
           "The setting was not changed.";
    QTest::newRow("Chinese: a comma in a serial text")
        << "zh_CN" << Refusal::SerialTextWithComma
        << "/dev/ttyRS485p1 的文本不能包含逗号：否则无法从文件中读回。"
        << "The text for /dev/ttyRS485p1 cannot contain a comma: it could not be read back from "
           "the file.";
}

void MessagesInLanguagesTest::refusalInTheOperatorsLanguage() {
    QFETCH(QString, language);
    QFETCH(Refusal, refusal);
    QFETCH(QString, shown);
    QFETCH(QString, english);
    const Speaking speaking(language);
    QVERIFY(speaking.isLoaded());
    Fixture f;
    QVERIFY(f.isValid());
    f.open();
    PanelContent &c = *f.content;
    shown.replace(QLatin1String("%ROOT%"), f.rootPath());
    english.replace(QLatin1String("%ROOT%"), f.rootPath());

    // The operator's act in the panel, then the library's own answer for the same value.
    Wording worded;
    switch (refusal) {
    case Refusal::SmtpPortWithLeadingZero: {
        c.mailSection->SMTPServer->setText(QStringLiteral("mx.example.com"));
        c.mailSection->SMTPPort->setText(QStringLiteral("025"));
        c.mailSection->buttonSaveSMTP->click();
        MailRelaySettings settings;
        settings.server = QStringLiteral("mx.example.com");
        settings.port = QStringLiteral("025");
        worded = settings.validate().error;
        break;
    }
    case Refusal::ProjectFolderUnderAFile:
    case Refusal::ProjectFolderWithSpace: {
        const QString chosen = refusal == Refusal::ProjectFolderWithSpace
                                   ? f.rootPath() + QStringLiteral("/a b")
                                   : f.rootPath() + QStringLiteral("/file");
        if (refusal == Refusal::ProjectFolderUnderAFile) {
            QFile file(chosen);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        f.dialogs.directories.append(chosen);
        c.buttonPath->click();
        worded = GeneralSettingsRules::changeProjectFolder(chosen).error;
        break;
    }
    case Refusal::SerialTextWithComma: {
        c.serialSection->serialTextS0->setText(QStringLiteral("Pump 1, hall"));
        c.serialSection->saveSerials();
        SerialPortMap map;
        map.texts[0] = QStringLiteral("Pump 1, hall");
        worded = map.validate().error;
        break;
    }
    }
    QCOMPARE(f.dialogs.messages, QStringList{shown});
    QCOMPARE(worded.translated, shown);
    QCOMPARE(worded.english, english);
}

void MessagesInLanguagesTest::authAndLanguageLists_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("authTitles");
    QTest::newRow("en") << "en" << QStringList{"off", "login", "plain"};
    QTest::newRow("de") << "de" << QStringList{"Aus", "login", "plain"};
    QTest::newRow("ja") << "ja" << QStringList{"なし", "login", "plain"};
}

void MessagesInLanguagesTest::authAndLanguageLists() {
    QFETCH(QString, language);
    QFETCH(QStringList, authTitles);
    const Speaking speaking(language);
    QVERIFY(speaking.isLoaded());
    Fixture f;
    QVERIFY(f.isValid());
    QVERIFY(f.writeSettings("lang jp\n"));
    {
        QFile relay(ServerSuite::current().mailRelayFile());
        QVERIFY(relay.open(QIODevice::WriteOnly));
        relay.write("auth login\n");
    }
    f.open();
    PanelContent &c = *f.content;

    QCOMPARE(itemTitles(c.mailSection->SMTPCombo), authTitles);
    QCOMPARE(c.mailSection->SMTPCombo->currentIndex(), 1);
    // Each language by its own name in every language; the server's code behind it.
    QCOMPARE(itemTitles(c.langCombo),
             (QStringList{"English", "Deutsch", "日本語", "Čeština", "中文"}));
    QCOMPARE(c.langCombo->currentText(), QStringLiteral("日本語"));

    // Choosing a language stores its code, choosing a method the file's word for it.
    c.langCombo->setCurrentIndex(1);
    Q_EMIT c.langCombo->activated(1);
    QCOMPARE(f.settings().value_or(QByteArray()), QByteArray("lang ge\n"));
    c.mailSection->SMTPServer->setText(QStringLiteral("mx"));
    c.mailSection->SMTPPort->setText(QStringLiteral("25"));
    c.mailSection->SMTPCombo->setCurrentIndex(2);
    c.mailSection->buttonSaveSMTP->click();
    QFile relay(ServerSuite::current().mailRelayFile());
    QVERIFY(relay.open(QIODevice::ReadOnly));
    QVERIFY(relay.readAll().contains("\nauth plain\n"));
}

void MessagesInLanguagesTest::processesNotRunning_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("listing"); // the processes that run
    QTest::addColumn<QString>("shown");
    const QByteArray allButCommunications("nerolandb\nnerolanhmi\nnerolanbonjour\nnerolangate\n"
                                          "nerolanscript\n");
    const QByteArray allButTwo("nerolandb\nnerolanhmi\nnerolanbonjour\nnerolanscript\n");
    const QByteArray onlyHmi("nerolanhmi\n");
    // Czech has three forms: one, two to four, five and more.
    QTest::newRow("cs 1") << "cs" << allButCommunications
                          << "Neběžící proces: communications. Restartujte prosím PC.";
    QTest::newRow("cs 2") << "cs" << allButTwo
                          << "Neběžící procesy: communications, gate. Restartujte prosím PC.";
    QTest::newRow("cs 5")
        << "cs" << onlyHmi
        << "Neběžící procesy: database, communications, bonjour, gate, script. Restartujte "
           "prosím PC.";
    QTest::newRow("de 1")
        << "de" << allButCommunications
        << "Der Prozess communications läuft nicht. Bitte starten Sie den PC neu.";
    QTest::newRow("de 2")
        << "de" << allButTwo
        << "Folgende Prozesse laufen nicht: communications, gate. Bitte starten Sie den PC neu.";
    QTest::newRow("ja 2")
        << "ja" << allButTwo
        << "次のプロセスが実行されていません: communications、gate。PC を再起動してください。";
    QTest::newRow("zh_CN 2") << "zh_CN" << allButTwo
                             << "以下进程未运行：communications、gate。请重启 PC。";
    // English as the log and the server's operators have always read it, blanks included.
    QTest::newRow("en 2") << "en" << allButTwo
                          << "Process: communications gate  is not running. Please restart PC";
}

void MessagesInLanguagesTest::processesNotRunning() {
    QFETCH(QString, language);
    QFETCH(QByteArray, listing);
    QFETCH(QString, shown);
    const Speaking speaking(language);
    QVERIFY(speaking.isLoaded());
    // One failing check is tolerated: the second one shows.
    myTask::decide(listing);
    QVERIFY(!myTask::decide(listing));
    QCOMPARE(myTask::getShownErrDesc(), shown);
}

QTEST_MAIN(MessagesInLanguagesTest)
#include "tst_messages_in_languages.moc"
