#pragma once

#include "MailRelaySettings.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The real relay client (msmtp) reading a mail relay file in its pretend mode, in which it
// prints the settings it would send with and sends nothing. Run on the files the writer
// produces, it shows whether the client takes them and what it makes of each value.
struct RelayClientReading {
    bool ran = false;      // false when msmtp could not be run: install it (setup script)
    bool accepted = false; // it exited with 0
    QString output;        // all it printed, for failure messages
    // The lines "key = value" of the settings the panel edits, in relayClientView's order.
    QStringList settings;
};

// With `account`, the client runs as that account (through setpriv; the caller is root), as
// the server's alerting tool runs it under the server's account.
RelayClientReading readWithRelayClient(const QString &file,
                                       std::optional<unsigned> account = std::nullopt);

// The lines the client shows for a file holding `settings` exactly as stored. It masks the
// password, so only whether one is set shows.
QStringList relayClientView(const MailRelaySettings &settings);

// A relay on loopback that takes the client's login and refuses it, so nothing is sent: the
// password the client logs in with is the one it read from the file, which its pretend mode
// masks.
class RelayLoginRecorder {
public:
    RelayLoginRecorder();
    ~RelayLoginRecorder();
    RelayLoginRecorder(const RelayLoginRecorder &) = delete;
    RelayLoginRecorder &operator=(const RelayLoginRecorder &) = delete;

    bool listen();
    QString port() const;
    // Has the client send one mail with `file`, which names this relay and plain login; the
    // password it logged in with, nothing when it never logged in.
    std::optional<QByteArray> passwordSentWith(const QString &file);

private:
    struct Relay;
    std::unique_ptr<Relay> m_relay;
};
