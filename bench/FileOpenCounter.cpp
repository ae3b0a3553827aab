/*
 * Watches one folder with inotify and counts the file opens queued since the previous call, or
 * reports -1 when the watch could not be set up.
 */
#include "FileOpenCounter.h"

#include <QFile>

#include <sys/inotify.h>
#include <unistd.h>

FileOpenCounter::FileOpenCounter(const QString &folder) {
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd >= 0 && inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN) < 0) {
        close(m_fd);
        m_fd = -1;
    }
}

FileOpenCounter::~FileOpenCounter() {
    if (m_fd >= 0)
        close(m_fd);
}

int FileOpenCounter::takeOpens() {
    if (m_fd < 0)
        return -1;
    int opens = 0;
    alignas(inotify_event) char buffer[8192];
    for (;;) {
        // The descriptor is non-blocking, so an empty queue makes read() fail and ends the loop
        // instead of waiting.
        const ssize_t got = read(m_fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            // Opening the folder itself (a listing) is not a file read.
            if ((event->mask & IN_OPEN) && !(event->mask & IN_ISDIR))
                ++opens;
            // Events vary in length: len covers the padded name after the header.
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return opens;
}
