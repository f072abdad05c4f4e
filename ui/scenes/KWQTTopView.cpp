/*
 * A QGraphicsView that owns its scene and keeps one item per drawn part: the sector fill, two edge
 * lines, the width line, two labels and three pictures. The angle and the distance are stored, and
 * each update recomputes its geometry from a frame built from the view size, the camera picture's
 * height and the scale. Every update then re-places both labels. The width line reads the stored
 * angle, so the angle must be set before the distance. The camera picture should be loaded before
 * drawing, since its height shapes the frame.
 */
#include "ui/scenes/KWQTTopView.h"

#include "ui/qt/KWControlKit.h"
#include "ui/scenes/KWQTGraphicsLineItem.h"
#include "ui/scenes/KWQTSceneLabel.h"
#include "ui/scenes/KWSceneFootprints.h"
#include "ui/scenes/KWSceneViewSupport.h"
#include "ui/scenes/KWTopViewGeometry.h"

#include <QBrush>
#include <QChar>
#include <QColor>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>

#include <new>

namespace {

const QColor kEdgeColour(43, 71, 72);
const QColor kWidthLineColour(124, 124, 124);
const QColor kSectorColour(222, 233, 239);
// The width label is written into a buffer of this many characters.
constexpr int kLabelLength = 200;

} // namespace

CKWTopView* CreateKWTopView(IKWTopViewEvent* listener)
{
    // Allocation failure returns null instead of throwing, so callers must check the result.
    return new (std::nothrow) CKWQTTopView(listener);
}

CKWQTTopView::CKWQTTopView(IKWTopViewEvent* listener)
    : QGraphicsView()
    , CKWTopView(listener)
    , m_scene(new QGraphicsScene(this))
{
    KWSetupSceneView(this, m_scene);
    // Any change paints the whole view once; an update that changes nothing,
    // as most of the calculator's updates are here, paints nothing.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // The angle picture exists from the start with an empty pixmap, unlike the camera and target
    // pictures, which are created on the first SetImage.
    m_angleIcon = m_scene->addPixmap(QPixmap());
    m_leftEdge = KWAddSceneLine(m_scene, QLineF(), QPen(kEdgeColour));
    m_rightEdge = KWAddSceneLine(m_scene, QLineF(), QPen(kEdgeColour));
    m_widthLine = KWAddSceneLine(m_scene, QLineF(), QPen(kWidthLineColour));
    // Iterating over the members' addresses lets the loop assign each pointer.
    for (QGraphicsTextItem** label : { &m_widthLabel, &m_angleLabel }) {
        *label = KWAddSceneLabel(m_scene, QString());
        (*label)->setDefaultTextColor(Qt::black);
        (*label)->setZValue(KW_SCENE_LABEL_Z);
        KWSetLabelScale(*label, 1.0);
    }
    m_sector = m_scene->addPath(QPainterPath());
    // The fill lies under the edges, the line, the labels and the pictures.
    m_sector->setZValue(-0.2);
}

// The id is ignored.
int CKWQTTopView::Create(DWORD style, const RECT& rect, void* parent, UINT /*id*/)
{
    return KWCreateSceneView(this, style, rect, parent);
}

void CKWQTTopView::MoveWindow(RECT* rect)
{
    if (rect != nullptr) {
        KWMoveSceneView(this, KWInclusiveRect(*rect));
    }
}

void CKWQTTopView::MoveWindow(int x, int y, int width, int height)
{
    // Unlike the RECT form, width and height are used as given, with no inclusive adjustment.
    KWMoveSceneView(this, QRect(x, y, width, height));
}

QGraphicsPixmapItem* CKWQTTopView::LoadIcon(QGraphicsPixmapItem* icon, LPCWSTR name)
{
    QPixmap picture;
    KWLoadSkinPixmap(name, picture);
    if (icon == nullptr) {
        return m_scene->addPixmap(picture);
    }
    icon->setPixmap(picture);
    return icon;
}

int CKWQTTopView::SetImage(LPCWSTR camera, LPCWSTR target, LPCWSTR angleIcon)
{
    m_cameraIcon = LoadIcon(m_cameraIcon, camera);
    // m_angleIcon is never null, so LoadIcon only swaps its pixmap and the returned pointer adds
    // nothing.
    LoadIcon(m_angleIcon, angleIcon);
    m_targetIcon = LoadIcon(m_targetIcon, target);
    return 1;
}

KWTopViewFrame CKWQTTopView::Frame() const
{
    // Before SetImage the camera picture counts as 0 pixels high.
    return KWMakeTopViewFrame(
        width(), height(), m_cameraIcon != nullptr ? m_cameraIcon->pixmap().height() : 0, m_rectTimes);
}

void CKWQTTopView::UpdateVisibleWidth(double distance)
{
    m_distance = distance;
    const KWTopViewFrame frame = Frame();
    const KWTopViewWidthLine line = KWTopViewWidthLineAt(frame, m_angle, distance, m_axisMax);

    // Without a place for the line there is nothing to draw on it: hide it
    // rather than leave it where an earlier distance put it.
    m_widthLine->setVisible(line.placed);
    m_widthLabel->setVisible(line.placed);
    if (m_targetIcon != nullptr) {
        m_targetIcon->setVisible(line.placed);
    }
    if (line.placed) {
        m_widthLine->setLine(line.x1, line.y, line.x2, line.y);
        // For a 400-wide frame, scale 1 and a line at y 200, the label's home is (330, 190).
        m_widthLabelHome = QPointF(frame.width - 70.0 * m_rectTimes, line.y - 10.0 * m_rectTimes);
        KWSetLabelScale(m_widthLabel, m_rectTimes);
        const double seen = KWTopViewVisibleWidth(m_angle, distance);
        KWSetLabelText(
            m_widthLabel, QString::asprintf(m_metric ? "%0.2fm" : "%0.2fft", seen).left(kLabelLength));
        if (m_targetIcon != nullptr) {
            const QPixmap picture = m_targetIcon->pixmap();
            // Integer division: in a 301-wide view with a 40-wide picture, x is 130; the picture
            // is centred vertically on the line.
            m_targetIcon->setPos((width() - picture.width()) / 2, line.y - picture.height() / 2);
        }
    }
    if (m_cameraIcon != nullptr) {
        const QPixmap picture = m_cameraIcon->pixmap();
        // The camera stays at the bottom centre even when the width line is hidden.
        m_cameraIcon->setPos((width() - picture.width()) / 2, height() - picture.height());
    }
    ArrangeLabels();
}

void CKWQTTopView::UpdateVisualAngle(double angle)
{
    m_angle = angle;
    const KWTopViewFrame frame = Frame();
    const KWTopViewSector sector = KWTopViewSectorFor(frame, angle);
    const QPointF apex(frame.ApexX(), frame.apexY);

    m_leftEdge->setLine(QLineF(KWToQPointF(sector.leftEnd), apex));
    m_rightEdge->setLine(QLineF(KWToQPointF(sector.rightEnd), apex));
    if (sector.throughSides) {
        // Edges lying on the fill's own border take its colour. The narrower
        // case leaves them as they are, so they keep this colour once given.
        m_leftEdge->setPen(KWScenePen(kSectorColour, m_rectTimes));
        m_rightEdge->setPen(KWScenePen(kSectorColour, m_rectTimes));
    }

    // The sector's points are joined in order into one closed polygon.
    QPainterPath outline(KWToQPointF(sector.outline.front()));
    for (size_t i = 1; i < sector.outline.size(); ++i) {
        outline.lineTo(KWToQPointF(sector.outline[i]));
    }
    outline.closeSubpath();
    m_sector->setPath(outline);
    m_sector->setPen(KWScenePen(kSectorColour, m_rectTimes));
    m_sector->setBrush(QBrush(kSectorColour));

    // For example, 83.25 becomes "83.25°".
    KWSetLabelText(m_angleLabel, QString::asprintf("%0.2f", angle) + QChar(0x00B0));
    // With the apex at (150, 280) and scale 1, the label's home is (130, 140) and the picture sits
    // at (94, 165).
    m_angleLabelHome = QPointF(frame.ApexX() - 20.0 * m_rectTimes, frame.apexY / 2.0);
    KWSetLabelScale(m_angleLabel, m_rectTimes);
    m_angleIcon->setPos(frame.ApexX() - 56.0 * m_rectTimes, frame.apexY / 2.0 + 25.0 * m_rectTimes);
    ArrangeLabels();
}

void CKWQTTopView::ArrangeLabels()
{
    // The pictures stay whole: the target and the camera are what the user
    // looks for first, and the angle's picture stands beside its label.
    KWLabelRoom room = KWLabelRoomIn(this, m_rectTimes);
    // The pictures claim their room first, and the width label is placed before the angle label,
    // so the angle label moves aside for it.
    for (const QGraphicsItem* picture : { m_targetIcon, m_cameraIcon, m_angleIcon }) {
        KWTake(picture, room);
    }
    KWPlaceLabel(m_widthLabel, m_widthLabelHome, nullptr, room);
    KWPlaceLabel(m_angleLabel, m_angleLabelHome, nullptr, room);
}

void CKWQTTopView::SetVirtulXaxisMax(double /*nearDistance*/, double axisMax)
{
    m_axisMax = axisMax;
    // Redraws the width line at the stored distance against the new maximum.
    UpdateVisibleWidth(m_distance);
}

void CKWQTTopView::SetParam(double angle, double distance)
{
    // The angle goes first because UpdateVisibleWidth reads m_angle.
    UpdateVisualAngle(angle);
    UpdateVisibleWidth(distance);
}

void CKWQTTopView::OnView_ChangeUnit(int metric)
{
    m_metric = metric != 0;
    m_axisMax = KWConvertLength(m_axisMax, m_metric);
    // The distance is converted here and then stored by UpdateVisibleWidth; the angle needs no
    // conversion.
    UpdateVisibleWidth(KWConvertLength(m_distance, m_metric));
}

void CKWQTTopView::SetRectTimes(double times)
{
    // Only the three line pens rescale here; the label positions, label scale and sector pen
    // change on the next update.
    m_rectTimes = times;
    for (QGraphicsLineItem* line : { m_leftEdge, m_rightEdge, m_widthLine }) {
        KWScalePen(line, times);
    }
}
