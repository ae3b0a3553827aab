#pragma once

#include <QString>

// Counts how often files in one folder are opened, through inotify, so a benchmark can say
// how many file reads one piece of work does without tracing the whole process.
class FileOpenCounter {
public:
    explicit FileOpenCounter(const QString &folder);
    ~FileOpenCounter();
    FileOpenCounter(const FileOpenCounter &) = delete;
    FileOpenCounter &operator=(const FileOpenCounter &) = delete;

    bool isValid() const { return m_fd >= 0; }
    // Opens seen since the last call.
    int takeOpens();

private:
    int m_fd = -1;
};
