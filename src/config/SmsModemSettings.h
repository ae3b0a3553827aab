#pragma once

#include "WriteResult.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>

// The SMS modem file the server reads to drive its GSM modem: an optional "pin" line, then nine
// "key value" lines. The choice values come from fixed lists, which the panel's pop-ups show.
struct SmsModemSettings {
    static constexpr std::array<QStringView, 9> kSpeedItems{
        u"115200", u"1200", u"2400", u"4800", u"9600", u"19200", u"38400", u"57600", u"300"};
    static constexpr std::array<QStringView, 2> kStopBitItems{u"1", u"2"};
    static constexpr std::array<QStringView, 2> kDataBitItems{u"8", u"7"};

    QString pin; // written only when not empty
    QString smsc;
    QString rate;
    QString port;
    QString speed;
    QString stopBits;
    QString dataBits;
    bool parity = false;
    bool flowControl = false;
    bool xonXoff = false;

    // What the panel shows before the file is read: empty texts, a limit of "10", the first item
    // of each list, and the three switches off.
    static SmsModemSettings presets();

    // Applies the file's lines onto `onto`: texts are taken as they are, a choice only when it is
    // one of its list's items, and the switches are off only for the exact words "No"/"Off".
    // A missing, unreadable or non-UTF-8 file leaves `onto` unchanged. Later lines win.
    static SmsModemSettings fromFileContent(const QByteArray &content,
                                            SmsModemSettings onto = presets());
    static SmsModemSettings load(const QString &path, SmsModemSettings onto = presets());

    // A space or a line feed in a text would make its line unreadable, and a choice outside its
    // list would not be read back either.
    WriteResult validate() const;
    QByteArray toFileContent() const;
    // Checks, then replaces the file, readable by its owner only: it holds the SIM card's PIN.
    WriteResult save(const QString &path) const;

    bool operator==(const SmsModemSettings &) const = default;
};
