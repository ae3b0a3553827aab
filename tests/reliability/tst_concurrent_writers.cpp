// SPDX-License-Identifier: Apache-2.0
// Writers of one settings file running at the same time, as separate processes: a fleet's
// scripts calling nerolanctl, an open panel, and an editor that saves by renaming a temporary
// file over the file. Our own writers must never lose each other's changes; what the editor
// loses (it takes no lock) is reported.
#include "CtlRunner.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// The value of the last "key value" line, as the server reads it.
QByteArray valueOf(const QByteArray &content, const QByteArray &key) {
    QByteArray value;
    for (const QByteArray &line : content.split('\n')) {
        const QList<QByteArray> pieces = line.split(' ');
        if (pieces.size() >= 2 && pieces[0] == key)
            value = pieces[1];
    }
    return value;
}

QProcess *startSet(const QString &root, const QString &key, int value) {
    auto *process = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(QStringLiteral(NEROLANCTL_PROGRAM),
                   {QStringLiteral("--server-root"), root, QStringLiteral("set"), key,
                    QString::number(value)});
    return process;
}

bool finishedWithZero(QProcess *process) {
    const bool ok = process->waitForFinished(60000) &&
                    process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(5000);
    }
    return ok;
}

// Every rename onto the file, in the order the file system made them, with the name the new
// content came from: ours carry the writing process's id, the editor's its own name. The time
// is when the event was read, a little after the rename itself.
class RenameWatch {
public:
    struct Rename {
        Clock::time_point seen;
        QByteArray from;
    };

    explicit RenameWatch(const QString &folder)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        m_ok = m_fd >= 0 && ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                                IN_MOVED_FROM | IN_MOVED_TO) >= 0;
        if (m_ok)
            m_thread = std::thread([this] { run(); });
    }
    ~RenameWatch() {
        stop();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isWatching() const { return m_ok; }
    void stop() {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    bool overflowed() const { return m_overflowed; }
    const std::vector<Rename> &renames() const { return m_renames; } // after stop()

private:
    void run() {
        std::map<uint32_t, QByteArray> movedFrom;
        alignas(inotify_event) char buffer[64 * 1024];
        // Drained once more after the stop, so that no late event is missed.
        for (bool last = false;; last = m_stop.load()) {
            pollfd ready{m_fd, POLLIN, 0};
            if (::poll(&ready, 1, last ? 200 : 20) > 0) {
                const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
                const Clock::time_point now = Clock::now();
                for (ssize_t at = 0; got > 0 && at < got;) {
                    const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                    const QByteArray name = event->len ? QByteArray(event->name) : QByteArray();
                    if (event->mask & IN_Q_OVERFLOW)
                        m_overflowed = true;
                    if (event->mask & IN_MOVED_FROM)
                        movedFrom[event->cookie] = name;
                    if ((event->mask & IN_MOVED_TO) && name == "nerolan.conf")
                        m_renames.push_back({now, movedFrom[event->cookie]});
                    at += ssize_t(sizeof(inotify_event) + event->len);
                }
                continue;
            }
            if (last)
                return;
        }
    }

    int m_fd = -1;
    bool m_ok = false;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_overflowed{false};
    std::vector<Rename> m_renames;
};

// An editor's save: read the file, write the new text to a temporary file, rename it over.
// It takes no lock, as no editor knows ours. Each edit adds one line of its own.
class RenamingEditor {
public:
    static constexpr const char *kTemporaryName = "nerolan.conf.edit";

    explicit RenamingEditor(QString path)
        : m_path(std::move(path)) {}
    ~RenamingEditor() { stop(); }

    void start() {
        m_thread = std::thread([this] { run(); });
    }
    void stop() {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

    // When each edit that was renamed into place read the file, in edit order (after stop()).
    const std::vector<Clock::time_point> &reads() const { return m_reads; }
    int edits() const { return int(m_reads.size()); }
    // Its lines missing from `content`, and how many of those it had seen in the file.
    std::pair<int, int> lost(const QByteArray &content) const {
        int missing = 0;
        int seenThenGone = 0;
        for (int i = 1; i <= edits(); ++i) {
            if (!content.contains("\nforeignKey" + QByteArray::number(i) + " x\n")) {
                ++missing;
                seenThenGone += m_seen[std::size_t(i - 1)] ? 1 : 0;
            }
        }
        return {missing, seenThenGone};
    }

private:
    void run() {
        const QString temporary =
            QFileInfo(m_path).absolutePath() + u'/' + QLatin1String(kTemporaryName);
        while (!m_stop) {
            const QByteArray line = "foreignKey" + QByteArray::number(edits() + 1) + " x\n";
            const Clock::time_point read = Clock::now();
            const QByteArray content = readAll(m_path);
            if (writeAll(temporary, content + line) &&
                std::rename(QFile::encodeName(temporary).constData(),
                            QFile::encodeName(m_path).constData()) == 0) {
                m_reads.push_back(read);
                m_seen.push_back(readAll(m_path).contains("\n" + line));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    QString m_path;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::vector<Clock::time_point> m_reads;
    std::vector<bool> m_seen;
};

// One loop of `set KEY value` commands, one process at a time, as a shell loop runs them.
struct SetLoop {
    QString key;
    int base = 0;
    int done = 0;
    QProcess *running = nullptr;
    qint64 runningPid = 0; // taken at the start: QProcess forgets it once the process ends
    // The last set that succeeded: its value and the process that wrote it.
    int committed = 0;
    qint64 committedBy = 0;
};

} // namespace

class ConcurrentWritersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void simultaneousSetsOfTwoKeysKeepBoth();
    void loopsBesideAnEditorLoseNothingToEachOther();

private:
    // On the build tree's disk: tmpfs, where /tmp often is, hides most of these races.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    QString m_file;
};

void ConcurrentWritersTest::init() {
    m_dir = std::make_unique<QTemporaryDir>(QStringLiteral(NEROLAN_BINARY_DIR "/writers-XXXXXX"));
    QVERIFY(m_dir->isValid());
    m_root = makeServerRoot(m_dir->path());
    m_file = m_root + QStringLiteral("/Contents/nerolan/conf/nerolan.conf");
}

void ConcurrentWritersTest::simultaneousSetsOfTwoKeysKeepBoth() {
    constexpr int kRounds = 60;
    int lost = 0;
    int failed = 0;
    for (int round = 1; round <= kRounds; ++round) {
        QVERIFY(writeAll(m_file, "lang en\nhttp_port 1\nhttps_port 1\n"));
        std::unique_ptr<QProcess> http(startSet(m_root, QStringLiteral("http_port"), 1000 + round));
        std::unique_ptr<QProcess> https(
            startSet(m_root, QStringLiteral("https_port"), 2000 + round));
        const bool httpOk = finishedWithZero(http.get());
        const bool httpsOk = finishedWithZero(https.get());
        if (!httpOk || !httpsOk) {
            ++failed;
            continue;
        }
        const QByteArray content = readAll(m_file);
        if (valueOf(content, "http_port") != QByteArray::number(1000 + round) ||
            valueOf(content, "https_port") != QByteArray::number(2000 + round))
            ++lost;
    }
    qInfo("%d of %d simultaneous pairs lost a change, %d had a command fail", lost, kRounds,
          failed);
    QCOMPARE(lost, 0);
    QCOMPARE(failed, 0); // they wait for each other; nothing here holds the lock for long
}

void ConcurrentWritersTest::loopsBesideAnEditorLoseNothingToEachOther() {
    // A loss is a value we committed that is gone at the next look. The editor takes no lock,
    // so it can put back older content: when an edit read the file before our rename and was
    // renamed after it, the loss is its doing; any other loss is one of our writers
    // overwriting another's change.
    constexpr int kRounds = 150;
    QVERIFY(writeAll(m_file, "lang en\nhttp_port 1\nhttps_port 1\n"));
    RenameWatch watch(QFileInfo(m_file).absolutePath());
    if (!watch.isWatching())
        QSKIP("inotify is needed to tell whose rename came first");
    RenamingEditor editor(m_file);
    SetLoop loops[2] = {{QStringLiteral("http_port"), 10000},
                        {QStringLiteral("https_port"), 20000}};
    QList<qint64> lostWrites; // by the process that had written them
    int failed = 0;

    auto next = [&](SetLoop &loop) {
        loop.running = startSet(m_root, loop.key, loop.base + loop.done + 1);
        loop.running->waitForStarted(10000);
        loop.runningPid = loop.running->processId();
    };
    editor.start();
    for (SetLoop &loop : loops)
        next(loop);
    QElapsedTimer bound;
    bound.start();
    while ((loops[0].running || loops[1].running) && bound.elapsed() < 600000) {
        for (SetLoop &loop : loops) {
            if (!loop.running || !loop.running->waitForFinished(1))
                continue;
            const bool ok =
                loop.running->exitStatus() == QProcess::NormalExit && loop.running->exitCode() == 0;
            const qint64 writer = loop.runningPid;
            delete loop.running;
            loop.running = nullptr;
            ++loop.done;
            if (ok) {
                loop.committed = loop.base + loop.done;
                loop.committedBy = writer;
            } else {
                ++failed;
            }
            // Both loops' last committed values must still be there.
            const QByteArray content = readAll(m_file);
            for (SetLoop &checked : loops) {
                const QByteArray value = valueOf(content, checked.key.toLatin1());
                if (checked.committed == 0 || value == QByteArray::number(checked.committed))
                    continue;
                // The command that changes the value next may have renamed already.
                if (checked.running && value.toInt() > checked.committed)
                    continue;
                lostWrites << checked.committedBy;
                checked.committed = 0; // counted once
            }
            if (loop.done < kRounds)
                next(loop);
        }
    }
    editor.stop();
    watch.stop();
    QVERIFY2(!loops[0].running && !loops[1].running, "the loops did not end");
    QVERIFY2(!watch.overflowed(), "too many renames to follow");

    // Whose doing each loss was, from the order of the renames.
    int ourLosses = 0;
    int editorsLosses = 0;
    const std::vector<RenameWatch::Rename> &renames = watch.renames();
    for (const qint64 writer : std::as_const(lostWrites)) {
        // ".nerolan.conf.saving-<pid>-<unguessable part>"
        const QByteArray ours = ".nerolan.conf.saving-" + QByteArray::number(writer) + '-';
        const auto ourRename = std::find_if(renames.begin(), renames.end(),
                                            [&](const auto &r) { return r.from.startsWith(ours); });
        bool editorsDoing = false;
        int edit = 0;
        for (auto r = renames.begin(); r != renames.end() && !editorsDoing; ++r) {
            if (r->from != RenamingEditor::kTemporaryName)
                continue;
            // The editor's later rename of content it read before ours.
            editorsDoing = ourRename != renames.end() && r > ourRename &&
                           std::size_t(edit) < editor.reads().size() &&
                           editor.reads()[std::size_t(edit)] < ourRename->seen;
            ++edit;
        }
        (editorsDoing ? editorsLosses : ourLosses) += 1;
    }
    const auto [foreignLost, foreignSeenThenGone] = editor.lost(readAll(m_file));
    qInfo("ours: %d values lost to each other, %d to the editor, %d sets refused; editor: %d of "
          "%d lines lost (%d seen in the file first)",
          ourLosses, editorsLosses, failed, foreignLost, editor.edits(), foreignSeenThenGone);
    QCOMPARE(ourLosses, 0);
}

QTEST_GUILESS_MAIN(ConcurrentWritersTest)
#include "tst_concurrent_writers.moc"
