// SPDX-License-Identifier: Apache-2.0
// The panel's painted shape: the body outline and what ends up on the pixels.
#include "BackgroundView.h"

#include <QPainterPath>
#include <QtTest>

class BackgroundViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bodyOutlineRunsClockwiseFromTheTip_data();
    void bodyOutlineRunsClockwiseFromTheTip();
    void paintsBodyArrowAndOutline_data();
    void paintsBodyArrowAndOutline();
    void turnsTheShapeForASideArrow_data();
    void turnsTheShapeForASideArrow();
};

namespace {
struct Element {
    QPainterPath::ElementType type;
    QPointF point;
};

QList<Element> elementsOf(const QPainterPath &path) {
    QList<Element> elements;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        elements.append({e.type, QPointF(e.x, e.y)});
    }
    return elements;
}

// Twice the signed area; negative for a clockwise outline when y grows upwards.
double signedArea(const QPolygonF &polygon) {
    double sum = 0;
    for (int i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon.at(i);
        const QPointF b = polygon.at((i + 1) % polygon.size());
        sum += a.x() * b.y() - b.x() * a.y();
    }
    return sum;
}

// Outline pixels are fully covered; the tip pixel only mostly, by the outline's sharp (mitred)
// join above the tip.
enum class Expect { Transparent, Fill, Outline, TipOutline };

// Pixels of the shape in bottom-up coordinates, arrow on top, for a 255 x 375 shape with the
// arrow at 127.
const struct {
    const char *name;
    QPoint pixel;
    Expect expect;
} kShapeCases[] = {
    // The arrow: its tip reaches the top margin, its base opens into the body.
    {"tip", {127, 374}, Expect::TipOutline},
    {"inside the arrow", {127, 370}, Expect::Fill},
    {"arrow base has no line across", {127, 366}, Expect::Fill},
    {"beside the arrow", {119, 368}, Expect::Transparent},
    {"beside the tip", {131, 374}, Expect::Transparent},
    // The body's edges: a 1-wide opaque outline outside 0.9 white.
    {"top outline", {60, 366}, Expect::Outline},
    {"below the top outline", {60, 365}, Expect::Fill},
    {"above the body", {60, 368}, Expect::Transparent},
    {"left outline", {0, 187}, Expect::Outline},
    {"inside the left outline", {1, 187}, Expect::Fill},
    {"right outline", {254, 187}, Expect::Outline},
    {"inside the right outline", {253, 187}, Expect::Fill},
    {"bottom outline", {127, 0}, Expect::Outline},
    {"inside the bottom outline", {127, 1}, Expect::Fill},
    {"centre", {127, 187}, Expect::Fill},
    // Rounded corners leave the bounds' corners empty.
    {"bottom-left corner", {0, 0}, Expect::Transparent},
    {"top-right body corner", {254, 366}, Expect::Transparent},
};

void expectPixel(const QColor &colour, Expect expect) {
    switch (expect) {
    case Expect::Transparent:
        QCOMPARE(colour.alpha(), 0);
        break;
    case Expect::Fill:
        // White at alpha 0.9 (229.5 of 255).
        QVERIFY2(qAbs(colour.alpha() - 230) <= 1, qPrintable(QString::number(colour.alpha())));
        QCOMPARE(colour.rgb(), QColor(Qt::white).rgb());
        break;
    case Expect::Outline:
        QCOMPARE(colour, QColor(Qt::white));
        break;
    case Expect::TipOutline:
        QVERIFY2(colour.alpha() > 160, qPrintable(QString::number(colour.alpha())));
        QCOMPARE(colour.rgb(), QColor(Qt::white).rgb());
        break;
    }
}

QImage rendered(BackgroundView &view) {
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    view.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image.convertToFormat(QImage::Format_ARGB32);
}
} // namespace

void BackgroundViewTest::bodyOutlineRunsClockwiseFromTheTip_data() {
    QTest::addColumn<qint64>("arrowX");
    QTest::newRow("centred arrow") << qint64(127);
    // Its initial value: half the arrow lies outside the body.
    QTest::newRow("arrow at 0") << qint64(0);
}

void BackgroundViewTest::bodyOutlineRunsClockwiseFromTheTip() {
    QFETCH(qint64, arrowX);
    const double a = double(arrowX);
    using T = QPainterPath::ElementType;
    const T move = QPainterPath::MoveToElement;
    const T line = QPainterPath::LineToElement;
    const T curve = QPainterPath::CurveToElement;
    const T data = QPainterPath::CurveToDataElement;
    // Bounds 255 x 375: content rectangle (1, 1, 253, 373), body top at 366. Each corner
    // curve has both control points on the content rectangle's corner.
    const QList<Element> expected = {
        {move, {a, 374}},   {line, {a + 6, 366}}, {line, {248, 366}},   {curve, {254, 366}},
        {data, {254, 366}}, {data, {254, 360}},   {line, {254, 7}},     {curve, {254, 1}},
        {data, {254, 1}},   {data, {248, 1}},     {line, {7, 1}},       {curve, {1, 1}},
        {data, {1, 1}},     {data, {1, 7}},       {line, {1, 360}},     {curve, {1, 366}},
        {data, {1, 366}},   {data, {7, 366}},     {line, {a - 6, 366}}, {line, {a, 374}},
    };

    const QPainterPath body = BackgroundView::bodyPath(QSizeF(255, 375), arrowX);
    const QList<Element> actual = elementsOf(body);
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(actual.at(i).type, expected.at(i).type);
        QCOMPARE(actual.at(i).point, expected.at(i).point);
    }
    // The outline clip relies on the body running against the bounds.
    QVERIFY(signedArea(body.toFillPolygon()) < 0);
}

void BackgroundViewTest::paintsBodyArrowAndOutline_data() {
    QTest::addColumn<bool>("arrowOnTop");
    QTest::addColumn<QPoint>("pixel"); // bottom-up, as the shape is described, arrow on top
    QTest::addColumn<int>("expect");

    for (bool onTop : {true, false}) {
        for (const auto &c : kShapeCases) {
            QTest::addRow("%s, arrow %s", c.name, onTop ? "on top" : "below")
                << onTop << c.pixel << int(c.expect);
        }
    }
}

void BackgroundViewTest::paintsBodyArrowAndOutline() {
    QFETCH(bool, arrowOnTop);
    QFETCH(QPoint, pixel);
    QFETCH(int, expect);

    BackgroundView view;
    view.resize(255, 375);
    view.setArrowX(127);
    view.setArrowEdge(arrowOnTop ? ArrowEdge::Top : ArrowEdge::Bottom);
    const QImage image = rendered(view);

    // With the arrow below, the whole shape is mirrored top to bottom.
    const int row = arrowOnTop ? 374 - pixel.y() : pixel.y();
    expectPixel(image.pixelColor(pixel.x(), row), Expect(expect));
}

void BackgroundViewTest::turnsTheShapeForASideArrow_data() {
    QTest::addColumn<bool>("arrowOnLeft");
    QTest::addColumn<QPoint>("pixel"); // as in the table above: the shape before it is turned
    QTest::addColumn<int>("expect");
    for (bool onLeft : {true, false}) {
        for (const auto &c : kShapeCases) {
            QTest::addRow("%s, arrow on the %s", c.name, onLeft ? "left" : "right")
                << onLeft << c.pixel << int(c.expect);
        }
    }
}

void BackgroundViewTest::turnsTheShapeForASideArrow() {
    QFETCH(bool, arrowOnLeft);
    QFETCH(QPoint, pixel);
    QFETCH(int, expect);

    // The same shape on its side: 375 wide, 255 high, the arrow 127 from the top.
    BackgroundView view;
    view.resize(375, 255);
    view.setArrowX(127);
    view.setArrowEdge(arrowOnLeft ? ArrowEdge::Left : ArrowEdge::Right);
    const QImage image = rendered(view);

    // The shape's top edge lies along the view's left or right side, its x running down.
    const int column = arrowOnLeft ? 374 - pixel.y() : pixel.y();
    expectPixel(image.pixelColor(column, pixel.x()), Expect(expect));

    // At the panel's size with a side arrow the controls keep their full area, inside the body
    // and clear of the arrow.
    BackgroundView panelSized;
    panelSized.resize(263, 367);
    panelSized.setArrowEdge(arrowOnLeft ? ArrowEdge::Left : ArrowEdge::Right);
    const QRect body = arrowOnLeft ? QRect(9, 1, 253, 365) : QRect(1, 1, 253, 365);
    QVERIFY(body.contains(panelSized.contentArea()->geometry()));
    QCOMPARE(panelSized.contentArea()->size(), QSize(241, 353));
}

QTEST_MAIN(BackgroundViewTest)
#include "tst_background_view.moc"
