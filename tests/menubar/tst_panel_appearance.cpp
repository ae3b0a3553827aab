// SPDX-License-Identifier: Apache-2.0
// The panel in the desktop's colour scheme and font: a light scheme keeps the panel's own white
// body, a dark one gets a dark body with every text readable on it, and a large font makes the
// panel grow until its content shows whole.
#include "BackgroundView.h"
#include "GeneralPanelFixture.h"
#include "Panel.h"
#include "PanelColours.h"
#include "PanelContent.h"
#include "SegmentedControl.h"
#include "SerialPortSection.h"
#include "ServerSuite.h"
#include "myTask.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QtTest>

using namespace GeneralPanel;

class PanelAppearanceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void bodyAndTextsFollowTheScheme_data();
    void bodyAndTextsFollowTheScheme();
    void panelGrowsToItsContent_data();
    void panelGrowsToItsContent();
    void placedPanelGrowsWhenItsContentDoes();
    void switchSelectionStandsOut_data();
    void switchSelectionStandsOut();
    void serialTabShowsWholeTextsAtLargeFonts_data();
    void serialTabShowsWholeTextsAtLargeFonts();
};

namespace {
// A dark scheme as the desktop's settings give one: the window colour, its text, and controls
// a little lighter than the window.
QPalette scheme(const QColor &window, const QColor &text) {
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Button, window.lighter(130));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Base, window.lighter(120));
    palette.setColor(QPalette::Text, text);
    return palette;
}

// The body laid over the darkest and the lightest desktop: the text's worse contrast of the two.
double contrastOnBody(const QColor &text, const QColor &fill) {
    using namespace PanelColours;
    return std::min(contrastRatio(text, composited(fill, Qt::black)),
                    contrastRatio(text, composited(fill, Qt::white)));
}

// Texts drawn straight onto the body: labels, and check boxes' texts. Push buttons, fields and
// pop-ups draw their own background.
QList<QWidget *> textsOnTheBody(QWidget *panel) {
    QList<QWidget *> texts;
    for (QWidget *widget : panel->findChildren<QWidget *>()) {
        const auto *button = qobject_cast<QAbstractButton *>(widget);
        const bool onBody =
            qobject_cast<QLabel *>(widget) ||
            (button && !qobject_cast<QPushButton *>(widget) && !button->text().isEmpty());
        if (onBody)
            texts.append(widget);
    }
    return texts;
}

bool closeTo(const QColor &actual, const QColor &expected) {
    return std::abs(actual.red() - expected.red()) <= 2 &&
           std::abs(actual.green() - expected.green()) <= 2 &&
           std::abs(actual.blue() - expected.blue()) <= 2;
}

// Where the field shows its cursor, after the last painting scrolled the text to keep it in
// view: near the left edge only when the text's start is in view.
int cursorLeft(QLineEdit *field) {
    return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
}

void failProcessChecks() {
    myTask::decide(QByteArray());
    myTask::decide(QByteArray());
}
} // namespace

void PanelAppearanceTest::cleanup() {
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(QFont());
    myTask::resetForTests();
}

void PanelAppearanceTest::bodyAndTextsFollowTheScheme_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QColor>("bodyColour");
    QTest::addColumn<QColor>("outlineColour");

    QTest::newRow("light") << QApplication::style()->standardPalette() << QColor(Qt::white)
                           << QColor(Qt::white);
    const QPalette darkGrey = scheme(QColor(53, 53, 53), QColor(220, 220, 220));
    QTest::newRow("dark grey") << darkGrey << QColor(53, 53, 53) << PanelColours::outline(darkGrey);
    const QPalette nearBlack = scheme(QColor(20, 22, 24), QColor(150, 150, 150));
    QTest::newRow("near black, dim text")
        << nearBlack << QColor(20, 22, 24) << PanelColours::outline(nearBlack);
}

void PanelAppearanceTest::bodyAndTextsFollowTheScheme() {
    QFETCH(QPalette, palette);
    QFETCH(QColor, bodyColour);
    QFETCH(QColor, outlineColour);
    QApplication::setPalette(palette);
    const bool dark = PanelColours::isDark(palette);
    QCOMPARE(dark, bodyColour != QColor(Qt::white));

    Fixture f;
    QVERIFY(f.isValid());
    f.open();
    BackgroundView *body = f.panel.backgroundView();

    // What the view paints: the body at 0.9 of the scheme's colour, the outline opaque.
    QImage painted(body->size(), QImage::Format_ARGB32);
    painted.fill(Qt::transparent);
    body->render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
    const QColor fill = painted.pixelColor(4, body->height() / 2);
    QCOMPARE(fill.alpha(), qRound(255 * 0.9));
    QVERIFY2(closeTo(fill, bodyColour), qPrintable(fill.name()));
    // The outline's outer half covers the edge pixel almost fully.
    const QColor edge = painted.pixelColor(0, body->height() / 2);
    QVERIFY2(edge.alpha() > 200 && closeTo(edge, outlineColour), qPrintable(edge.name()));

    // Every text on the body reads, with the server well and with an error shown.
    const QColor bodyFill = PanelColours::bodyFill(palette);
    for (bool error : {false, true}) {
        if (error) {
            failProcessChecks();
            f.reopen();
        }
        for (QWidget *text : textsOnTheBody(f.panel.window())) {
            const bool statusLine = text == f.content->idField || text == f.content->textField;
            // The light scheme's status colours are the panel's own grey and red.
            if (statusLine && !dark)
                continue;
            // Labels and check boxes' texts alike are drawn in the window text colour.
            const QColor colour = text->palette().color(QPalette::WindowText);
            const double contrast = contrastOnBody(colour, bodyFill);
            QVERIFY2(contrast >= PanelColours::kReadableContrast,
                     qPrintable(QStringLiteral("%1 %2 reads at %3:1")
                                    .arg(text->objectName(), colour.name())
                                    .arg(contrast)));
        }
    }
    // The status keeps its meaning: the error is red, whatever the scheme.
    const QColor errorColour = f.content->textField->palette().color(QPalette::WindowText);
    QVERIFY(errorColour.red() > 200 && errorColour.red() > errorColour.green() + 60);
}

void PanelAppearanceTest::panelGrowsToItsContent_data() {
    QTest::addColumn<double>("fontScale");
    QTest::newRow("default font") << 1.0;
    QTest::newRow("large font") << 1.6;
}

void PanelAppearanceTest::panelGrowsToItsContent() {
    QFETCH(double, fontScale);
    QFont font;
    font.setPointSizeF(font.pointSizeF() * fontScale);
    QApplication::setFont(font);

    Fixture f;
    QVERIFY(f.isValid());
    f.open();
    Panel *panel = f.panel.window();
    const QSize needed = f.panel.backgroundView()->neededSize();
    if (fontScale == 1.0)
        QCOMPARE(needed, QSize(255, 375));
    else
        QVERIFY2(needed.height() > 375, qPrintable(QString::number(needed.height())));
    QTRY_COMPARE(panel->size(), needed);

    // On every tab nothing scrolls and every control lies whole inside the body.
    QWidget *area = f.panel.contentArea();
    QTabWidget *tabs = f.content->tabs;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QScrollArea *scroll : tabs->widget(tab)->findChildren<QScrollArea *>())
            QVERIFY2(!scroll->verticalScrollBar()->isVisible(), qPrintable(tabs->tabText(tab)));
        if (auto *scroll = qobject_cast<QScrollArea *>(tabs->widget(tab)))
            QVERIFY2(!scroll->verticalScrollBar()->isVisible(), qPrintable(tabs->tabText(tab)));
        for (QWidget *control : tabs->widget(tab)->findChildren<QWidget *>()) {
            if (!control->isVisible() || control->objectName().isEmpty())
                continue;
            const QRect inArea(control->mapTo(area, QPoint()), control->size());
            QVERIFY2(area->rect().contains(inArea), qPrintable(control->objectName()));
        }
    }
}

// The panel is placed for the content it had; the refresh that follows can need more room (here
// a long status line and the folder chooser's button where no server is found). It is placed
// again for that instead of scrolling.
void PanelAppearanceTest::placedPanelGrowsWhenItsContentDoes() {
    Fixture f;
    QVERIFY(f.isValid());
    QVERIFY(f.panel.positionsWindow());
    f.open();
    const QSize first = f.panel.window()->size();
    f.close();
    ServerSuite::current().setInstallRoot(
        f.rootPath() + QStringLiteral("/where the operator unpacked it/a folder with a long name"
                                      "/and another one below it/Nerolan.app"));
    f.open();
    Panel *panel = f.panel.window();
    QVERIFY(!f.content->buttonServerFolder->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize needed = f.panel.backgroundView()->neededSize();
    QVERIFY2(needed.height() > first.height(), qPrintable(QString::number(needed.height())));
    QTRY_COMPARE(panel->size(), needed);
    QVERIFY(panel->screen()->availableGeometry().contains(panel->geometry()));
    auto *general = qobject_cast<QScrollArea *>(f.content->tabs->widget(0));
    QVERIFY(general);
    QTRY_VERIFY(!general->verticalScrollBar()->isVisible());
}

void PanelAppearanceTest::switchSelectionStandsOut_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    // qt6ct's "darker" scheme, where the style's own checked segment stood out at 1.35:1.
    QPalette darker = scheme(QColor(0x22, 0x20, 0x20), Qt::white);
    darker.setColor(QPalette::Button, QColor(0x42, 0x42, 0x45));
    darker.setColor(QPalette::Mid, QColor(0x4a, 0x49, 0x47));
    darker.setColor(QPalette::Highlight, QColor(0x12, 0x60, 0x8a));
    darker.setColor(QPalette::HighlightedText, QColor(0xf9, 0xf9, 0xf9));
    QTest::newRow("qt6ct darker") << darker;
    QTest::newRow("near black, dim text") << scheme(QColor(20, 22, 24), QColor(150, 150, 150));
}

void PanelAppearanceTest::switchSelectionStandsOut() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    Fixture f;
    QVERIFY(f.isValid());
    f.open();
    SegmentedControl *control = f.content->dlgAlarm;
    for (int selected : {0, 1}) {
        control->setSelectedSegment(selected);
        QList<QAbstractButton *> segments = control->findChildren<QAbstractButton *>();
        QCOMPARE(segments.size(), 2);
        std::sort(segments.begin(), segments.end(),
                  [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
        QAbstractButton *on = segments.at(selected);
        QAbstractButton *off = segments.at(1 - selected);

        // The fills as painted with the palette the panel gives the switch, sampled beside the
        // text, inside the frame.
        const QImage painted = control->grab().toImage();
        const auto fillOf = [&painted](QWidget *segment) {
            return painted.pixelColor(segment->x() + 5, segment->height() / 2);
        };
        const double fills = PanelColours::contrastRatio(fillOf(on), fillOf(off));
        qInfo("%s, segment %d selected: fills %.2f:1 (%s against %s)", QTest::currentDataTag(),
              selected, fills, qPrintable(fillOf(on).name()), qPrintable(fillOf(off).name()));
        QVERIFY2(fills >= PanelColours::kDistinctPartContrast, qPrintable(QString::number(fills)));

        // Its text reads on it, and the choice shows without colour too.
        const PanelColours::SwitchColours colours = PanelColours::switchColours(on->palette());
        QVERIFY(PanelColours::contrastRatio(colours.selectedText, fillOf(on)) >=
                PanelColours::kReadableContrast);
        QVERIFY(PanelColours::contrastRatio(colours.unselectedText, fillOf(off)) >=
                PanelColours::kReadableContrast);
        QVERIFY(on->font().bold());
        QVERIFY(!off->font().bold());
        QVERIFY(on->width() >= on->sizeHint().width());
    }
}

void PanelAppearanceTest::serialTabShowsWholeTextsAtLargeFonts_data() {
    QTest::addColumn<double>("pointSize");
    QTest::newRow("10 pt") << 10.0;
    QTest::newRow("15 pt") << 15.0;
    QTest::newRow("20 pt") << 20.0;
}

void PanelAppearanceTest::serialTabShowsWholeTextsAtLargeFonts() {
    QFETCH(double, pointSize);
    QFont font;
    font.setPointSizeF(pointSize);
    QApplication::setFont(font);
    Fixture f;
    QVERIFY(f.isValid());
    // One value that fits, one a little too long for its field, one far too long.
    QFile map(ServerSuite::current().serialPortMapFile());
    QVERIFY(map.open(QIODevice::WriteOnly));
    map.write(
        "0,/dev/ttyRS485p1,Modbus RTU boiler room\n"
        "1,/dev/ttyS0,Meter\n"
        "3,/dev/ttyRS485p2,Heat pump cascade controller on the second floor of the west wing\n");
    map.close();
    f.open();
    QTRY_COMPARE(f.panel.window()->size(), f.panel.backgroundView()->neededSize());
    f.content->tabs->setCurrentWidget(f.content->serialSection);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    SerialPortSection *section = f.content->serialSection;
    for (QLabel *label : section->findChildren<QLabel *>()) {
        const QSize text = label->fontMetrics().size(0, label->text());
        QVERIFY2(label->contentsRect().width() >= text.width() &&
                     label->contentsRect().height() >= text.height(),
                 qPrintable(label->text()));
    }
    for (QLineEdit *field : section->findChildren<QLineEdit *>()) {
        QVERIFY2(field->height() >= field->sizeHint().height(), qPrintable(field->objectName()));
        // A value that fits shows whole anyway. One that does not scrolls inside the field;
        // painting scrolls it to keep the cursor in view, which must leave its start there.
        const bool fits = field->fontMetrics().horizontalAdvance(field->text()) <
                          field->contentsRect().width() - 8;
        QVERIFY(!fits || field != section->serialTextS3);
        if (fits)
            continue;
        field->grab();
        QVERIFY2(field->cursorPosition() == 0 &&
                     cursorLeft(field) <= field->contentsRect().left() + 4,
                 qPrintable(field->objectName()));
    }

    // The start stays in view once the operator has typed into a field and left it.
    QLineEdit *edited = section->serialTextS5;
    QVERIFY(QTest::qWaitForWindowActive(f.panel.window()));
    edited->setFocus();
    QTest::keyClicks(edited, QStringLiteral("A text far too long for this field to show whole"));
    section->serialTextS4->setFocus();
    edited->grab();
    QVERIFY(cursorLeft(edited) <= edited->contentsRect().left() + 4);
}

QTEST_MAIN(PanelAppearanceTest)
#include "tst_panel_appearance.moc"
