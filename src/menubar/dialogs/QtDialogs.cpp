/*
 * Asks the operator through modal Qt windows, each holding its caller until it is closed. A
 * cancelled question comes back as an empty optional, so callers can tell it from an empty answer.
 * Both choosers share one path, the plain one passing no start folder.
 */
#include "QtDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kTitle = QStringLiteral("Nerolan");
}

void QtDialogs::message(const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, kTitle, text, QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

std::optional<QString> QtDialogs::input(const QString &prompt, const QString &defaultValue,
                                        bool masked) {
    QDialog dialog;
    dialog.setWindowTitle(kTitle);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(prompt, &dialog));

    auto *field = new QLineEdit(defaultValue, &dialog);
    field->setFixedSize(200, 24);
    if (masked)
        field->setEchoMode(QLineEdit::Password);
    field->setObjectName(QStringLiteral("input"));
    // A screen reader reads the question with the field.
    field->setAccessibleName(prompt);
    layout->addWidget(field);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // The button box only emits signals; these connections are what let its buttons end exec().
    // Closing the window or pressing Escape also rejects, so it counts as Cancel.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // OK on an empty field answers the empty text, not "nothing".
    const QString text = field->text();
    // A null QString is swapped for an empty, non-null one, so a caller testing isNull() still
    // sees an answer.
    return text.isNull() ? QString(QLatin1String("")) : text;
}

std::optional<QString> QtDialogs::chooseDirectory() {
    return chooseDirectoryFrom(QString());
}

std::optional<QString> QtDialogs::chooseDirectoryFrom(const QString &startFolder) {
    // Without a start folder Qt's chooser opens in the working folder.
    const QString chosen = QFileDialog::getExistingDirectory(
        nullptr, kTitle, startFolder, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // Qt returns a null string on cancel, which isEmpty() catches.
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

void QtDialogs::beep() {
    QApplication::beep();
}
