#pragma once

#include <QList>
#include <QString>

#include <utility>

// A text a person reads, in the operator's language beside the same text in English. The tray
// app shows `translated`; log lines, nerolanctl and --check output keep `english`, which stays
// the same whatever the desktop speaks, for whoever reads, greps or filters them.
//
// Worded where the text is made (the configuration library words its own refusals) and kept
// whole: one sentence with placeholders, translated as one, its parts filled in afterwards in the
// same language. nerolanctl installs no catalog, so there both are English.
struct Wording {
    QString translated;
    QString english;

    Wording() = default;
    // Names, paths and numbers read the same in both.
    Wording(const QString &same)
        : translated(same)
        , english(same) {}
    Wording(QString inLanguage, QString inEnglish)
        : translated(std::move(inLanguage))
        , english(std::move(inEnglish)) {}

    // `source` of `context` in the catalogs, `n` choosing the plural form where it is given.
    // Called with string literals, so that lupdate finds the text at the call.
    static Wording translate(const char *context, const char *source, const char *comment = nullptr,
                             int n = -1);

    // Fills %1, %2, ... in one pass (a path holding "%2" stays as it is), each language with
    // its own wording of the parts.
    template <typename... Parts> Wording arg(const Parts &...parts) const {
        if constexpr (sizeof...(parts) == 0)
            return *this;
        else
            return {translated.arg(Wording(parts).translated...),
                    english.arg(Wording(parts).english...)};
    }

    // Names in a row ("database, gate"): separated by ", " in English and as the language
    // separates them ("、" in Japanese and Chinese).
    static Wording list(const QList<Wording> &items);
    static QString listSeparator();

    bool isEmpty() const { return english.isEmpty() && translated.isEmpty(); }
    bool operator==(const Wording &other) const = default;
};
