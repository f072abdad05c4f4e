#include "ui/scenes/KWQTSideSceneFish.h"

#include "base/KWQtText.h"
#include "ui/qt/KWControlKit.h"
#include "ui/scenes/KWHandleHold.h"
#include "ui/scenes/KWQTGraphicsLineItem.h"
#include "ui/scenes/KWQTSceneLabel.h"
#include "ui/scenes/KWQTVSliderItem.h"
#include "ui/scenes/KWSceneFootprints.h"
#include "ui/scenes/KWSceneViewSupport.h"

#include <QBrush>
#include <QColor>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QPainterPath>
#include <QPen>
#include <QResizeEvent>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <new>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

CKWSideSceneFish* CreateKWSideSceneFish(IKWSideSceneFishEvent* listener)
{
    return new (std::nothrow) CKWQTSideSceneFish(listener);
}

namespace {

void LoadHandleImages(CKWQTVSliderItem* handle, const std::wstring& normal, const std::wstring& hover,
    const std::wstring& pressed)
{
    if (!normal.empty()) {
        handle->LoadImage(CKWQTVSliderItem::NormalImage, KWToQString(normal));
    }
    if (!hover.empty()) {
        handle->LoadImage(CKWQTVSliderItem::HoverImage, KWToQString(hover));
    }
    if (!pressed.empty()) {
        handle->LoadImage(CKWQTVSliderItem::PressedImage, KWToQString(pressed));
    }
}

// What shows of a camera picture is measured in so many bands of rows: a
// label or a handle may then come as near to the round of a dome as to its
// pixels.
constexpr int kShownBands = 8;

void LoadPicture(QGraphicsPixmapItem* item, const std::wstring& name)
{
    if (name.empty()) {
        return;
    }
    // A picture that does not load leaves the item empty rather than
    // showing the previous one.
    QPixmap picture;
    KWLoadSkinPixmap(name, picture);
    item->setPixmap(picture);
}

} // namespace

CKWQTSideSceneFish::CKWQTSideSceneFish(IKWSideSceneFishEvent* listener)
    : QWidget(nullptr)
    , CKWSideSceneFish(listener)
    , m_scene(new QGraphicsScene(this))
    , m_view(new QGraphicsView(this))
    , m_backdrop(new QGraphicsPathItem())
    , m_cameraLabel(new CKWQTSceneLabel())
    , m_heightLabel(new CKWQTSceneLabel())
    , m_distanceLabel(new CKWQTSceneLabel())
    , m_cameraHandle(new CKWQTVSliderItem(CameraHandleId, true))
    , m_distanceHandle(new CKWQTVSliderItem(DistanceHandleId, false))
    , m_objectHandle(new CKWQTVSliderItem(ObjectHandleId, true))
    , m_ceilingPicture(new QGraphicsPixmapItem())
    , m_wallPicture(new QGraphicsPixmapItem())
    , m_personPicture(new QGraphicsPixmapItem())
    , m_hold(new CKWHandleHold(m_scene))
{
    m_scene->setBackgroundBrush(QBrush(QColor(255, 255, 255, 255)));

    m_scene->addItem(m_backdrop);
    const QPen linePen(QBrush(QColor(0, 0, 0, 255)), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    for (CKWQTGraphicsLineItem*& line : m_lines) {
        line = new CKWQTGraphicsLineItem();
        line->setPen(linePen);
        m_scene->addItem(line);
    }
    for (CKWQTVSliderItem* handle : { m_cameraHandle, m_distanceHandle, m_objectHandle }) {
        handle->setZValue(1.0);
        handle->SetSliderEvent(this);
        m_scene->addItem(handle);
    }
    m_scene->addItem(m_ceilingPicture);
    m_scene->addItem(m_wallPicture);
    m_scene->addItem(m_personPicture);
    for (QGraphicsTextItem* label : { m_cameraLabel, m_heightLabel, m_distanceLabel }) {
        KWSetLabelScale(label, 1.0);
        label->setZValue(KW_SCENE_LABEL_Z);
        m_scene->addItem(label);
    }

    KWSetupDrawingView(m_view, m_scene);
}

// The scene, its items and the view are the widget's children.
CKWQTSideSceneFish::~CKWQTSideSceneFish() = default;

int CKWQTSideSceneFish::Create(LPCWSTR name, DWORD style, const RECT& rect, void* parent, UINT /*id*/)
{
    return KWCreateSceneWidget(this, name, style, rect, parent);
}

void CKWQTSideSceneFish::ShowWindow(int /*show*/) { }

void CKWQTSideSceneFish::MoveWindow(RECT* rect)
{
    KWMoveInclusive(this, rect);
}

void CKWQTSideSceneFish::MoveWindow(int /*x*/, int /*y*/, int /*width*/, int /*height*/) { }

void CKWQTSideSceneFish::SetObjectHeight(double height)
{
    m_values.objectHeight = height;
    Redraw();
}

void CKWQTSideSceneFish::SetVirtualHeight(double height)
{
    m_values.installHeight = height;
    Redraw();
}

void CKWQTSideSceneFish::SetImage(ImageVericalStyle* style)
{
    if (style == nullptr) {
        return;
    }
    LoadHandleImages(m_cameraHandle, style->strVDragNormal, style->strVDragHover, style->strVDragPressed);
    LoadHandleImages(m_objectHandle, style->strVDragNormal, style->strVDragHover, style->strVDragPressed);
    LoadHandleImages(m_distanceHandle, style->strHDragNormal, style->strHDragHover, style->strHDragPressed);
    LoadPicture(m_personPicture, style->strPerson);
    LoadPicture(m_wallPicture, style->strWallMountImage);
    LoadPicture(m_ceilingPicture, style->strCameraImage);
    m_wallShown = KWShownBands(m_wallPicture->pixmap(), kShownBands);
    m_ceilingShown = KWShownBands(m_ceilingPicture->pixmap(), kShownBands);
}

void CKWQTSideSceneFish::SetObjectDistance(double distance)
{
    m_values.rightSide = KWFishSideForDistance(m_values, distance);
    m_values.objectDistance = distance;
    Redraw();
}

void CKWQTSideSceneFish::SetInstWay(bool ceiling)
{
    m_values.ceiling = ceiling;
    m_values.rightSide = KWFishSideForMount(m_values);
    Redraw();
}

void CKWQTSideSceneFish::OnView_ChangeUnit(int metric)
{
    m_metric = metric != 0;
    for (double* length :
        { &m_values.installHeight, &m_values.objectHeight, &m_values.objectDistance, &m_values.lengthMax,
            &m_values.heightMax, &m_values.minInstallHeight, &m_values.minObjectHeight }) {
        // Dividing, not multiplying by the reciprocal: a trip to feet and back
        // then gives the metres that were entered far more often.
        *length = m_metric ? *length / KW_FEET_PER_METRE : *length * KW_FEET_PER_METRE;
    }
    Redraw();
}

void CKWQTSideSceneFish::SetRectTimes(double times)
{
    m_values.rectTimes = times;
    for (QGraphicsTextItem* label : { m_cameraLabel, m_heightLabel, m_distanceLabel }) {
        KWSetLabelScale(label, times);
    }
    for (CKWQTGraphicsLineItem* line : m_lines) {
        KWScalePen(line, times);
    }
}

void CKWQTSideSceneFish::OnSliderPos(int sliderId, double pos)
{
    m_hold->Step();
    switch (sliderId) {
    case CameraHandleId:
        DragCamera(pos);
        break;
    case DistanceHandleId:
        DragDistance(pos);
        break;
    case ObjectHandleId:
        DragObjectHeight(pos);
        break;
    default:
        break;
    }
}

CKWQTVSliderItem* CKWQTSideSceneFish::GetHandle(int sliderId) const
{
    switch (sliderId) {
    case CameraHandleId:
        return m_cameraHandle;
    case DistanceHandleId:
        return m_distanceHandle;
    case ObjectHandleId:
        return m_objectHandle;
    default:
        return nullptr;
    }
}

void CKWQTSideSceneFish::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const double t = m_values.rectTimes;
    const double w = width();
    const double h = height();
    m_view->setGeometry(rect());
    m_sceneWidth = static_cast<int>(w - 10.0 * t);
    m_sceneHeight = static_cast<int>(h - 10.0 * t);
    m_scene->setSceneRect(0, 0, m_sceneWidth, m_sceneHeight);
    m_scene->update();
    m_view->update();

    // Measured on the widget, not the scene, as the frame it stands for.
    QPainterPath backdrop;
    backdrop.addRect(20.0 * t, 20.0 * t, w - 50.0 * t, h - 50.0 * t);
    m_backdrop->setPath(backdrop);
    const QColor tint(222, 233, 239, 60);
    m_backdrop->setPen(KWScenePen(tint, t));
    m_backdrop->setBrush(QBrush(tint));
    Redraw();
}

void CKWQTSideSceneFish::Redraw()
{
    m_layout = KWFishSideLayoutFor(m_values, m_sceneWidth, m_sceneHeight);
    const KWFishSideLayout& l = m_layout;

    m_ceilingPicture->setVisible(m_values.ceiling);
    m_wallPicture->setVisible(!m_values.ceiling);
    for (int i = 0; i < KW_FISH_LINE_COUNT; ++i) {
        m_lines[i]->setLine(KWToQLineF(l.lines[i]));
    }

    KWSetLabelText(m_cameraLabel, LengthText(m_values.installHeight));
    m_cameraHandle->SetMoveRange(l.cameraRange.min, l.cameraRange.max);
    m_ceilingPicture->setPos(KWToQPointF(l.cameraPicture));
    m_wallPicture->setPos(KWToQPointF(l.cameraPicture));

    KWSetLabelText(m_heightLabel, LengthText(m_values.objectHeight));
    PlacePerson(l.person);
    m_distanceHandle->SetMoveRange(l.distanceRange.min, l.distanceRange.max);
    m_objectHandle->SetMoveRange(l.objectRange.min, l.objectRange.max);

    KWSetLabelText(m_distanceLabel, LengthText(m_values.objectDistance));
    Arrange();

    m_scene->update();
    m_view->viewport()->update();
}

void CKWQTSideSceneFish::DragCamera(double y)
{
    double height = 0.0;
    if (!KWFishHeightAtY(m_values, m_layout, y, height)) {
        return;
    }
    m_values.installHeight = height;
    Redraw();
    if (m_pListener != nullptr) {
        m_pListener->OnVirtualHeightChanged(height);
    }
}

void CKWQTSideSceneFish::DragDistance(double x)
{
    double distance = 0.0;
    bool rightSide = m_values.rightSide;
    if (!KWFishDistanceAtX(m_values, m_layout, x, distance, rightSide)) {
        return;
    }
    m_values.objectDistance = distance;
    if (rightSide != m_values.rightSide) {
        // The person crossed under the camera, or the height label went to
        // the person's other side: the sides the drag found are gone.
        m_hold->Restart();
    }
    m_values.rightSide = rightSide;
    Redraw();
    if (m_pListener != nullptr) {
        m_pListener->OnObjectDistanceChanged(distance);
    }
}

void CKWQTSideSceneFish::DragObjectHeight(double y)
{
    double height = 0.0;
    if (!KWFishHeightAtY(m_values, m_layout, y, height)) {
        return;
    }
    // The person stands at the height taken, which the pointer only nears.
    y = KWFishYAtHeight(m_values, m_layout, height);
    // Only what depends on the person's height moves.
    const double t = m_values.rectTimes;
    m_values.objectHeight = height;
    KWSetLabelText(m_heightLabel, LengthText(height));

    const double objectPx = m_layout.originY - y;
    m_layout.person = KWFishPersonAt(m_values, m_layout, objectPx);
    PlacePerson(m_layout.person);
    m_layout.objectHandle = KWFishObjectHandle(m_values, m_layout, objectPx);
    m_layout.cameraRange = KWFishCameraRange(m_values, m_layout, objectPx);
    m_cameraHandle->SetMoveRange(m_layout.cameraRange.min, m_layout.cameraRange.max);
    m_layout.heightLabel = { KWFishHeightLabelX(m_values, m_layout.objectX), y - 13.0 * t };
    Arrange();
    m_layout.objectPx = objectPx;

    if (m_pListener != nullptr) {
        m_pListener->OnObjectHeightChanged(height);
    }
}

void CKWQTSideSceneFish::PlacePerson(const KWFishPerson& person)
{
    m_personPicture->setTransform(QTransform::fromScale(person.scaleX, person.scaleY));
    m_personPicture->setPos(KWToQPointF(person.pos));
}

namespace {

// Two handles dragged up and down that stand this near to one row keep room
// between them for a label above the left one, the more the nearer: as much
// as the label stands out beside its handle, and for the person's label the
// room to keep its distance from the camera to the left of it too.
constexpr double kSameRow = 12.0;
// The room fades out over the last units of that.
constexpr double kRowFade = 4.0;
constexpr double kCameraLabelRoom = 13.0;
constexpr double kPersonLabelRoom = 22.0;
// Centre to centre, two handles side by side in a row with the person's
// label's room between them; rounded to whole pixels they may stand a pixel
// nearer or farther.
constexpr double kSideBySide = 2.0 * KW_HANDLE_HALF + kPersonLabelRoom;
constexpr double kPixelRounding = 1.0;
// Between a label and the handle under it.
constexpr double kAboveHandle = 2.0;
// A place nearer its own handle by only half the margin counts as so many
// units farther.
constexpr double kLesserLeadCost = 10.0;
// The camera's handle stands by its camera: its picture within two handles'
// widths of the camera's pixels, whatever the rounding to whole pixels.
constexpr double kNearCamera = 2.0 * (2.0 * KW_HANDLE_HALF) - kPixelRounding;
// A handle beside the camera may reach this far over its pixels, onto the
// rim of its round.
constexpr double kOverCameraRim = 5.0;

struct Placed {
    CKWQTVSliderItem* handle;
    KWScenePoint home; // the offset its value gives it, scene pixels
    KWScenePoint centre; // units
};

KWSide Opposite(KWSide side)
{
    return side == KWSide::Higher ? KWSide::Lower : KWSide::Higher;
}

KWSceneRange Within(const KWSceneRange& a, const KWSceneRange& b)
{
    return { std::max(a.min, b.min), std::min(a.max, b.max) };
}

// The handle at `other` seen as something `placing`, of the object handle
// `person`, keeps clear of to `side` of it.
KWKeepOff KeepOffHandle(const CKWHandleHold& hold, const Placed& placing, const Placed& other, KWSide side,
    const CKWQTVSliderItem* person)
{
    const KWScenePoint& c = other.centre;
    const bool sideBySide = placing.handle->IsVertical() && other.handle->IsVertical();
    const CKWQTVSliderItem* left = side == KWSide::Higher ? other.handle : placing.handle;
    const double row = std::clamp((kSameRow - std::abs(c.y - placing.centre.y)) / kRowFade, 0.0, 1.0);
    const double room = sideBySide ? (left == person ? kPersonLabelRoom : kCameraLabelRoom) * row : 0.0;
    return hold.KeepOff(placing.handle, other.handle, c, room, side);
}

// What the person's and the camera's handles place themselves among: the
// hold, the handles placed before them, the view, the person's side of the
// camera, the camera's pixels and the short person's label (empty where
// there is none).
struct HandleRoom {
    const CKWHandleHold& hold;
    std::vector<Placed> before;
    KWSceneBox bounds;
    KWSceneRange sideways;
    const CKWQTVSliderItem* person;
    KWSide personSide;
    KWSceneBox camera;
    std::vector<KWKeepOff> offCamera;
    KWSceneBox personLabel;
};

// Where the person's height handle stands across: off the camera's pixels
// to the person's side, then making room for the handles before it by
// little more than a handle's width. A drag that found it over the camera's
// pixels leaves it there (`clearOfCamera` notes what the drag found).
double PersonAcross(const Placed& p, const HandleRoom& r, bool& clearOfCamera)
{
    const double free = KWAcrossClearOf(p.centre, true, r.offCamera, r.sideways);
    KWScenePoint centre { r.hold.Across(p.handle, p.centre.x, free), p.centre.y };
    const double offCamera = KWAcrossClearOf(centre, true, r.offCamera, r.sideways);
    if (r.hold.Begins()) {
        clearOfCamera = offCamera == centre.x;
    }
    if (r.hold.Held() == nullptr || clearOfCamera) {
        centre.x = offCamera;
    }
    std::vector<KWKeepOff> off;
    for (const Placed& other : r.before) {
        off.push_back(
            KeepOffHandle(r.hold, p, other, r.hold.Side(p.handle, other.handle, r.personSide), r.person));
    }
    return KWAcrossClearOf(centre, true, off,
        KWStepRange(true, free, r.bounds, KW_HANDLE_STEP + kPersonLabelRoom), r.hold.PastRange());
}

// The camera's handle beside the camera: where it stands across, how far it
// reaches under another handle there, and how far its room squeezes it from
// where it would keep clear.
struct CameraChoice {
    double across = 0.0;
    double under = 0.0;
    double squeeze = 0.0;
};

// The camera's handle `p` from `nominal` on the camera's `cameraSide`,
// within two handles' widths of it and off its pixels but for their rim,
// keeping off each handle placed before it as `keepOffOf` asks, and `label`
// (where not empty) to `labelSide`.
template <class KeepOffOf>
CameraChoice CameraBeside(const Placed& p, KWSide cameraSide, double nominal, KeepOffOf keepOffOf,
    const KWSceneBox& label, KWSide labelSide, const HandleRoom& r)
{
    const KWSceneBox& camera = r.camera;
    KWSceneRange range = r.sideways;
    if (!camera.IsEmpty()) {
        const double reach = kNearCamera + KW_HANDLE_HALF;
        const double rim = KW_HANDLE_HALF - kOverCameraRim;
        range = Within(r.sideways,
            cameraSide == KWSide::Higher ? KWSceneRange { camera.right + rim, camera.right + reach }
                                         : KWSceneRange { camera.left - reach, camera.left - rim });
    }
    std::vector<KWKeepOff> off;
    for (const Placed& other : r.before) {
        off.push_back(keepOffOf(other));
    }
    if (!label.IsEmpty()) {
        off.push_back({ label, KW_HANDLE_HALF, labelSide });
    }
    const KWScenePoint centre { nominal, p.centre.y };
    CameraChoice c { KWAcrossClearOf(centre, true, off, range, r.hold.PastRange()) };
    constexpr double kAnywhere = std::numeric_limits<double>::infinity();
    c.squeeze = std::abs(c.across - KWAcrossClearOf(centre, true, off, { -kAnywhere, kAnywhere }));
    for (const Placed& other : r.before) {
        // How far it reaches into the other as it keeps off it.
        const double dx = std::max(0.0, std::abs(c.across - other.centre.x) - KW_HANDLE_HALF);
        const double dy = std::max(0.0, std::abs(p.centre.y - other.centre.y) - KW_HANDLE_HALF);
        c.under = std::max(c.under, KW_HANDLE_HALF - std::hypot(dx, dy));
    }
    return c;
}

// Where the camera's handle may stand, none being held: on the person's
// side of the camera past the person's handle or short of it, or on the
// camera's other side.
enum class CameraPlace { Beyond, Between, Across };

// The camera's handle at a place, to the same side of the person's handle
// and label. Left of the camera, away from its home, it stands mirrored
// about the camera where the view has room for it and its label: none where
// it has not (a wall has none behind it).
std::optional<CameraChoice> CameraAt(CameraPlace place, const Placed& p, const HandleRoom& r)
{
    const KWSide cameraSide = place == CameraPlace::Across ? Opposite(r.personSide) : r.personSide;
    const KWSide side = place == CameraPlace::Beyond ? r.personSide : Opposite(r.personSide);
    double nominal = p.centre.x;
    if (cameraSide == KWSide::Lower) {
        nominal = r.camera.left + r.camera.right - nominal;
        if (r.camera.IsEmpty() || nominal - 2.0 * KW_HANDLE_STEP - kPersonLabelRoom < r.sideways.min) {
            return std::nullopt;
        }
    }
    const auto keepOff = [&](const Placed& other) { return KeepOffHandle(r.hold, p, other, side, r.person); };
    return CameraBeside(p, cameraSide, nominal, keepOff, r.personLabel, side, r);
}

// Where the camera's handle stands across, none being held: of its places,
// the first clear of every handle and not squeezed into its room, else the
// one least under another handle, then least squeezed. The camera's other
// side from the person comes first where the person's head is in its row or
// the person left of it, else past the person's handle, then short of it.
double CameraAtRest(const Placed& p, const HandleRoom& r)
{
    const bool headInRow = std::any_of(r.before.begin(), r.before.end(), [&](const Placed& other) {
        return other.handle == r.person && std::abs(other.centre.y - p.centre.y) < kSameRow;
    });
    using Place = CameraPlace;
    const bool acrossFirst = headInRow || r.personSide == KWSide::Lower;
    const std::array<Place, 3> order = acrossFirst
        ? std::array { Place::Across, Place::Beyond, Place::Between }
        : std::array { Place::Beyond, Place::Between, Place::Across };
    // Less than this reads as clear: the distances are worked out in floating
    // point from the same keep-offs.
    constexpr double kClear = 0.01;
    std::optional<CameraChoice> best;
    for (const Place place : order) {
        const std::optional<CameraChoice> c = CameraAt(place, p, r);
        if (!c) {
            continue;
        }
        if (c->under < kClear && c->squeeze < kClear) {
            return c->across;
        }
        if (!best || c->under < best->under || (c->under == best->under && c->squeeze < best->squeeze)) {
            best = c;
        }
    }
    return best ? best->across : p.centre.x;
}

// Where the camera's handle stands across in a kept drag: from where the
// drag found it, on the sides of the camera and of each handle it found it
// on, and off the short person's label only where the drag found it clear
// of it (`clearOfLabel`): a label that comes would move it at a leap.
double CameraInDrag(const Placed& p, const HandleRoom& r, bool& clearOfLabel)
{
    const double nominal = r.hold.Across(p.handle, p.centre.x);
    if (r.hold.Begins()) {
        clearOfLabel = !r.personLabel.IsEmpty()
            && KWBoxesApart({ nominal, p.centre.y, nominal, p.centre.y }, r.personLabel) >= KW_HANDLE_HALF;
    }
    const KWSceneBox& label = r.personLabel;
    const KWSide labelSide = nominal >= (label.left + label.right) / 2.0 ? KWSide::Higher : KWSide::Lower;
    const KWSide cameraSide = r.camera.IsEmpty() || nominal >= (r.camera.left + r.camera.right) / 2.0
        ? KWSide::Higher
        : KWSide::Lower;
    const auto keepOff = [&](const Placed& other) {
        return KeepOffHandle(r.hold, p, other, r.hold.Side(p.handle, other.handle, r.personSide), r.person);
    };
    return CameraBeside(p, cameraSide, nominal, keepOff, clearOfLabel ? label : KWSceneBox {}, labelSide, r)
        .across;
}

// Where the camera shows, whole: the rivals of the room, which are the
// camera's.
KWSceneBox CameraExtent(const KWLabelRoom& room)
{
    KWSceneBox extent;
    for (const KWPlacedHandle& part : room.rivals) {
        extent = KWBoxUnion(extent, part.box);
    }
    return extent;
}

// A person too short for its height label to stand under its handle has it
// beside, on its far side from the camera: where it stands there, with the
// ink `ink` (units), for the camera's handle to keep off. Empty for a taller
// one; `floor` is the floor line's height.
KWSceneBox ShortPersonsLabel(const std::vector<Placed>& before, const CKWQTVSliderItem* person, KWSide side,
    const QRectF& ink, double floor)
{
    const auto placed = std::find_if(
        before.begin(), before.end(), [person](const Placed& p) { return p.handle == person; });
    if (placed == before.end() || placed->centre.y + KW_HANDLE_HALF + ink.height() < floor) {
        return {};
    }
    const KWScenePoint& c = placed->centre;
    const double near = KW_HANDLE_OFF_PICTURE;
    return side == KWSide::Higher
        ? KWSceneBox { c.x + near, c.y - ink.height(), c.x + near + ink.width(), c.y }
        : KWSceneBox { c.x - near - ink.width(), c.y - ink.height(), c.x - near, c.y };
}

// What a label's text covers at scale 1 (CKWQTSceneLabel::UnitInkRect);
// nothing for another item.
QRectF UnitInk(const QGraphicsItem* label, double scale)
{
    const auto* sceneLabel = dynamic_cast<const CKWQTSceneLabel*>(label);
    return sceneLabel != nullptr ? sceneLabel->UnitInkRect(scale) : QRectF();
}

// Where a label stands centred above the handle whose offset is `handle`.
QPointF AboveHandle(const QGraphicsItem* label, const KWScenePoint& handle, double scale)
{
    const QRectF ink = UnitInk(label, scale);
    return { handle.x + (KW_HANDLE_HALF - ink.center().x()) * scale,
        handle.y - (kAboveHandle + ink.bottom()) * scale };
}

} // namespace

void CKWQTSideSceneFish::Arrange()
{
    KWLabelRoom room = KWLabelRoomIn(m_view, m_values.rectTimes);
    // Where the person's head meets the camera's row a label may find no
    // place so clearly its handle's: it takes one less clearly so, rather
    // than one nearer another handle or far off.
    room.ownerLeads
        = { { KW_LABEL_OWNER_MARGIN, 0.0 }, { KW_LABEL_OWNER_MARGIN * 2.0 / 3.0, kLesserLeadCost } };
    // A number beside the camera reads as the camera's.
    if (m_values.ceiling) {
        KWRival(m_ceilingPicture, m_ceilingShown, m_cameraHandle, room);
    } else {
        KWRival(m_wallPicture, m_wallShown, m_cameraHandle, room);
    }
    ArrangeHandles(room);
    for (const QGraphicsItem* picture : { m_ceilingPicture, m_wallPicture, m_personPicture }) {
        KWAvoid(picture, room);
    }
    // A number on the camera's pole reads as the camera's, and one the floor
    // runs through as a distance on it.
    const KWFishSideLayout& l = m_layout;
    const double k = room.scale;
    const double floorLeft = l.lines[KW_FISH_LINE_LEFT_FLOOR].from.x / k;
    const double floorRight = l.lines[KW_FISH_LINE_BEYOND_PERSON].to.x / k;
    room.taken.push_back({ l.originX / k - 0.5, room.bounds.top, l.originX / k + 0.5, l.originY / k });
    room.taken.push_back({ floorLeft, l.originY / k - 0.5, floorRight, l.originY / k + 0.5 });

    QPointF cameraHome = KWToQPointF(CameraLabelHome(room));
    QPointF heightHome = KWToQPointF(HeightLabelHome(room));
    // The camera's handle and the person's side by side in one row leave room
    // for a label above the left one; its label stands there, the other's
    // beside its own.
    const QPointF camera = m_cameraHandle->sceneBoundingRect().center() / k;
    const QPointF person = m_objectHandle->sceneBoundingRect().center() / k;
    if (std::abs(camera.y() - person.y()) < kSameRow
        && std::abs(camera.x() - person.x()) < kSideBySide + kPixelRounding) {
        if (camera.x() < person.x()) {
            cameraHome = AboveHandle(m_cameraLabel, l.cameraHandle, k);
        } else {
            heightHome = AboveHandle(m_heightLabel, l.objectHandle, k);
        }
    }
    const std::tuple<QGraphicsTextItem*, QPointF, CKWQTVSliderItem*> labels[] = {
        { m_cameraLabel, cameraHome, m_cameraHandle },
        { m_heightLabel, heightHome, m_objectHandle },
        { m_distanceLabel, KWToQPointF(l.distanceLabel), m_distanceHandle },
    };
    const KWSceneBox view = room.bounds;
    for (const auto& [label, home, own] : labels) {
        if (own != m_cameraHandle) {
            // The person's numbers stand on the person's side of the camera's
            // pole, where they are read with the person; its height above the
            // floor, its distance under it.
            room.bounds = view;
            (m_values.ceiling && !m_values.rightSide ? room.bounds.right : room.bounds.left) = l.originX / k;
            (own == m_objectHandle ? room.bounds.bottom : room.bounds.top) = l.originY / k;
        }
        KWPlaceLabel(label, m_hold->LabelHome(label, home, own), own, room);
        m_hold->NoteLabel(label, own);
    }
}

KWScenePoint CKWQTSideSceneFish::CameraLabelHome(const KWLabelRoom& room) const
{
    // The drawing puts the label right of the handle; a handle that moved to
    // the camera's far side has it on its own far side, or above it where
    // the view ends there.
    const KWFishSideLayout& l = m_layout;
    const double k = room.scale;
    const QPointF handle = m_cameraHandle->sceneBoundingRect().center() / k;
    const KWSceneBox camera = CameraExtent(room);
    if (camera.IsEmpty() || handle.x() >= camera.left) {
        return l.cameraLabel;
    }
    const QRectF ink = UnitInk(m_cameraLabel, k);
    // Mirrored about the handle as it would stand where its value puts it.
    const double centre = l.cameraHandle.x / k + KW_HANDLE_HALF;
    const KWScenePoint far { (2.0 * centre - ink.right() - (l.cameraLabel.x / k + ink.left() - centre)) * k,
        l.cameraLabel.y };
    const double step = handle.x() - centre;
    if (far.x / k + step + ink.left() >= room.bounds.left) {
        return far;
    }
    // Above the camera's pixels too, which it would rather not hide.
    const QPointF above = AboveHandle(m_cameraLabel, l.cameraHandle, k);
    const double lift = std::max(0.0, (l.cameraHandle.y / k) - (camera.top - kAboveHandle));
    return { above.x(), above.y() - lift * k };
}

KWScenePoint CKWQTSideSceneFish::HeightLabelHome(const KWLabelRoom& room) const
{
    // On a ceiling mount the drawing puts the label between the person and
    // the camera's pole; it starts from the person's far side instead where
    // it fits inside the view there, and the label search keeps it clear of
    // the pole and of the camera's handle wherever it starts.
    const KWFishSideLayout& l = m_layout;
    if (!m_values.ceiling) {
        return l.heightLabel;
    }
    const QRectF ink = UnitInk(m_heightLabel, room.scale);
    const KWScenePoint far { KWFishHeightLabelAcrossX(m_values, l.objectX), l.heightLabel.y };
    const double left = far.x / room.scale + ink.left();
    const double right = far.x / room.scale + ink.right();
    return left >= room.bounds.left && right <= room.bounds.right ? far : l.heightLabel;
}

void CKWQTSideSceneFish::ArrangeHandles(KWLabelRoom& room)
{
    const double k = room.scale;
    // Who makes room at rest: the camera's handle for the person's, and the
    // person's height handle for the one on the floor, each sideways.
    std::vector<Placed> order;
    std::vector<KWHandleHome> homes;
    for (const auto& [handle, home] : { std::pair(m_distanceHandle, m_layout.distanceHandle),
             std::pair(m_objectHandle, m_layout.objectHandle),
             std::pair(m_cameraHandle, m_layout.cameraHandle) }) {
        order.push_back({ handle, home, { home.x / k + KW_HANDLE_HALF, home.y / k + KW_HANDLE_HALF } });
        homes.push_back({ handle, KWToQPointF(home) });
    }
    room.steady = m_hold->Keeps(homes, k);
    order = m_hold->InOrder(order, [](const Placed& p) { return p.handle; });
    // The person's height handle keeps to the person's side of the camera.
    const KWSide personSide = m_values.ceiling && !m_values.rightSide ? KWSide::Lower : KWSide::Higher;
    const KWSceneBox& b = room.bounds;
    HandleRoom r { *m_hold, {}, b, { b.left + KW_HANDLE_HALF, b.right - KW_HANDLE_HALF }, m_objectHandle,
        personSide, CameraExtent(room), {}, {} };
    for (const KWPlacedHandle& part : room.rivals) {
        r.offCamera.push_back({ part.box, KW_HANDLE_OFF_PICTURE, personSide });
    }
    for (Placed& p : order) {
        if (p.handle == m_hold->Held()) {
            // Where the drag found it across its travel; the others make room.
            double& across = p.handle->IsVertical() ? p.centre.x : p.centre.y;
            across = m_hold->Across(p.handle, across);
        } else if (p.handle == m_objectHandle) {
            p.centre.x = PersonAcross(p, r, m_dragFound.personOffCamera);
        } else if (p.handle == m_cameraHandle) {
            r.personLabel = ShortPersonsLabel(
                r.before, m_objectHandle, personSide, UnitInk(m_heightLabel, k), m_layout.originY / k);
            p.centre.x = room.steady ? CameraInDrag(p, r, m_dragFound.cameraOffLabel) : CameraAtRest(p, r);
        }
        // The handle on the floor marks the person's place there and stays:
        // the person's height handle stands clear of its centre whatever the
        // person's height, and the camera's as low as it goes, and below the
        // floor there is no room for it and its label.
        r.before.push_back(p);
    }
    for (const Placed& p : order) {
        KWTakeHandleAt(p.handle, KWToQPointF(p.home), p.centre, room);
    }
}

QString CKWQTSideSceneFish::LengthText(double value) const
{
    // asprintf formats in the C locale whatever the process locale is.
    return m_metric ? QString::asprintf("%0.2fm", value) : QString::asprintf("%0.2fft", value);
}
