#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstddef>

class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QWidget;

// The serial, mail relay and SMS sections share one shape: a scrolling form of captioned
// controls with the section's buttons in a row underneath, so that it fits a tab page of the
// panel (about 235 x 300) and the buttons stay in sight however far the form is scrolled.
struct SectionLayout {
    QFormLayout *form = nullptr;
    QHBoxLayout *buttons = nullptr;
};

SectionLayout makeSectionLayout(QWidget *section);

// Gives a control its reference name as object name: the end-to-end scripts and the tests find
// it by that name. Screen readers read what the operator sees instead (addCaptionedRow).
template <class Control> Control *withReferenceName(Control *control, const QString &name) {
    control->setObjectName(name);
    return control;
}

// Adds a form row of `field` captioned `caption`, and makes the caption the field's name for
// screen readers (pop-ups included, whose value is the selected item). Buttons and check boxes
// need nothing of the kind: they are read by their text.
void addCaptionedRow(QFormLayout *form, const QString &caption, QWidget *field);

// Makes a pop-up hold the items in order, each exactly once however often the panel opens, with
// the first item selected. A pop-up that holds them already is not emptied and filled again:
// a screen reader hears every change of the items as a change of the value.
template <std::size_t N>
void refillItems(QComboBox *popUp, const std::array<QStringView, N> &items) {
    bool same = popUp->count() == qsizetype(N);
    for (int index = 0; same && index < popUp->count(); ++index)
        same = popUp->itemText(index) == items[std::size_t(index)];
    if (!same) {
        popUp->clear();
        for (const QStringView item : items)
            popUp->addItem(item.toString());
    }
    popUp->setCurrentIndex(0);
}

// The same for titles made at run time (translated ones).
inline void refillItems(QComboBox *popUp, const QStringList &items) {
    bool same = popUp->count() == items.size();
    for (int index = 0; same && index < popUp->count(); ++index)
        same = popUp->itemText(index) == items.at(index);
    if (!same) {
        popUp->clear();
        popUp->addItems(items);
    }
    popUp->setCurrentIndex(0);
}

// Shows `text` in `field`, leaving a field that shows it already untouched: setting even the
// same text is an edit to a screen reader (its caret moves), which it took for where the focus
// went when that field was reached a moment later.
void showText(QLineEdit *field, const QString &text);

// Selects the item whose title equals `title` exactly; when none does, the selection stays.
void selectItemTitled(QComboBox *popUp, const QString &title);
