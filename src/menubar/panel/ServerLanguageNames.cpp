#include "ServerLanguageNames.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<QStringView, QStringView>, 5> kOwnNames{{
    {u"en", u"English"},
    {u"ge", u"Deutsch"},
    {u"jp", u"日本語"},
    {u"cs", u"Čeština"},
    {u"zh", u"中文"},
}};

} // namespace

QString serverLanguageName(QStringView code) {
    for (const auto &[stored, name] : kOwnNames) {
        if (stored == code)
            return name.toString();
    }
    return code.toString();
}
