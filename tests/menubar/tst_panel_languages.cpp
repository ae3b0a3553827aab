// SPDX-License-Identifier: Apache-2.0
// The panel in every language the tray speaks, and in a pseudo-translation 40 % longer than
// English: on every tab each text shows whole (no clipped caption, no elided tab title, no
// scroll bar), the panel grows to its content and stays on the screen.
#include "BackgroundView.h"
#include "GeneralPanelFixture.h"
#include "Panel.h"
#include "PanelContent.h"
#include "UiLanguage.h"
#include "myTask.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace GeneralPanel;

namespace {

// Every text 40 % longer than its source, placeholders and line breaks kept: accented letters
// in place of plain ones (so a missing glyph would show too) and a tail that makes up the
// length. Generated here rather than kept as a catalog, so it always covers every text.
class PseudoTranslator : public QTranslator {
public:
    QString translate(const char *, const char *source, const char *, int) const override {
        const QString text = QString::fromUtf8(source);
        if (text.isEmpty())
            return text;
        static const QString plain = QStringLiteral("aeiouAEIOUcsnz");
        static const QString accented = QStringLiteral("áéíóúÁÉÍÓÚčšňž");
        QString out;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // %1 and its kin stay as they are.
            if (text[i] == u'%' && i + 1 < text.size() && text[i + 1].isDigit()) {
                out += text[i];
                continue;
            }
            const qsizetype at = plain.indexOf(text[i]);
            out += at < 0 || (i > 0 && text[i - 1] == u'%') ? text[i] : accented[at];
        }
        const qsizetype extra = qsizetype(std::ceil(text.size() * 0.4));
        return out + QString(extra, u'ŵ');
    }
    bool isEmpty() const override { return false; }
};

// A text is clipped when its widget got less room than the text needs.
QString clippedText(QWidget *widget) {
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->text().isEmpty())
            return {};
        const QSize hint = label->sizeHint();
        const bool fits = label->wordWrap()
                              ? label->height() >= label->heightForWidth(label->width())
                              : label->width() >= hint.width() && label->height() >= hint.height();
        return fits ? QString() : label->text();
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        if (button->text().isEmpty())
            return {};
        const QSize hint = button->sizeHint();
        return button->width() >= hint.width() && button->height() >= hint.height()
                   ? QString()
                   : button->text();
    }
    if (widget->inherits("SegmentedControl") || widget->inherits("QComboBox")) {
        const QSize hint = widget->minimumSizeHint();
        return widget->width() >= hint.width() ? QString() : widget->objectName();
    }
    return {};
}

} // namespace

class PanelLanguagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void everyTextShowsWhole_data();
    void everyTextShowsWhole();
};

void PanelLanguagesTest::cleanup() {
    myTask::resetForTests();
}

void PanelLanguagesTest::everyTextShowsWhole_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("withError");
    for (const QString &code : UiLanguage::codes()) {
        QTest::addRow("%s", qPrintable(code)) << code << false;
        QTest::addRow("%s, error shown", qPrintable(code)) << code << true;
    }
    QTest::newRow("pseudo +40 %") << QStringLiteral("pseudo") << false;
    QTest::newRow("pseudo +40 %, error shown") << QStringLiteral("pseudo") << true;
}

void PanelLanguagesTest::everyTextShowsWhole() {
    QFETCH(QString, language);
    QFETCH(bool, withError);

    // The catalog is in place before the panel is built, as at the program's start.
    std::unique_ptr<QTranslator> pseudo;
    std::unique_ptr<QTranslator> own;
    if (language == QLatin1String("pseudo")) {
        pseudo = std::make_unique<PseudoTranslator>();
        QCoreApplication::installTranslator(pseudo.get());
    } else if (language != QLatin1String("en")) {
        own = std::make_unique<QTranslator>();
        QVERIFY(own->load(QStringLiteral("nerolan-menubar_") + language, QStringLiteral(":/i18n")));
        QCoreApplication::installTranslator(own.get());
    }
    const auto uninstall = qScopeGuard([&] {
        if (pseudo)
            QCoreApplication::removeTranslator(pseudo.get());
        if (own)
            QCoreApplication::removeTranslator(own.get());
    });

    if (withError) {
        // The longest status there is: all six processes missing.
        myTask::decide(QByteArray());
        myTask::decide(QByteArray());
    }
    Fixture f;
    QVERIFY(f.isValid());
    f.open();
    Panel *panel = f.panel.window();
    QTabWidget *tabs = f.content->tabs;
    if (language != QLatin1String("en"))
        QVERIFY2(tabs->tabText(0) != QLatin1String("General"), "the catalog did not apply");

    const QSize needed = f.panel.backgroundView()->neededSize();
    QTRY_COMPARE(panel->size(), needed);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(panel->frameGeometry()),
             qPrintable(QStringLiteral("panel %1x%2 at %3,%4 on a screen of %5x%6")
                            .arg(panel->width())
                            .arg(panel->height())
                            .arg(panel->x())
                            .arg(panel->y())
                            .arg(screen.width())
                            .arg(screen.height())));

    QWidget *area = f.panel.contentArea();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QString where = QStringLiteral("%1 tab %2: ").arg(language, tabs->tabText(tab));

        // The tab's title is not elided.
        const QTabBar *bar = tabs->tabBar();
        QVERIFY2(bar->tabRect(tab).width() >= bar->fontMetrics().horizontalAdvance(bar->tabText(tab)),
                 qPrintable(where + QStringLiteral("title elided")));
        QVERIFY2(bar->rect().contains(bar->tabRect(tab)), qPrintable(where + "title cut off"));

        QList<QScrollArea *> scrolls = tabs->widget(tab)->findChildren<QScrollArea *>();
        if (auto *scroll = qobject_cast<QScrollArea *>(tabs->widget(tab)))
            scrolls << scroll;
        for (QScrollArea *scroll : scrolls) {
            QVERIFY2(!scroll->verticalScrollBar()->isVisible(), qPrintable(where + "scrolls"));
            QVERIFY2(!scroll->horizontalScrollBar()->isVisible(), qPrintable(where + "scrolls"));
        }
        for (QWidget *control : tabs->widget(tab)->findChildren<QWidget *>()) {
            if (!control->isVisible())
                continue;
            const QString clipped = clippedText(control);
            QVERIFY2(clipped.isEmpty(), qPrintable(where + QStringLiteral("clipped: ") + clipped));
            if (control->objectName().isEmpty() && !qobject_cast<QLabel *>(control))
                continue;
            const QRect inArea(control->mapTo(area, QPoint()), control->size());
            QVERIFY2(area->rect().contains(inArea),
                     qPrintable(where + QStringLiteral("outside the body: ") +
                                control->objectName()));
        }
        qInfo("%s %s: panel %dx%d", qPrintable(language), qPrintable(tabs->tabText(tab)),
              panel->width(), panel->height());
    }
}

QTEST_MAIN(PanelLanguagesTest)
#include "tst_panel_languages.moc"
