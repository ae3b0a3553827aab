#pragma once

#include <QFile>
#include <QJsonObject>
#include <QString>

// The stand-in's record of what it was sent: one JSON object per line, each with "event" and
// "time". Every line goes out in a single append and is flushed at once, so a test reading the
// file while the stand-in runs sees whole lines only, and the alerting tool (another process)
// can append to the same file without its lines being torn.
class RecordLog {
public:
    explicit RecordLog(QString path);

    bool open(bool startAfresh, QString *error);
    QString path() const { return m_file.fileName(); }

    void append(const QString &event, QJsonObject fields = {});

    // Bytes from the wire as two fields: `key` holds them as text (exact for the ASCII the
    // clients send) and `key`_base64 holds them exactly, whatever they are.
    static void addBytes(QJsonObject &fields, const QString &key, const QByteArray &bytes);

    // For a process that records one line and ends (the alerting tool): opens, appends, closes.
    static bool appendOnce(const QString &path, const QString &event, QJsonObject fields);

private:
    static QByteArray line(const QString &event, QJsonObject fields);

    QFile m_file;
};
