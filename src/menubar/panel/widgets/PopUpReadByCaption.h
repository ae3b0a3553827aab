#pragma once

class QComboBox;

// Has screen readers read `popUp` by the caption given to it as its accessible name, with the
// selected item as its value. Qt's own pop-up on Linux reports the selected item as its name
// and leaves the caption to a label relation that readers do not always follow, so "Language"
// was announced as "en".
void readPopUpByCaption(QComboBox *popUp);
