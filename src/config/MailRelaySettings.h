#pragma once

#include "WriteResult.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The mail relay file, in the relay client's (msmtp) configuration format: a defaults section,
// one account "nerolan" holding every setting, and the line making it the default account.
// The server's alerting tool hands this file to the client, so the thirteen lines stay exactly
// as they are.
struct MailRelaySettings {
    // Items of the authentication choice, in index order.
    static constexpr std::array<QStringView, 3> kAuthMethodItems{u"off", u"login", u"plain"};

    QString server;
    QString port;
    QString mailFrom;
    int authIndex = 0; // 0 off, 1 login, any other index plain
    QString user;
    QString password;
    bool tls = false;
    bool starttls = false;

    // The defaults (all texts empty, "off", both switches off) when the file is missing,
    // unreadable or not UTF-8. Only "key value" lines with one space are read; later lines win.
    static MailRelaySettings fromFileContent(const QByteArray &content);
    static MailRelaySettings load(const QString &path);

    // A space or a line feed in a text would make its line unreadable; a form the relay client
    // reads otherwise than stored (RelayClientValues.h) would send mail with other settings.
    WriteResult validate() const;
    // Switches STARTTLS as the panel's box does: switching it on switches TLS on with it.
    void setStarttls(bool on);
    // STARTTLS is how the relay client upgrades a plain connection to TLS, and it does so only
    // with TLS on: STARTTLS on with TLS off sends everything, the relay password included, in
    // clear text. The panel's TLS box cannot be unticked while STARTTLS is ticked; a writer
    // without that box refuses the pair with this text. Not part of validate(): a file that
    // already holds the pair loads and saves unchanged in the panel, as it always has.
    std::optional<Wording> starttlsWithoutTls() const;
    // Told after a save that left the server or the port empty. Such a save is kept, as the
    // operator may fill the relay in later, but the relay client rejects the whole file until
    // both are set, and the server's alert mails stop without anyone noticing.
    std::optional<Wording> incompleteRelayWarning() const;
    QByteArray toFileContent() const;
    // Checks, then replaces the file, readable by its owner only: it holds the relay password,
    // and the relay client refuses a password file that others can read.
    WriteResult save(const QString &path) const;

    bool operator==(const MailRelaySettings &) const = default;
};
