/*
 * Turns events into JSON lines and writes them either through a file kept open by the object or
 * through one opened for a single line; both ways build their bytes in `line`.
 */
#include "RecordLog.h"

#include <QDateTime>
#include <QJsonDocument>

#include <utility>

RecordLog::RecordLog(QString path)
    : m_file(std::move(path)) {}

bool RecordLog::open(bool startAfresh, QString *error) {
    // Append keeps what earlier runs recorded; O_APPEND also keeps our lines and the alerting
    // tool's lines whole when both write at the same moment.
    const auto mode = QIODevice::WriteOnly | QIODevice::Unbuffered |
                      (startAfresh ? QIODevice::Truncate : QIODevice::Append);
    if (m_file.open(mode))
        return true;
    if (error)
        *error = QStringLiteral("cannot open %1: %2").arg(m_file.fileName(), m_file.errorString());
    return false;
}

void RecordLog::append(const QString &event, QJsonObject fields) {
    // Without a successful `open` the record is dropped silently.
    if (!m_file.isOpen())
        return;
    m_file.write(line(event, std::move(fields)));
    m_file.flush();
}

bool RecordLog::appendOnce(const QString &path, const QString &event, QJsonObject fields) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = line(event, std::move(fields));
    // A short write counts as failure, so true means the file took the whole line.
    return file.write(bytes) == bytes.size();
}

void RecordLog::addBytes(QJsonObject &fields, const QString &key, const QByteArray &bytes) {
    fields.insert(key, QString::fromUtf8(bytes));
    fields.insert(key + QStringLiteral("_base64"), QString::fromLatin1(bytes.toBase64()));
}

QByteArray RecordLog::line(const QString &event, QJsonObject fields) {
    // Inserting replaces, so a caller's own "event" or "time" field gives way to these.
    fields.insert(QStringLiteral("event"), event);
    fields.insert(QStringLiteral("time"),
                  QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    // Compact output escapes line breaks inside strings, so the newline added here is the only one
    // in a record.
    return QJsonDocument(fields).toJson(QJsonDocument::Compact) + '\n';
}
