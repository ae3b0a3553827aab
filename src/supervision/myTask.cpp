#include "myTask.h"

#include "ProcessListing.h"
#include "Wording.h"
#include "stack.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

struct WatchedProcess {
    const char *name;        // lower case; searched in every line of the listing
    const char *displayWord; // how the error text names it; ends in a blank
};

// Order matters: the error text lists the missing processes in this order.
constexpr std::array<WatchedProcess, 6> kWatched{{
    {"nerolandb", "database "},
    {"nerolancom", "communications "},
    {"nerolanhmi", "hmi "},
    {"nerolanbonjour", "bonjour "},
    {"nerolangate", "gate "},
    {"nerolanscript", "script "},
}};
constexpr std::size_t kCommunications = myTask::kCommunications;
static_assert(kWatched.size() == myTask::kWatchedCount);

constexpr qint32 kGraceStart = 2;

// The two error texts in English, as the log and the server's operators' records know them; the
// tray shows them in the operator's language.
//: The names of the server's processes that were not found take the place of %1 (they are
//: names and stay as they are), as a list; the plural form follows how many there are.
const char *const kMissingSource =
    QT_TRANSLATE_N_NOOP("myTask", "Process: %1 is not running. Please restart PC");
const char *const kCommunicationsSource =
    QT_TRANSLATE_NOOP("myTask", "Communication module is not responding. Please restart PC.");

// The listing is matched as bytes: ps prints the command lines in whatever encoding the
// processes were started with, and one unrelated process with an accented file name must
// not hide the server's processes. The names are ASCII, so folding ASCII letters suffices.
QByteArray asciiLower(const QByteArray &bytes) {
    QByteArray lower = bytes;
    for (char &c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return lower;
}

myTask::Found findWatched(const QByteArray &listing) {
    myTask::Found found{};
    const QByteArray lower = asciiLower(listing);
    const QByteArrayView all(lower);
    qsizetype start = 0;
    while (start <= all.size()) {
        qsizetype end = all.indexOf('\n', start);
        if (end < 0)
            end = all.size();
        const QByteArrayView line = all.sliced(start, end - start);
        for (std::size_t i = 0; i < kWatched.size(); ++i) {
            if (!found[i] && line.contains(QByteArrayView(kWatched[i].name)))
                found[i] = true;
        }
        start = end + 1;
    }
    return found;
}

} // namespace

bool myTask::processesOK = true;
qint32 myTask::lowerProcessesOK = kGraceStart;
QString myTask::errDesc;
myTask::Found myTask::errFound{};
QString myTask::unreadableWhy;
QString myTask::lastFinding;

bool myTask::getRunning() {
    return decide(ProcessListing::readBlocking());
}

bool myTask::decide(const ProcessListing::Outcome &outcome) {
    if (!outcome.readable()) {
        // Without a process table nothing is known about the server: a failing check all the
        // same (the look stays as for any failure), but one that says what really went wrong.
        const bool result = store(unreadableListingText(outcome.failure.english), Found{});
        unreadableWhy = processesOK ? QString() : outcome.failure.translated;
        return result;
    }
    return decide(outcome.listing);
}

bool myTask::decide(const QByteArray &listing) {
    const auto found = findWatched(listing);

    if (found[kCommunications] && !stack::isStackOnline()) {
        // The communications process runs but the server did not answer the last probe.
        return store(communicationsText(), found);
    }
    if (std::all_of(found.begin(), found.end(), [](bool f) { return f; }))
        return store(QString(), found);
    return store(missingProcessesText(found), found);
}

// Applies one check's finding (null for a fully good check) to the grace counter and the
// stored result.
bool myTask::store(const QString &finding, const Found &found) {
    bool result = true;
    QString error;
    if (finding.isNull()) {
        lowerProcessesOK = kGraceStart;
    } else if (--lowerProcessesOK <= 0) {
        result = false;
        error = finding;
    }
    processesOK = result;
    errDesc = error;
    errFound = found;
    unreadableWhy = QString();
    lastFinding = finding;
    return result;
}

myTask::Found myTask::findWatchedProcesses(const QByteArray &listing) {
    return findWatched(listing);
}

QString myTask::displayName(int index) {
    return QLatin1String(kWatched.at(std::size_t(index)).displayWord).trimmed();
}

QString myTask::missingProcessesText(const Found &found) {
    QString missing;
    for (std::size_t i = 0; i < kWatched.size(); ++i) {
        if (!found[i])
            missing += QLatin1String(kWatched[i].displayWord);
    }
    // Each display word ends in a blank, so two blanks precede "is not running".
    return QString::fromLatin1(kMissingSource).arg(missing);
}

QString myTask::communicationsText() {
    return QString::fromLatin1(kCommunicationsSource);
}

QString myTask::getShownErrDesc() {
    if (errDesc.isNull())
        return errDesc;
    if (errDesc == communicationsText())
        return QCoreApplication::translate("myTask", kCommunicationsSource);
    if (!unreadableWhy.isNull()) {
        //: %1 says why: the process lister could not be started, failed or printed no table.
        return QCoreApplication::translate("myTask", "The process list could not be read: %1")
            .arg(unreadableWhy);
    }
    QStringList names;
    for (int i = 0; i < kWatchedCount; ++i) {
        if (!errFound[std::size_t(i)])
            names << displayName(i);
    }
    const QString pattern =
        QCoreApplication::translate("myTask", kMissingSource, nullptr, int(names.size()));
    // English keeps its text exactly as it always was, blanks included; a translation gets
    // the names as a list, in the plural form their number asks for.
    if (pattern == QLatin1String(kMissingSource))
        return errDesc;
    return pattern.arg(names.join(Wording::listSeparator()));
}

QString myTask::unreadableListingText(const QString &why) {
    return QStringLiteral("The process list could not be read: ") + why;
}

bool myTask::strContains(const QString &text, const QString &part) {
    return !part.isEmpty() && text.contains(part, Qt::CaseInsensitive);
}

void myTask::resetForTests() {
    processesOK = true;
    lowerProcessesOK = kGraceStart;
    errDesc = QString();
    errFound = {};
    unreadableWhy = QString();
    lastFinding = QString();
}
