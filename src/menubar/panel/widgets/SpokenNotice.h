#pragma once

class QWidget;

// Screen readers speak a notification that shows, wherever their focus is, and leave out the
// word "notification" when it lies within a status bar. These make a widget one or the other
// for them; the widget keeps its look.
void readAsStatusBar(QWidget *widget);
void readAsNotification(QWidget *widget);

// Has screen readers speak `notification` (made one by readAsNotification) as it stands now,
// although it has been showing all along.
void tellAgain(QWidget *notification);
