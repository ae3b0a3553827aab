#pragma once

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>

#include <optional>

// Small file tools shared by the configuration tests.
namespace ConfigTestFiles {

// Creates or truncates the file; false on any error (check it with QVERIFY).
bool writeFile(const QString &path, const QByteArray &content);
// Nothing when the file is missing.
std::optional<QByteArray> readFile(const QString &path);
// The permission bits (st_mode & 07777); -1 when the file is missing.
int modeOf(const QString &path);
bool setMode(const QString &path, int mode);

// A text for round-trip tests: letters, digits, punctuation, a carriage return, a tab,
// non-ASCII characters, but none of the characters in `excluded`.
QString randomText(QRandomGenerator &random, QStringView excluded, int maxLength = 12);

// The generator of a property test: seeded from NEROLAN_TEST_SEED when set, otherwise at
// random; the seed is printed so a failure can be replayed.
QRandomGenerator seededGenerator();

} // namespace ConfigTestFiles
