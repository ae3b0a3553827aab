#include "stack.h"

#include "ServerSuite.h"
#include "StatusUiSeams.h"
#include "TaggedTcpSocket.h"

#include <algorithm>

bool stack::stackIsOnline = true;
quint64 stack::s_replies = 0;
std::chrono::milliseconds stack::s_requestTimeout = stack::kDefaultRequestTimeout;

stack::stack(QObject *parent)
    : QObject(parent)
    , asocket(new TaggedTcpSocket(this)) {
    watch(asocket);
    connect(asocket, &TaggedTcpSocket::didDisconnect, this, &stack::exchangeEnded);
}

stack::~stack() = default;

void stack::watch(TaggedTcpSocket *socket) {
    connect(socket, &TaggedTcpSocket::didRead, this,
            [this, socket](const QByteArray &, long tag) { onReply(socket, tag); });
}

void stack::connectMe() {
    const ServerSuite &server = ServerSuite::current();
    stackOnline = asocket->connectToHost(server.host(), server.controlPort());
    stackIsOnline = stackOnline;
}

void stack::getStatusInfo() {
    connectMe();
    stackIsOnline = false;
    // Also when the attempt was refused: then the probe is queued on the exchange that is
    // still open, and that exchange's reply ends both.
    asocket->writeData(QByteArrayLiteral("t=98"), s_requestTimeout, StatusProbe);
    asocket->readData(s_requestTimeout, StatusProbe);
}

void stack::setUserLog(bool on) {
    sendLoggingSwitch(on ? "t=99&cmd=logU&a=on&" : "t=99&cmd=logU&a=off&");
}

void stack::setAlarmLog(bool on) {
    sendLoggingSwitch(on ? "t=99&cmd=logA&a=on&" : "t=99&cmd=logA&a=off&");
}

void stack::setDlgLog(bool on) {
    sendLoggingSwitch(on ? "t=99&cmd=logD&a=on&" : "t=99&cmd=logD&a=off&");
}

void stack::sendLoggingSwitch(const char *request) {
    TaggedTcpSocket *socket = asocket;
    if (asocket->isOpen()) {
        // The previous exchange (a probe the server is slow to answer, say) still holds
        // our socket. The operator's switch must reach the server all the same, so it
        // goes over a connection of its own that lives for this one exchange.
        socket = new TaggedTcpSocket(this);
        watch(socket);
        connect(socket, &TaggedTcpSocket::didDisconnect, socket, &QObject::deleteLater);
    }
    const ServerSuite &server = ServerSuite::current();
    stackOnline = socket->connectToHost(server.host(), server.controlPort());
    stackIsOnline = stackOnline;
    if (!stackOnline) {
        if (socket != asocket)
            socket->deleteLater();
        return;
    }
    socket->writeData(QByteArray(request), s_requestTimeout, LoggingSwitch);
    socket->readData(s_requestTimeout, LoggingSwitch);
}

void stack::onReply(TaggedTcpSocket *socket, long tag) {
    // Any reply, whatever it says and whichever request it answers, shows the server is up.
    stackIsOnline = true;
    ++s_replies;
    socket->disconnectNow();
    if (tag == StatusProbe && statusik)
        statusik->setNeedsLayoutAndDisplay();
    Q_EMIT replied();
}

bool stack::hasOpenExchange() const {
    const auto sockets = findChildren<TaggedTcpSocket *>(Qt::FindDirectChildrenOnly);
    return std::any_of(sockets.begin(), sockets.end(),
                       [](const TaggedTcpSocket *s) { return s->isOpen(); });
}

void stack::setRequestTimeout(std::chrono::milliseconds timeout) {
    s_requestTimeout = timeout;
}

void stack::resetForTests() {
    stackIsOnline = true;
    s_replies = 0;
    s_requestTimeout = kDefaultRequestTimeout;
}
