// The panel in the desktop's colour scheme and font: a light scheme keeps the panel's own white
// body, a dark one gets a dark body with every text readable on it, and a large font makes the
// panel grow until its content shows whole.
#include "BackgroundView.h"
#include "GeneralPanelFixture.h"
#include "Panel.h"
#include "PanelColours.h"
#include "PanelContent.h"
#include "myTask.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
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

QTEST_MAIN(PanelAppearanceTest)
#include "tst_panel_appearance.moc"
