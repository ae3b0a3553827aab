#pragma once

#include <QByteArray>
#include <QObject>

#include <chrono>

class StatusIndicatorView;
class TaggedTcpSocket;

// The control client: short exchanges with the server's control port (connect, write one
// request, read one reply, disconnect). It sends the status probe and forwards the logging
// switches, and keeps the process-wide record of whether the server answers.
class stack : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDefaultRequestTimeout{100000};

    explicit stack(QObject *parent = nullptr);
    ~stack() override;

    // The view redrawn when a status probe is answered. Not owned; it must outlive this
    // client or be replaced first.
    void setStatusik(StatusIndicatorView *view) { statusik = view; }

    // One connection attempt on this client's socket; both flags take whether it could be
    // started (it cannot while the previous exchange is still open).
    void connectMe();

    // Sends "t=98". The server counts as not answering from here until any reply arrives.
    void getStatusInfo();

    // Forward one logging switch to the running server. Nothing is reported back.
    void setUserLog(bool on);
    void setAlarmLog(bool on);
    void setDlgLog(bool on);

    // Whether the server answered: read by the process monitor.
    static bool isStackOnline() { return stackIsOnline; }

    // How many replies any client has received since the program started; a count that has
    // grown shows the server answered in between.
    static quint64 repliesReceived() { return s_replies; }

    // Whether this client's last connection attempt could be started.
    bool getStackOnline() const { return stackOnline; }
    // True while any exchange of this client is still open.
    bool hasOpenExchange() const;

    // Write and read timeout of every exchange (100 s); tests shorten it.
    static std::chrono::milliseconds requestTimeout() { return s_requestTimeout; }
    static void setRequestTimeout(std::chrono::milliseconds timeout);

    // Back to the state at program start (tests only).
    static void resetForTests();

Q_SIGNALS:
    // The exchange on this client's own connection is over: answered, refused, failed or
    // timed out.
    void exchangeEnded();
    // The server answered one of this client's requests: a caller that must say whether the
    // server took a switch (the command line) listens for it.
    void replied();

private:
    enum Tag : long { StatusProbe = 1, LoggingSwitch = 10 };

    void sendLoggingSwitch(const char *request);
    void watch(TaggedTcpSocket *socket);
    void onReply(TaggedTcpSocket *socket, long tag);

    bool stackOnline = false;
    TaggedTcpSocket *asocket;
    StatusIndicatorView *statusik = nullptr;

    static bool stackIsOnline;
    static quint64 s_replies;
    static std::chrono::milliseconds s_requestTimeout;
};
