/*
 * Bridges the Qt-free scene geometry to Qt: it converts points and lines, prepares QGraphicsView
 * instances and places them in a parent given as a handle, and adds line and label items to a
 * scene with pen widths, font sizes and margins scaled by the UI factor. A view's scene rect is
 * read from its contents rect, so it is set again each time the view is placed or moved.
 */
#include "ui/scenes/KWSceneViewSupport.h"

#include "base/KWQtText.h"
#include "ui/qt/KWControlKit.h"
#include "ui/scenes/KWQTGraphicsLineItem.h"
#include "ui/scenes/KWQTSceneLabel.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QTextDocument>
#include <QVariant>

QPointF KWToQPointF(const KWScenePoint& point)
{
    return QPointF(point.x, point.y);
}

QLineF KWToQLineF(const KWSceneLine& line)
{
    return QLineF(KWToQPointF(line.from), KWToQPointF(line.to));
}

namespace {

// The scene is drawn in the view's own coordinates: its frame covers the
// scene's outermost pixels instead of pushing the whole scene one frame width
// to the right and down, where the frame's far side would cut what lies on
// the scene's bottom and right edges (the top view's camera picture).
void ShowSceneInPlace(QGraphicsView* view)
{
    // contentsRect follows the view's current geometry, so this must run after every placement or
    // resize, as KWCreateSceneView and KWMoveSceneView do.
    view->setSceneRect(view->contentsRect());
}

template <class Item> void ScaleItemPen(Item* item, double times)
{
    // A null item is skipped. The width becomes the scale factor itself, so a scale of 1.5 draws
    // 1.5-pixel lines.
    if (item != nullptr) {
        QPen pen = item->pen();
        pen.setWidthF(times);
        item->setPen(pen);
    }
}

} // namespace

void KWSetupSceneView(QGraphicsView* view, QGraphicsScene* scene)
{
    view->setScene(scene);
    view->setRenderHint(QPainter::Antialiasing, true);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int KWCreateSceneView(QGraphicsView* view, DWORD style, const RECT& rect, void* parent)
{
    // Placing comes first so that the scene rect read next matches the placed size; the result is
    // always 1.
    KWPlaceInParent(view, parent, rect);
    ShowSceneInPlace(view);
    view->setBackgroundBrush(QBrush(QColor(255, 255, 255)));
    KWShowByStyle(view, style);
    return 1;
}

void KWMoveSceneView(QGraphicsView* view, const QRect& geometry)
{
    view->setGeometry(geometry);
    ShowSceneInPlace(view);
}

void KWSetupDrawingView(QGraphicsView* view, QGraphicsScene* scene)
{
    view->setRenderHint(QPainter::Antialiasing, false);
    view->setDragMode(QGraphicsView::NoDrag);
    view->setOptimizationFlags(QGraphicsView::DontSavePainterState);
    view->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    view->setTransformationAnchor(QGraphicsView::NoAnchor);
    view->setScene(scene);
}

int KWCreateSceneWidget(QWidget* widget, LPCWSTR name, DWORD style, const RECT& rect, void* parent)
{
    widget->setParent(KWWidgetFromHandle(parent));
    widget->setWindowTitle(KWToQString(name));
    KWMoveInclusive(widget, &rect);
    KWShowByStyle(widget, style);
    return 1;
}

void KWSetLabelScale(QGraphicsTextItem* label, double times)
{
    const int pixels = KWScaledLabelPixelSize(times);
    // Nothing changes for a null label or for a scale whose pixel size falls below 1, such as
    // zero.
    if (label == nullptr || pixels < 1) {
        return;
    }
    QFont font = label->font();
    // Font and margin are written only when they differ, so an unchanged scale does not relayout
    // the document. At times 2 the margin is 8.
    if (font.pixelSize() != pixels) {
        font.setPixelSize(pixels);
        label->setFont(font);
    }
    const double margin = 4.0 * times;
    if (label->document()->documentMargin() != margin) {
        label->document()->setDocumentMargin(margin);
    }
}

void KWSetLabelText(QGraphicsTextItem* label, const QString& text)
{
    // The text last set is kept beside the label, which is cheaper than
    // reading it back from the document.
    const QVariant shown = label->data(0);
    // Data slot 0 holds the last text set. On the first call it is invalid, so the text is always
    // set then. The label must not be null.
    if (shown.isValid() && shown.toString() == text) {
        return;
    }
    label->setPlainText(text);
    label->setData(0, text);
}

CKWQTGraphicsLineItem* KWAddSceneLine(QGraphicsScene* scene, const QLineF& line, const QPen& pen)
{
    // The item is created on the heap and handed to the scene by addItem; the returned pointer
    // lets callers update it later.
    auto* item = new CKWQTGraphicsLineItem();
    item->setLine(line);
    item->setPen(pen);
    scene->addItem(item);
    return item;
}

CKWQTSceneLabel* KWAddSceneLabel(QGraphicsScene* scene, const QString& text)
{
    auto* label = new CKWQTSceneLabel(text);
    scene->addItem(label);
    return label;
}

QPen KWScenePen(const QColor& colour, double times)
{
    // The width equals the scale factor, matching what KWScalePen later sets.
    QPen pen(colour);
    pen.setWidthF(times);
    return pen;
}

void KWScalePen(QGraphicsLineItem* item, double times)
{
    ScaleItemPen(item, times);
}

void KWScalePen(QAbstractGraphicsShapeItem* item, double times)
{
    ScaleItemPen(item, times);
}
