/*
 * Turns one call of the alerting tool into one record, holding its arguments both as text and as
 * base64.
 */
#include "AlertingToolCall.h"

#include "RecordLog.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <cstdio>

// arguments[0] is the records file and stays out of the vector, so a count of 1 records two empty
// arrays.
int recordAlertingCall(int count, char **arguments) {
    if (count < 1) {
        std::fputs("nerolan-standin: the alerting tool needs the records file\n", stderr);
        return 1;
    }
    const QString recordsFile = QFile::decodeName(arguments[0]);
    QJsonArray vector;
    QJsonArray vectorBase64;
    for (int i = 1; i < count; ++i) {
        const QByteArray argument(arguments[i]);
        vector.append(QString::fromUtf8(argument));
        // fromUtf8() replaces invalid bytes; base64 keeps the argument's exact bytes.
        vectorBase64.append(QString::fromLatin1(argument.toBase64()));
    }
    QJsonObject fields;
    fields.insert(QStringLiteral("argv"), vector);
    fields.insert(QStringLiteral("argv_base64"), vectorBase64);
    if (!RecordLog::appendOnce(recordsFile, QStringLiteral("alerting"), fields)) {
        std::fprintf(stderr, "nerolan-standin: cannot record the alerting call in %s\n",
                     arguments[0]);
        return 1;
    }
    return 0;
}
