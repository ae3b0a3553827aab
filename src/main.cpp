#include "AppSettings.h"
#include "ApplicationDelegate.h"
#include "HanGlyphs.h"
#include "LayerShell.h"
#include "MenubarController.h"
#include "MenubarUiFactory.h"
#include "MonitoringCheckCommand.h"
#include "PanelController.h"
#include "QtDialogs.h"
#include "QuitOnSignal.h"
#include "ServerFolderChooser.h"
#include "ServerSuite.h"
#include "SingleInstance.h"
#include "StatusItemView.h"
#include "SupervisionNotifier.h"
#include "SystemLog.h"
#include "TrayMenu.h"
#include "UiLanguage.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

// The name falls under the nerolan.* rules that parseCommandLine sets, so the debug lines of this
// category show only with --verbose.
Q_LOGGING_CATEGORY(lcApp, "nerolan.app")

namespace {

// A client cannot place its own windows on a Wayland session, and the panel must hang at the
// tray: natively only a layer surface can, so without one the app runs through XWayland whenever
// it is there (the panel is then an X window the compositor leaves where we put it).
void preferXWayland() {
    // A platform the operator has set wins over any choice made here.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    // Both variables set means a Wayland session with an X server at hand. In a plain X session or
    // without XWayland, Qt is left to choose. The compositor is asked last, only when its answer
    // can matter.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY") &&
        !LayerShell::compositorOffersIt())
        qputenv("QT_QPA_PLATFORM", "xcb");
}

// What the command line leaves for main and the one-shot check; the initial values hold for
// options not given. The root and ports in use are not here but in ServerSuite::current().
struct Options {
    ApplicationDelegate::Intervals intervals;
    // The help text of --tray-wait names this default as plain text, so change both together.
    int trayWaitSeconds = 120;
    // --check: one pass for monitoring engines, then exit.
    bool check = false;
    MonitoringCheckRequest checkRequest; // --format, --output, --probe-timeout
    // The options this instance was given that point it at its server, as a start at login
    // should repeat them; the root made absolute, since a login does not start in our folder.
    QStringList serverArguments;
    // --language, as one of UiLanguage::codes().
    std::optional<QString> language;
};

// The operator's language for everything the tray shows; log lines stay English.
void speakOperatorsLanguage(const Options &options) {
    const UiLanguage::Choice choice =
        UiLanguage::chooseForThisRun(options.language, AppSettings::filePath());
    for (const QString &problem : choice.problems)
        qCWarning(lcApp, "%s: %s", qPrintable(QDir::toNativeSeparators(AppSettings::filePath())),
                  qPrintable(problem));
    if (!UiLanguage::install(choice.code)) {
        qCWarning(lcApp, "The built-in catalog for %s is missing; showing English",
                  qPrintable(choice.code));
        return;
    }
    HanGlyphs::followLanguage(choice.code);
    qCDebug(lcApp, "Speaking %s", qPrintable(choice.code));
}

// `usageExit`: the exit status of a command line that cannot be used. Under --check a
// monitoring engine reads it, and for the engines a usage error is UNKNOWN.
Options parseCommandLine(const QCoreApplication &app, int usageExit = 2) {
    // Does more than fill the result: it applies the root and ports to the shared suite, sets the
    // log filter, and ends the process on a bad command line, --help or --version. The application
    // object must exist and be named before the call.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral(
            "Tray companion for a locally installed Nerolan automation server: shows whether the "
            "server runs, edits its configuration files and sends test alerts.\n\n"
            "The server root, control port and SMS port are remembered in %1 (keys %2, %3, %4), "
            "as is the language (key %5); an option given here wins for this run and is not "
            "stored.")
            .arg(QDir::toNativeSeparators(AppSettings::filePath()),
                 QLatin1String(AppSettings::kServerRootKey),
                 QLatin1String(AppSettings::kControlPortKey),
                 QLatin1String(AppSettings::kSmsPortKey),
                 QLatin1String(AppSettings::kLanguageKey)));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption root(
        QStringLiteral("server-root"),
        QStringLiteral("Install root of the server (default: the remembered one, else %1).")
            .arg(QLatin1String(ServerSuite::kDefaultRoot)),
        QStringLiteral("dir"));
    const QCommandLineOption controlPort(
        QStringLiteral("control-port"),
        QStringLiteral("Server control port on 127.0.0.1 (default %1).")
            .arg(ServerSuite::kDefaultControlPort),
        QStringLiteral("port"));
    const QCommandLineOption smsPort(
        QStringLiteral("sms-port"),
        QStringLiteral("Server SMS request port on 127.0.0.1 (default %1).")
            .arg(ServerSuite::kDefaultSmsPort),
        QStringLiteral("port"));
    // The defaults in this text and the next are typed by hand, while the numbers in use without
    // the option are those Options::intervals starts with. Keep them in step.
    const QCommandLineOption probeInterval(
        QStringLiteral("probe-interval"),
        QStringLiteral("Seconds between status probes (default 56)."), QStringLiteral("s"));
    const QCommandLineOption checkInterval(
        QStringLiteral("check-interval"),
        QStringLiteral("Seconds between process checks (default 27)."), QStringLiteral("s"));
    const QCommandLineOption trayWait(
        QStringLiteral("tray-wait"),
        QStringLiteral("Seconds to wait for a system tray to appear (default 120)."),
        QStringLiteral("s"));
    const QCommandLineOption verbose(QStringLiteral("verbose"),
                                     QStringLiteral("Log every probe and check."));
    const QCommandLineOption check(
        QStringLiteral("check"),
        QStringLiteral("Check the server once for a monitoring engine and exit: 0 OK, 2 CRITICAL, "
                       "3 UNKNOWN. Needs no display."));
    // The default value given here matters: the format is read further down without asking whether
    // the option was set.
    const QCommandLineOption format(
        QStringLiteral("format"),
        QStringLiteral("Output of --check: plugin (default, one status line with performance "
                       "data) or prometheus (text exposition format)."),
        QStringLiteral("format"), QStringLiteral("plugin"));
    const QCommandLineOption probeTimeout(
        QStringLiteral("probe-timeout"),
        QStringLiteral("Seconds --check waits for the control port's answer (default 5)."),
        QStringLiteral("s"));
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("Language of the tray app: %1 (default: the remembered one, else the "
                       "desktop's, else en).")
            .arg(UiLanguage::codes().join(QStringLiteral(", "))),
        QStringLiteral("code"));
    const QCommandLineOption output(
        QStringLiteral("output"),
        QStringLiteral("Write the output of --check to this file instead of standard output, "
                       "replacing it in one step (for the node exporter's textfile collector)."),
        QStringLiteral("file"));
    parser.addOptions({root, controlPort, smsPort, probeInterval, checkInterval, trayWait, verbose,
                       check, format, probeTimeout, language, output});

    // Does not return, and the checks below rely on that: after a failed test the code goes on to
    // use the value as if it were there.
    auto fail = [usageExit](const QString &message) {
        std::fprintf(stderr, "nerolan-menubar: %s\n", qPrintable(message));
        std::exit(usageExit);
    };
    // Parsed separately first because process() would end a bad command line with its own status
    // 1, and a monitoring engine has to see usageExit.
    if (!parser.parse(app.arguments()))
        fail(parser.errorText());
    parser.process(app); // the line is understood: only --help and --version act here

    // Only options really given are filled in. A field left unset lets the remembered value or the
    // default apply.
    AppSettings::Overrides given;
    if (parser.isSet(root))
        given.serverRoot = parser.value(root);
    if (parser.isSet(controlPort)) {
        // An unusable port given here ends the run, while a remembered one that is unusable is
        // only warned about below.
        given.controlPort = AppSettings::portFromText(parser.value(controlPort));
        if (!given.controlPort)
            fail(QStringLiteral("--control-port needs a port number from 1 to 65535"));
    }
    if (parser.isSet(smsPort)) {
        given.smsPort = AppSettings::portFromText(parser.value(smsPort));
        if (!given.smsPort)
            fail(QStringLiteral("--sms-port needs a port number from 1 to 65535"));
    }
    // Option, then the remembered value, then the default; a remembered value that cannot be
    // used is said, never used.
    for (const QString &problem : AppSettings::applyTo(ServerSuite::current(), given))
        qCWarning(lcApp, "%s", qPrintable(problem));

    Options options;
    // Only given options are kept, so a start at login without them goes on following the
    // remembered settings. The ports are taken back from the suite, so this has to come after
    // applyTo.
    if (parser.isSet(root))
        options.serverArguments << QStringLiteral("--server-root")
                                << QFileInfo(parser.value(root)).absoluteFilePath();
    if (parser.isSet(controlPort))
        options.serverArguments << QStringLiteral("--control-port")
                                << QString::number(ServerSuite::current().controlPort());
    if (parser.isSet(smsPort))
        options.serverArguments << QStringLiteral("--sms-port") << QString::number(ServerSuite::current().smsPort());
    // Takes fractions and cuts to whole milliseconds: 2.5 becomes 2500. Zero, negative numbers and
    // more than a day (86400) are refused.
    auto seconds = [&](const QCommandLineOption &option, std::chrono::milliseconds &into) {
        bool ok = false;
        const double value = parser.value(option).toDouble(&ok);
        if (!ok || value <= 0 || value > 86400)
            fail(QStringLiteral("--%1 needs a number of seconds").arg(option.names().constFirst()));
        into = std::chrono::milliseconds(static_cast<qint64>(value * 1000));
    };
    if (parser.isSet(probeInterval))
        seconds(probeInterval, options.intervals.probe);
    if (parser.isSet(checkInterval))
        seconds(checkInterval, options.intervals.check);
    if (parser.isSet(trayWait)) {
        // The shared helper yields milliseconds, but the wait is kept in whole seconds, cut down:
        // 2.5 becomes 2, and 0.5 becomes 0, with which waitForSystemTray looks once and gives up.
        std::chrono::milliseconds wait{};
        seconds(trayWait, wait);
        options.trayWaitSeconds = static_cast<int>(wait.count() / 1000);
    }
    if (parser.isSet(language)) {
        // Stays unset without the option, which tells the later choice that this run names no
        // language.
        options.language = UiLanguage::match(parser.value(language));
        if (!options.language)
            fail(QStringLiteral("--language is one of %1")
                     .arg(UiLanguage::codes().join(QStringLiteral(", "))));
    }
    options.check = parser.isSet(check);
    // Checked even without --check, so a mistyped format is refused on a tray start too.
    const std::optional<MonitoringFormat> formatChosen =
        monitoringFormatNamed(parser.value(format));
    if (!formatChosen)
        fail(QStringLiteral("--format is plugin or prometheus"));
    options.checkRequest.format = *formatChosen;
    if (parser.isSet(probeTimeout))
        seconds(probeTimeout, options.checkRequest.probeBound);
    // Stray words are refused only for the check; a tray start ignores them.
    if (options.check && !parser.positionalArguments().isEmpty())
        fail(QStringLiteral("--check takes no arguments besides options, not \"%1\"")
                 .arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(output)) {
        if (!options.check)
            fail(QStringLiteral("--output belongs to --check"));
        options.checkRequest.outputFile = parser.value(output);
        // Catches an empty name, such as a script's unset variable leaves behind, before the check
        // runs.
        if (options.checkRequest.outputFile.isEmpty())
            fail(QStringLiteral("--output needs a file name"));
    }
    // Our own debug lines (every probe and check) only when asked for.
    QLoggingCategory::setFilterRules(parser.isSet(verbose)
                                         ? QStringLiteral("nerolan.*.debug=true")
                                         : QStringLiteral("nerolan.*.debug=false"));
    return options;
}

// At login the tray host may start after us. Wait for it, a bounded time, keeping the event
// loop alive meanwhile; never give up silently.
bool waitForSystemTray(int seconds) {
    // Looked at before any waiting, so a tray that is already there costs no delay and no log
    // line.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        return true;
    qCInfo(lcApp, "No system tray yet; waiting up to %d s for one", seconds);
    QElapsedTimer waited;
    waited.start();
    // Looks again every half second, about 240 times for the default 120 s. The time is tested
    // before each round, so the last round may end up to half a second late.
    while (waited.elapsed() < seconds * 1000LL) {
        // A nested loop instead of a sleep, so that events are still handled between two looks.
        QEventLoop loop;
        QTimer::singleShot(500, &loop, &QEventLoop::quit);
        loop.exec();
        if (QSystemTrayIcon::isSystemTrayAvailable()) {
            qCInfo(lcApp, "System tray appeared after %lld ms", waited.elapsed());
            return true;
        }
    }
    return false;
}

// Shared by the three places that build an application object. It has to run before
// parseCommandLine, because --version prints this version; the menu's about text reads it later.
void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("nerolan-menubar"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NEROLAN_VERSION));
}

// The one-shot check runs without the GUI: no display, no platform plugin.
int checkOnceForMonitoring(int argc, char *argv[]) {
    // A core application is enough here and needs no display. The usage exit status passed below
    // makes a bad command line read as UNKNOWN to the engine.
    QCoreApplication app(argc, argv);
    nameApplication();
    const Options options = parseCommandLine(app, kMonitoringUsageExit);
    const MonitoringCheckOutcome outcome = runMonitoringCheckCommand(options.checkRequest);
    // Whoever reads the file cannot see a failure to write it; the timer's log (standard
    // error) can.
    if (!outcome.error.isEmpty())
        std::fprintf(stderr, "nerolan-menubar: %s\n", qPrintable(outcome.error));
    // Goes out whether or not there was an error, and the exit status comes from the outcome
    // alone.
    std::fputs(outcome.standardOutput.toUtf8().constData(), stdout);
    std::fflush(stdout);
    return outcome.exitCode;
}

TrayMenu::Actions trayMenuActions(ApplicationDelegate &delegate) {
    TrayMenu::Actions actions;
    actions.openPanel = [&delegate] { delegate.showPanel(); };
    actions.openWebInterface = [&delegate] {
        if (auto *panel = dynamic_cast<PanelController *>(delegate.panelController()))
            panel->launchMyView();
    };
    actions.aboutText = [] {
        const ServerSuite &suite = ServerSuite::current();
        return TrayMenu::aboutText(QCoreApplication::applicationVersion(), suite.installRoot(),
                                   suite.controlPort(), suite.smsPort());
    };
    actions.panelCorner = [] { return AppSettings::panelCorner(); };
    actions.choosePanelCorner = [](PanelCorner corner) {
        Wording error;
        if (AppSettings::storePanelCorner(corner, &error))
            return WriteResult::success();
        //: %1 says why the app's own settings file could not be written.
        return WriteResult::failure(
            Wording::translate("TrayMenu", "Cannot remember where the panel opens: %1.")
                .arg(error));
    };
    return actions;
}

} // namespace

int main(int argc, char *argv[]) {
    // The one-shot check, and --help / --version, must work without any display.
    const auto given = [&](std::initializer_list<const char *> names) {
        // Compares whole arguments, starting after the program name: --check-interval must not set
        // off the one-shot check.
        return std::any_of(argv + 1, argv + argc, [&](const char *a) {
            return std::any_of(names.begin(), names.end(),
                               [&](const char *n) { return std::strcmp(a, n) == 0; });
        });
    };
    // Tested before the help options, so "--check --help" takes this path and still needs no
    // display; the parser there prints the help.
    if (given({"--check"}))
        return checkOnceForMonitoring(argc, argv);
    if (given({"--help", "-h", "--help-all", "-?", "--version", "-v"})) {
        QCoreApplication app(argc, argv);
        nameApplication();
        parseCommandLine(app); // prints and exits
        return 0;
    }

    // Has to come before QApplication, which reads QT_QPA_PLATFORM while it is being built.
    preferXWayland();
    SystemLog::install();
    QApplication app(argc, argv);
    nameApplication();
    // The app lives on in the tray without a window; by default Qt would end it when the last one
    // is closed.
    QApplication::setQuitOnLastWindowClosed(false);

    const Options options = parseCommandLine(app);
    speakOperatorsLanguage(options);

    // One tray item per user: a second start shows the running instance's panel and leaves.
    SingleInstance instance;
    // Claimed before the wait for a tray, so a second start leaves at once instead of waiting up
    // to two minutes. It exits with 0, since showing the running instance's panel is what a second
    // start is for.
    switch (instance.claim()) {
    case SingleInstance::Role::Primary:
        break;
    case SingleInstance::Role::AlreadyRunning:
        qCInfo(lcApp, "nerolan-menubar is already running; asked it to show its panel");
        return 0;
    case SingleInstance::Role::Failed:
        qCCritical(lcApp, "%s", qPrintable(instance.error()));
        return 1;
    }

    if (!waitForSystemTray(options.trayWaitSeconds)) {
        qCCritical(lcApp,
                   "No system tray became available within %d s; nothing to show the "
                   "server's state in. Start a tray host (a panel with a notification "
                   "area) and run nerolan-menubar again.",
                   options.trayWaitSeconds);
        return 1;
    }

    QuitOnSignal quitOnSignal;
    // The order of these declarations is the order of need: later objects are handed earlier ones.
    // Destruction runs in reverse, so each is still there while its users go.
    QtDialogs dialogs;
    ServerFolderChooser serverFolderChooser(dialogs);
    MenubarUiFactory ui(dialogs, &serverFolderChooser);
    ApplicationDelegate delegate(ui, options.intervals);
    QObject::connect(&serverFolderChooser, &ServerFolderChooser::serverRootChosen, &delegate,
                     &ApplicationDelegate::serverRootChanged);
    // Qt emits this as the event loop ends, while everything on this stack still exists; the
    // delegate shuts down here, before any destructor runs.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate,
                     [&delegate] { delegate.applicationShouldTerminate(); });
    delegate.applicationDidFinishLaunching();
    // Connected after the launch, so a second start's request cannot make the delegate show its
    // panel before it has launched.
    QObject::connect(&instance, &SingleInstance::showPanelRequested, &delegate,
                     &ApplicationDelegate::showPanel);

    SupervisionNotifier notifier;
    // Stays empty when the controller is of another type: the app then runs without this menu, and
    // the notifier is given no icon.
    std::unique_ptr<TrayMenu> trayMenu;
    if (auto *menubar = dynamic_cast<MenubarController *>(delegate.menubarController())) {
        notifier.setTrayIcon(menubar->statusItem());
        // Passes on the server options of this run, so that a start at login points at the same
        // server.
        trayMenu = std::make_unique<TrayMenu>(nullptr, trayMenuActions(delegate),
                                              StartAtLogin::forCurrentUser(options.serverArguments),
                                              dialogs);
        trayMenu->insertBeforeAbout(serverFolderChooser.action());
        menubar->setMenu(trayMenu->menu());
    }
    // Joined once the notifier has been given its icon, so results arriving in the event loop find
    // it ready.
    QObject::connect(&delegate, &ApplicationDelegate::supervisionResultChanged, &notifier,
                     &SupervisionNotifier::resultChanged);
    // Only the third text, the record, goes to the log; the other two are left out.
    QObject::connect(&notifier, &SupervisionNotifier::notified, &notifier,
                     [](const QString &, const QString &, const QString &record) {
                         qCInfo(lcApp, "Notified the operator: %s", qPrintable(record));
                     });
    return QApplication::exec();
}
