#pragma once

#include <QString>
#include <QStringView>

// How the panel lists a language the server can speak: by that language's own name (English,
// Deutsch, 日本語, Čeština, 中文), whatever language the tray speaks, as language choosers do, so
// that an operator finds their language even in a panel they cannot read. The code the server
// stores ("ge", "jp", ...) stays the item's data; a code without a name shows as it is.
QString serverLanguageName(QStringView code);
