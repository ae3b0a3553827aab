#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstddef>

class QFormLayout;
class QHBoxLayout;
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

// Empties a pop-up and adds the items in order, so that it holds each exactly once however often
// the panel opens; the first item ends up selected.
template <std::size_t N>
void refillItems(QComboBox *popUp, const std::array<QStringView, N> &items) {
    popUp->clear();
    for (const QStringView item : items)
        popUp->addItem(item.toString());
}

inline void refillItems(QComboBox *popUp, const QStringList &items) {
    popUp->clear();
    popUp->addItems(items);
}

// Selects the item whose title equals `title` exactly; when none does, the selection stays.
void selectItemTitled(QComboBox *popUp, const QString &title);
