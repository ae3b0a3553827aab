#pragma once

#include "WriteResult.h"

#include <QString>

// The store over the server's main settings file (ServerSuite::mainSettingsFile()). It keeps
// nothing: every read parses the file afresh and every change rewrites it whole and atomically,
// so whatever the server wrote in between is seen and kept.
//
// Reads return the documented values (defaults when a key is missing). Writes return a
// WriteResult so the panel can tell the operator why a change did not reach the file.
class loadSaveSettings {
public:
    loadSaveSettings() = delete;

    // Keys the panel writes directly with changeSettings(); every other key has typed accessors.
    static constexpr const char *kProjectFolderKey = "pFolder";
    static constexpr const char *kDatalogFolderKey = "dbPath";
    static constexpr const char *kFtpUserFolderKey = "userFtpDir";

    // Reads the file and, when `value` is not null, rewrites it with `key` set to `value`.
    // Returns the value the key had before (null for none). `writeResult`, when given, receives
    // the outcome of the write (success for a plain read).
    static QString changeSettingsInt(const QString &key, const QString &value,
                                     WriteResult *writeResult = nullptr);
    static QString readSettings(const QString &key);
    // A null `value` is written as the empty text.
    static WriteResult changeSettings(const QString &key, const QString &value);

    static bool isProjectLocked();
    static WriteResult lockProject(bool locked);
    static QString lang();
    static WriteResult setLang(const QString &language);
    static int dataSize();
    static WriteResult setDataSize(int size);
    static int httpPort();
    static WriteResult setHttpPort(int port);
    static int httpsPort();
    static WriteResult setHttpsPort(int port);
    // The stored digest of the settings lock password; empty or null means no password.
    static QString GUIpasswd();
    // Stores the digest of `password`, or the empty text when it is null or empty.
    static WriteResult setGUIpasswd(const QString &password);
    static bool isUserLog();
    static WriteResult setUserLog(bool on);
    static bool isDatalogLog();
    static WriteResult setDatalogLog(bool on);
    static bool isAlarmLog();
    static WriteResult setAlarmLog(bool on);

    // MD5 of the text's UTF-8 bytes up to the first zero byte: 32 upper-case hex digits.
    static QString md5(const QString &text);
};
