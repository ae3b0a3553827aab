/*
 * Hooks into Qt's message handling: install() puts handle() in front of the previous handler, and
 * handle() copies matching messages to syslog before passing every message on.
 */
#include "SystemLog.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstring>
#include <syslog.h>

namespace {
QtMessageHandler g_previous = nullptr;

int priorityOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return LOG_DEBUG;
    case QtInfoMsg:
        return LOG_INFO;
    case QtWarningMsg:
        return LOG_WARNING;
    case QtCriticalMsg:
        return LOG_ERR;
    case QtFatalMsg:
        return LOG_CRIT;
    }
    return LOG_NOTICE;
}

void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Compares only the first seven characters, so "nerolan.supervision" matches and "qt.network"
    // does not.
    if (context.category && std::strncmp(context.category, "nerolan", 7) == 0) {
        const QByteArray text = message.toUtf8();
        // One syslog record per line keeps multi-line messages readable in the journal.
        for (const QByteArray &line : text.split('\n'))
            ::syslog(priorityOf(type), "%s", line.constData());
    }
    if (g_previous)
        g_previous(type, context, message);
}
} // namespace

void SystemLog::install()
{
    ::openlog("nerolan-menubar", LOG_PID, LOG_USER);
    // Call once: a second call would store handle() as its own predecessor, and the next message
    // would recurse without end.
    g_previous = qInstallMessageHandler(handle);
}
