/*
 * Reads, writes and inspects files for tests and makes random text for them. The file functions
 * stand alone and report failure through their return value. A test takes one generator from
 * seededGenerator() and hands it to each randomText() call, so a single seed replays the whole
 * series.
 */
#include "ConfigTestFiles.h"

#include <QFile>
#include <QtTest>

#include <sys/stat.h>

namespace ConfigTestFiles {

// A short write counts as a failure, and flush() brings out errors that buffering would hide.
bool writeFile(const QString &path, const QByteArray &content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size() && file.flush();
}

std::optional<QByteArray> readFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

int modeOf(const QString &path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return static_cast<int>(status.st_mode & 07777);
}

bool setMode(const QString &path, int mode) {
    return ::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)) == 0;
}

// The length is drawn from 0 to maxLength in UTF-16 units, but an emoji in last place can exceed
// it by one: 11 units plus an emoji make 13. `excluded` must leave some character of the alphabet,
// or the loop never ends.
QString randomText(QRandomGenerator &random, QStringView excluded, int maxLength) {
    static const QString alphabet = QStringLiteral("abcXYZ019 ,;:=#%/\\\"'\r\t-_.@äöüßé€中😀\n");
    QString text;
    const int length = random.bounded(maxLength + 1);
    while (text.size() < length) {
        // Pick whole characters: the emoji is two UTF-16 units.
        const int index = random.bounded(static_cast<int>(alphabet.size()));
        QString pick = alphabet.mid(index, 1);
        if (pick[0].isHighSurrogate())
            pick = alphabet.mid(index, 2);
        else if (pick[0].isLowSurrogate())
            pick = alphabet.mid(index - 1, 2);
        if (!excluded.contains(pick[0]))
            text += pick;
    }
    return text;
}

QRandomGenerator seededGenerator() {
    bool given = false;
    // An unset variable and one that is not a number both leave `given` false, so a random seed is
    // used.
    quint32 seed = qEnvironmentVariable("NEROLAN_TEST_SEED").toUInt(&given);
    if (!given)
        seed = QRandomGenerator::global()->generate();
    qInfo("random seed %u (set NEROLAN_TEST_SEED to replay)", seed);
    return QRandomGenerator(seed);
}

} // namespace ConfigTestFiles
