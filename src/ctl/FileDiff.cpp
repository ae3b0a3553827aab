// SPDX-License-Identifier: Apache-2.0
#include "FileDiff.h"

#include <QList>

#include <algorithm>
#include <vector>

namespace FileDiff {
namespace {

constexpr qsizetype kContext = 3;
// Beyond this many line pairs the longest common part is not searched for; the files are a few
// dozen lines, and a file near the read bound is shown as replaced whole.
constexpr qsizetype kLargestTable = 4'000'000;

QList<QByteArray> linesOf(const std::optional<QByteArray> &content) {
    if (!content || content->isEmpty())
        return {};
    QList<QByteArray> lines = content->split('\n');
    if (content->endsWith('\n'))
        lines.removeLast();
    return lines;
}

QString maskedLine(const QByteArray &line, const QSet<QByteArray> &secretKeys) {
    const qsizetype space = line.indexOf(' ');
    if (space > 0 && space + 1 < line.size() && secretKeys.contains(line.left(space)))
        return QString::fromUtf8(line.left(space + 1)) + kMask;
    return QString::fromUtf8(line);
}

struct Step {
    char kind; // ' ', '-' or '+'
    qsizetype before; // the line of `a` (kept and removed lines)
    qsizetype after;  // the line of `b` (kept and added lines)
};

// The steps that turn `a` into `b`: kept lines from their longest common subsequence.
std::vector<Step> stepsBetween(const QList<QByteArray> &a, const QList<QByteArray> &b) {
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    std::vector<Step> steps;
    if (n * m > kLargestTable) {
        for (qsizetype i = 0; i < n; ++i)
            steps.push_back({'-', i, 0});
        for (qsizetype j = 0; j < m; ++j)
            steps.push_back({'+', n, j});
        return steps;
    }
    // common[i][j]: the longest common subsequence of a[i..] and b[j..].
    std::vector<std::vector<int>> common(std::size_t(n + 1), std::vector<int>(std::size_t(m + 1)));
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype j = m - 1; j >= 0; --j) {
            const auto si = std::size_t(i);
            const auto sj = std::size_t(j);
            common[si][sj] = a[i] == b[j] ? common[si + 1][sj + 1] + 1
                                          : std::max(common[si + 1][sj], common[si][sj + 1]);
        }
    }
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && a[i] == b[j]) {
            steps.push_back({' ', i++, j++});
        } else if (j < m &&
                   (i == n || common[std::size_t(i)][std::size_t(j + 1)] >=
                                  common[std::size_t(i + 1)][std::size_t(j)])) {
            steps.push_back({'+', i, j++});
        } else {
            steps.push_back({'-', i++, j});
        }
    }
    // As diff prints a replaced block: the removed lines before the added ones.
    for (std::size_t k = 0; k < steps.size();) {
        std::size_t end = k;
        while (end < steps.size() && steps[end].kind != ' ')
            ++end;
        std::stable_partition(steps.begin() + std::ptrdiff_t(k), steps.begin() + std::ptrdiff_t(end),
                              [](const Step &step) { return step.kind == '-'; });
        k = end == k ? k + 1 : end;
    }
    return steps;
}

QString range(qsizetype start, qsizetype count) {
    // diff -u numbers lines from 1; an empty range names the line before it.
    const qsizetype first = count == 0 ? start : start + 1;
    return count == 1 ? QString::number(first)
                      : QStringLiteral("%1,%2").arg(first).arg(count);
}

} // namespace

std::optional<QString> masked(const std::optional<QByteArray> &content,
                              const QSet<QByteArray> &secretKeys) {
    if (!content)
        return std::nullopt;
    QString text;
    for (const QByteArray &line : linesOf(content))
        text += maskedLine(line, secretKeys) + u'\n';
    return text;
}

QString unified(const QString &path, const std::optional<QByteArray> &before,
                const QByteArray &after, const QSet<QByteArray> &secretKeys) {
    const QList<QByteArray> a = linesOf(before);
    const QList<QByteArray> b = linesOf(after);
    const std::vector<Step> steps = stepsBetween(a, b);
    QString text;
    std::size_t k = 0;
    while (k < steps.size()) {
        while (k < steps.size() && steps[k].kind == ' ')
            ++k;
        if (k == steps.size())
            break;
        // A hunk: from the context before this change to the context after the last change
        // that lies within twice the context of the one before it.
        std::size_t first = k >= std::size_t(kContext) ? k - std::size_t(kContext) : 0;
        std::size_t last = k;
        std::size_t scan = k;
        while (scan < steps.size()) {
            if (steps[scan].kind != ' ') {
                last = scan;
                ++scan;
                continue;
            }
            std::size_t run = scan;
            while (run < steps.size() && steps[run].kind == ' ')
                ++run;
            if (run == steps.size() || run - scan > std::size_t(2 * kContext))
                break;
            scan = run;
        }
        const std::size_t end = std::min(steps.size(), last + 1 + std::size_t(kContext));
        // Where the hunk starts in either file: the lines of it that come before.
        qsizetype beforeStart = 0;
        qsizetype afterStart = 0;
        for (std::size_t s = 0; s < first; ++s) {
            beforeStart += steps[s].kind != '+' ? 1 : 0;
            afterStart += steps[s].kind != '-' ? 1 : 0;
        }
        qsizetype beforeCount = 0;
        qsizetype afterCount = 0;
        QString body;
        for (std::size_t s = first; s < end; ++s) {
            const Step &step = steps[s];
            if (step.kind != '+')
                ++beforeCount;
            if (step.kind != '-')
                ++afterCount;
            const QByteArray &line = step.kind == '+' ? b[step.after] : a[step.before];
            body += QChar::fromLatin1(step.kind) + maskedLine(line, secretKeys) + u'\n';
        }
        text += QStringLiteral("@@ -%1 +%2 @@\n")
                    .arg(range(beforeStart, beforeCount), range(afterStart, afterCount)) +
                body;
        k = end;
    }
    if (text.isEmpty())
        return {};
    return QStringLiteral("--- %1\n+++ %1\n").arg(path) + text;
}

} // namespace FileDiff
