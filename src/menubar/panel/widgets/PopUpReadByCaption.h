#pragma once

#include <QString>

class QComboBox;

// Has screen readers read `popUp` by the caption given to it as its accessible name together
// with the selected item ("Speed: 1200"), and tells them of every new item. Qt's own pop-up on
// Linux reports the selected item as its name and leaves the caption to a label relation, so
// "Language" was announced as "en"; with that relation followed, readers said the caption alone
// and kept silent when the operator changed the item with the arrow keys.
void readPopUpByCaption(QComboBox *popUp);

// What a reader reads as the pop-up's name: "caption: item", or the caption alone while no
// item is selected.
QString captionedItem(const QComboBox *popUp);
