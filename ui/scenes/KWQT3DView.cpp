/*
 * Hosts a camera preview as a Qt graphics scene: a background picture, a person picture and
 * toggled markers that are either dashed lines or skin pictures. Positions are given in design
 * units and converted to pixels through m_origin and m_rectTimes, and PlacePicture recomputes the
 * origin whenever the window moves. Marker items live in m_markers slots, each one owned through
 * the scene and deleted by ClearSlot. The person's position and the ground distance line follow
 * SetObjectPos, which is clamped to the axis maximum.
 */
#include "ui/scenes/KWQT3DView.h"

#include "ui/qt/KWControlKit.h"
#include "ui/qt/KWQtSupport.h"
#include "ui/scenes/KWSceneViewSupport.h"

#include <QBrush>
#include <QColor>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPen>

#include <algorithm>
#include <new>

CKW3DView* CreateKW3DView(IKW3DViewEvent* listener)
{
    // Returns null instead of throwing if allocation fails.
    return new (std::nothrow) CKWQT3DView(listener);
}

namespace {

QPen MarkerPen(KW3DRgb colour, double times)
{
    // The pen width grows with the drawing scale, so dashes keep their look at any size.
    return QPen(
        QBrush(QColor(colour.r, colour.g, colour.b)), times, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
}

QLineF DesignLineToPixels(KWScenePoint origin, double rectTimes, const KWSceneLine& line)
{
    return QLineF(KWToQPointF(KW3DToPixels(origin, rectTimes, line.from)),
        KWToQPointF(KW3DToPixels(origin, rectTimes, line.to)));
}

// A fresh picture each time: an empty or unreadable name shows nothing
// rather than the previous picture.
QPixmap LoadPicture(LPCWSTR name)
{
    QPixmap picture;
    KWLoadSkinPixmap(name, picture);
    return picture;
}

} // namespace

// The view has no parent widget; the scene is parented to the view and is destroyed with it.
CKWQT3DView::CKWQT3DView(IKW3DViewEvent* listener)
    : QGraphicsView(static_cast<QWidget*>(nullptr))
    , CKW3DView(listener)
    , m_scene(new QGraphicsScene(this))
{
    KWSetupSceneView(this, m_scene);
}

int CKWQT3DView::Create(DWORD style, const RECT& rect, void* parent, UINT /*id*/)
{
    return KWCreateSceneView(this, style, rect, parent);
}

int CKWQT3DView::SetSkin(Image3DViewBtnStyle* style)
{
    // A null style leaves the pictures as they were. Markers already shown keep the pictures they
    // were made from until they are toggled again.
    if (style != nullptr) {
        m_pictures[KW3D_PICTURE_HEIGHT] = LoadPicture(style->strHeight.c_str());
        m_pictures[KW3D_PICTURE_DISTANCE] = LoadPicture(style->strDistance.c_str());
        m_pictures[KW3D_PICTURE_ANGLE] = LoadPicture(style->strAngle.c_str());
        m_pictures[KW3D_PICTURE_WIDTH] = LoadPicture(style->strWidth.c_str());
        m_pictures[KW3D_PICTURE_SECOND_HEIGHT] = LoadPicture(style->strHeight2.c_str());
    }
    return 1;
}

void CKWQT3DView::MoveWindow(RECT* rect)
{
    if (rect != nullptr) {
        KWMoveSceneView(this, KWInclusiveRect(*rect));
        // Placing again after every move keeps the origin in step with the new window size.
        PlacePicture();
    }
}

void CKWQT3DView::MoveWindow(int x, int y, int width, int height)
{
    KWMoveSceneView(this, QRect(x, y, width, height));
    PlacePicture();
}

int CKWQT3DView::SetBgImage(LPCWSTR background, LPCWSTR person)
{
    for (KW3DSlot slot : KW3DSlotsClearedByPicture()) {
        ClearSlot(slot);
    }

    ShowPicture(m_background, LoadBackground(background));
    PlaceBackground();

    ShowPicture(m_person, LoadPicture(person));
    // After ShowPicture the person item always exists, so this call needs no null check.
    m_person->setPos(KWToQPointF(KW3DToPixels(m_origin, m_rectTimes, KW3D_PERSON_FAR)));
    // The fisheye calculator shows no walking person.
    m_person->setVisible(!m_fisheye);
    return 1;
}

void CKWQT3DView::SetObjectPos(double position)
{
    m_objectPos = position;
    // The position is stored even before there is a person, so SetBgImage and the unit conversion
    // can use it later.
    if (m_person != nullptr) {
        m_person->setPos(KWToQPointF(KW3DPersonPos(m_origin, m_rectTimes, position, m_axisMax)));
    }
    // The fisheye pictures' distance marker is fixed; only the ground-line
    // distance follows the person.
    auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(m_markers[KW3D_SLOT_DISTANCE_LINE]);
    if (line != nullptr && !m_fisheye) {
        line->setLine(DesignLineToPixels(m_origin, m_rectTimes, KW3DHDistanceLine(position, m_axisMax)));
        line->setPen(MarkerPen(KW3D_DISTANCE_COLOUR, m_rectTimes));
    }
}

void CKWQT3DView::SetVirtulXaxisMax(double axisMax)
{
    m_axisMax = axisMax;
    // Example: with the position at 12 and a new maximum of 10, the person moves to 10; with the
    // position at 8 it stays at 8.
    SetObjectPos(std::min(m_objectPos, m_axisMax));
}

void CKWQT3DView::OnView_ChangeUnit(bool metric)
{
    m_axisMax = KWConvertLength(m_axisMax, metric);
    // Both values are converted before clamping, so the comparison is made in the same unit.
    SetObjectPos(std::min(KWConvertLength(m_objectPos, metric), m_axisMax));
}

void CKWQT3DView::ToggleMarker(KW3DMarker marker)
{
    // The mode is taken once, so every part of one toggle sees the same state.
    const KW3DMarkerMode mode { m_fisheye, m_ceiling, m_objectPos, m_axisMax };
    for (const KW3DMarkerPart& part : KW3DMarkerParts(marker, mode)) {
        // Each part is toggled on its own: parts already shown are removed and empty slots are
        // filled, so a marker that is partly shown flips part by part.
        if (m_markers[part.slot] != nullptr) {
            ClearSlot(part.slot);
            continue;
        }
        QGraphicsItem* item = nullptr;
        if (part.isLine) {
            auto* line = new QGraphicsLineItem(DesignLineToPixels(m_origin, m_rectTimes, part.line));
            line->setPen(MarkerPen(part.colour, m_rectTimes));
            item = line;
        } else {
            item = new QGraphicsPixmapItem(m_pictures[part.picture]);
            item->setPos(KWToQPointF(KW3DToPixels(m_origin, m_rectTimes, part.topLeft)));
        }
        m_scene->addItem(item);
        m_markers[part.slot] = item;
    }
}

void CKWQT3DView::ClearSlot(KW3DSlot slot)
{
    // Deleting an item takes it out of its scene.
    delete m_markers[slot];
    // Deleting null does nothing, so clearing an empty slot is harmless.
    m_markers[slot] = nullptr;
}

void CKWQT3DView::PlacePicture()
{
    // The origin must be updated before the person is placed, because the person's position is
    // converted through it.
    m_origin = KW3DOrigin(width(), height(), m_rectTimes);
    PlaceBackground();
    if (m_person != nullptr) {
        m_person->setPos(KWToQPointF(KW3DToPixels(m_origin, m_rectTimes, KW3D_PERSON_NEAR)));
    }
}

void CKWQT3DView::PlaceBackground()
{
    if (m_background == nullptr) {
        // There is nothing to place before SetBgImage has shown a background.
        return;
    }
    const QPixmap& picture = m_background->pixmap();
    m_background->setPos(KWToQPointF(
        KW3DBackgroundPos(width(), height(), m_rectTimes, m_ceiling, picture.width(), picture.height())));
}

void CKWQT3DView::ShowPicture(QGraphicsPixmapItem*& item, const QPixmap& picture)
{
    if (item == nullptr) {
        // The item is created once and then reused, and the reference updates the member that the
        // caller passed in.
        item = new QGraphicsPixmapItem(picture);
        m_scene->addItem(item);
    } else {
        item->setPixmap(picture);
    }
}

QPixmap CKWQT3DView::LoadBackground(LPCWSTR name)
{
    // Read past Qt's pixmap cache: each camera model has its own picture,
    // shown once per choice of model, and a few of them push the small skin
    // pictures of every other control out of the cache, to be decoded again
    // at their next use. The picture shown is kept instead: every resize
    // sets it again.
    if (name == nullptr || *name == L'\0') {
        m_backgroundPath.clear();
        return QPixmap();
    }
    const QString path = KWSkinImagePath(name);
    if (m_background != nullptr && path == m_backgroundPath) {
        return m_background->pixmap();
    }
    QPixmap picture;
    KWReadPicture(path, picture);
    // A failed read clears the path, so the next call with the same name tries to read it again
    // instead of reusing a null picture.
    m_backgroundPath = picture.isNull() ? QString() : path;
    return picture;
}
