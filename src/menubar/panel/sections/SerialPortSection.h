#pragma once

#include <QWidget>

#include <array>

class Dialogs;
class PanelWriteQueue;
class QLineEdit;
class QPushButton;

// The panel's serial port section: the operator's text for each of the server's six serial
// ports and the button that saves them to the serial port map file. A successful save shows
// nothing; a text the file cannot hold or a failed write is told to the operator, and the
// fields keep what was typed.
class SerialPortSection : public QWidget {
    Q_OBJECT
public:
    // `dialogs` must outlive the section. `writes` is the panel's queue, shared by every tab so
    // that the operator's writes keep their order; without one the section keeps its own.
    explicit SerialPortSection(Dialogs &dialogs, QWidget *parent = nullptr,
                               PanelWriteQueue *writes = nullptr);

    // Empties the six fields, then fills those the file names. Called on every opening of the
    // panel; writes nothing.
    void loadSerials();
    // Action of saveSerialsButton: writes the file from the six fields. With every field empty
    // the file is left as it is.
    void saveSerials();

    // Slot 0 to 5 in the order of the server's ports (see SerialPortMap).
    QLineEdit *serialTextS0 = nullptr;
    QLineEdit *serialTextS1 = nullptr;
    QLineEdit *serialTextS2 = nullptr;
    QLineEdit *serialTextS3 = nullptr;
    QLineEdit *serialTextS4 = nullptr;
    QLineEdit *serialTextS5 = nullptr;
    QPushButton *saveSerialsButton = nullptr;

private:
    std::array<QLineEdit *, 6> slotFields() const;

    Dialogs &m_dialogs;
    PanelWriteQueue *m_writes;
};
