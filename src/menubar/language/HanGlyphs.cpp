#include "HanGlyphs.h"

#include <QtGlobal>

namespace HanGlyphs {

QByteArray fontconfigLanguage(const QString &code) {
    if (code == QLatin1String("zh_CN"))
        return QByteArrayLiteral("zh-cn");
    if (code == QLatin1String("ja"))
        return QByteArrayLiteral("ja");
    return {};
}

void followLanguage(const QString &code) {
    const QByteArray language = fontconfigLanguage(code);
    if (!language.isEmpty())
        qputenv("FC_LANG", language);
}

} // namespace HanGlyphs
