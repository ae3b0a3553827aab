#pragma once

#include <QByteArray>
#include <QString>

// Chinese and Japanese share the Han characters but draw many of them differently. fontconfig
// chooses the face for them by the language of the locale (FC_LANG, else LC_ALL, LC_CTYPE,
// LANG), not by the language the tray speaks: with LANG=C.UTF-8 and --language zh_CN it takes
// the Japanese face, and Chinese texts show Japanese shapes. So the tray tells fontconfig the
// language it speaks when that is Chinese or Japanese, before anything is drawn; in the other
// languages the desktop's choice stands. Programs the tray starts (the browser) inherit it.
namespace HanGlyphs {

// fontconfig's name of the language whose Han shapes `code` (one of UiLanguage::codes()) asks
// for; empty for the languages that do not write with them.
QByteArray fontconfigLanguage(const QString &code);

// Sets FC_LANG for the tray speaking `code`. Called before the first text is drawn: fontconfig
// reads it once, when it first needs a default language.
void followLanguage(const QString &code);

} // namespace HanGlyphs
