// Both side views under the hand, at scales 1 and 2: values typed as the user
// types them, a handle pressed at its centre, dragged one device pixel a step
// and let go, in named drags and in seeded random walks. After every event
// what must always hold is checked:
// - a press grabs the handle pressed and moves nothing, nor does the release
//   or a redraw of the same values;
// - the dragged handle stays under the pointer: put across its travel, and
//   along it at the pointer or resting at an end of its travel;
// - no other handle moves more than a step between two events of a drag,
//   but where the person crosses under a ceiling camera;
// - every label stands beside its own handle, and the camera's number off
//   the camera's pole;
// - at rest every handle's centre shows, so that a press there grabs it;
// and a walk draws at scale 2 what it draws at scale 1.

#include "app/MainFrameEventImp.h"
#include "app/calc/FishParameterSettingEventImp.h"
#include "app/calc/FishSideViewEventImp.h"
#include "tests/common/KWSceneDrawingKit.h"
#include "tests/common/KWSceneHandle.h"
#include "tests/common/KWTestKit.h"
#include "ui/scenes/KWHandleClearance.h"
#include "ui/scenes/KWQTSceneLabel.h"
#include "ui/scenes/KWQTSideSceneFish.h"
#include "ui/scenes/KWQTVSliderItem.h"
#include "ui/scenes/KWQTVerticalSceneC.h"

#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QGraphicsTextItem>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// More than this between two steps of a drag is a leap of a handle (units).
// A handle that steps aside as another comes moves a few units a pixel; one
// that meets the end of its range and lets the other pass, or one whose room
// fades in, more; one that leaps back or to the other side, a handle's width.
constexpr double kHandleLeap = 20.0;
// A label stands at most a handle's width and a few units from its own
// handle (units, ink to picture): in a drag it may step a little past the
// reach the arrangement gives it at rest. Where its handle's picture lies
// on another's, crowding the geometry forces, it may have to stand farther.
constexpr double kLabelReach = 30.0;
// A press and a release move nothing, but for half a unit of rounding at
// scale 2.
constexpr double kStill = 0.5;

// A handle and the label of its value, as a view holds them.
struct Tracked {
    CKWQTVSliderItem* handle;
    QGraphicsTextItem* label;
};

// A side view as the hand meets it.
struct SideView {
    QGraphicsScene* scene;
    std::vector<Tracked> items;
    // Where the person crossed under a ceiling camera the handles go to the
    // other side: the one change of sides that stays.
    std::function<bool()> crossed = [] { return false; };
    // Draws the same values again.
    std::function<void()> redraw;
    // The fisheye camera's pole, which no number may stand on (scene).
    std::function<QLineF()> pole;
};

// What the hand sees of a drawing, in units of scale 1.
struct Seen {
    std::vector<QRectF> handles;
    std::vector<QRectF> labels; // ink and halo
    bool crossed = false;
    std::string what; // the event, where recorded
    bool atRest = false; // the values alone place everything
};

QRectF InUnits(const QRectF& r, int scale)
{
    return QRectF(r.topLeft() / scale, r.size() / scale);
}

double Apart(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

double BoxesApart(const QRectF& a, const QRectF& b)
{
    const double dx = std::max({ 0.0, b.left() - a.right(), a.left() - b.right() });
    const double dy = std::max({ 0.0, b.top() - a.bottom(), a.top() - b.bottom() });
    return std::hypot(dx, dy);
}

// Presses, drags and lets go of the handles of a view and types into its
// tool, checking after each event what must hold. `what` names the event in
// each failure.
class Hand {
public:
    Hand(SideView view, int scale)
        : m_view(std::move(view))
        , m_scale(scale)
        , m_last(Look())
    {
    }

    // After values typed: the drawing at rest.
    void Typed(const std::string& what)
    {
        m_what = what;
        const Seen now = Look();
        CheckLabels(now);
        for (const Tracked& t : m_view.items) {
            const QPointF centre = t.handle->sceneBoundingRect().center();
            EXPECT_EQ(TopHandleAt(centre), t.handle)
                << m_what << ": handle " << t.handle->GetSliderId() << " has its centre under another";
        }
        m_last = now;
        m_last.atRest = true;
        Record(m_last);
    }

    // A press at the centre of a handle: at rest it grabs that handle. Where
    // a drag left the drawing, crowding its geometry forced may have left
    // another over it: the drag then takes the one the press grabbed.
    void Press(size_t item)
    {
        m_pointer = m_view.items[item].handle->sceneBoundingRect().center();
        KWScenePress(m_view.scene, m_pointer);
        const QGraphicsItem* grabbed = m_view.scene->mouseGrabberItem();
        if (m_last.atRest) {
            EXPECT_EQ(grabbed, m_view.items[item].handle)
                << m_what << ": a press on handle " << m_view.items[item].handle->GetSliderId()
                << "'s centre";
        }
        m_dragged = item;
        for (size_t i = 0; i < m_view.items.size(); ++i) {
            m_dragged = m_view.items[i].handle == grabbed ? i : m_dragged;
        }
        CheckStill("the press");
        m_start = m_last;
    }

    // The pointer moved `pixels` device pixels along the handle's travel,
    // one at a time.
    void Drag(int pixels)
    {
        const CKWQTVSliderItem* handle = m_view.items[m_dragged].handle;
        for (int i = 0; i < std::abs(pixels) && !::testing::Test::HasFailure(); ++i) {
            (handle->IsVertical() ? m_pointer.ry() : m_pointer.rx()) += pixels > 0 ? 1.0 : -1.0;
            KWSceneMove(m_view.scene, m_pointer);
            const Seen now = Look();
            CheckHeld(now);
            for (size_t j = 0; j < now.handles.size() && now.crossed == m_last.crossed; ++j) {
                EXPECT_TRUE(j == m_dragged
                    || Apart(now.handles[j].center(), m_last.handles[j].center()) <= kHandleLeap)
                    << m_what << ": handle " << m_view.items[j].handle->GetSliderId() << " leapt "
                    << Apart(now.handles[j].center(), m_last.handles[j].center()) << " from "
                    << Places(m_last) << " to " << Places(now);
            }
            CheckLabels(now);
            m_last = now;
            if ((i + 1) % m_scale == 0) {
                Record(now);
            }
        }
    }

    void Release()
    {
        KWSceneRelease(m_view.scene, m_pointer);
        CheckStill("the release");
    }

    void Redraw()
    {
        m_view.redraw();
        CheckStill("a redraw of the same values");
    }

    void Name(const std::string& what) { m_what = what; }
    const std::vector<Seen>& Record() const { return m_record; }

private:
    Seen Look() const
    {
        Seen s;
        for (const Tracked& t : m_view.items) {
            s.handles.push_back(InUnits(t.handle->sceneBoundingRect(), m_scale));
            const auto* label = dynamic_cast<const CKWQTSceneLabel*>(t.label);
            s.labels.push_back(InUnits(t.label->mapRectToScene(label->InkRect()), m_scale));
        }
        s.crossed = m_view.crossed();
        return s;
    }

    void Record(const Seen& now)
    {
        m_record.push_back(now);
        m_record.back().what = m_what;
    }

    const CKWQTVSliderItem* TopHandleAt(const QPointF& point) const
    {
        for (QGraphicsItem* item : m_view.scene->items(point, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
            if (const auto* handle = dynamic_cast<const CKWQTVSliderItem*>(item)) {
                return handle;
            }
        }
        return nullptr;
    }

    void CheckStill(const char* event)
    {
        const Seen now = Look();
        for (size_t i = 0; i < now.handles.size(); ++i) {
            EXPECT_LE(Apart(now.handles[i].center(), m_last.handles[i].center()), kStill)
                << m_what << ": " << event << " moved handle " << m_view.items[i].handle->GetSliderId();
            EXPECT_LE(Apart(now.labels[i].topLeft(), m_last.labels[i].topLeft()), kStill)
                << m_what << ": " << event << " moved " << Text(i);
        }
        m_last = now;
    }

    void CheckHeld(const Seen& now)
    {
        const CKWQTVSliderItem* handle = m_view.items[m_dragged].handle;
        const QPointF held = now.handles[m_dragged].center();
        const QPointF was = m_last.handles[m_dragged].center();
        const QPointF start = m_start.handles[m_dragged].center();
        EXPECT_EQ(handle->IsVertical() ? held.x() : held.y(), handle->IsVertical() ? start.x() : start.y())
            << m_what << ": the held handle moved across its travel";
        const double along = handle->IsVertical() ? held.y() : held.x();
        const double pointed = (handle->IsVertical() ? m_pointer.y() : m_pointer.x()) / m_scale;
        EXPECT_TRUE(std::abs(along - pointed) <= 1.0 || Apart(held, was) <= 0.5)
            << m_what << ": the held handle at " << along << " left the pointer at " << pointed;
    }

    void CheckLabels(const Seen& now)
    {
        for (size_t i = 0; i < now.labels.size(); ++i) {
            const auto onAnother = [&](const QRectF& other) {
                return &other != &now.handles[i]
                    && Apart(other.center(), now.handles[i].center()) < 2.0 * KW_HANDLE_HALF;
            };
            if (m_view.items[i].label->toPlainText().isEmpty()
                || std::any_of(now.handles.begin(), now.handles.end(), onAnother)) {
                continue;
            }
            EXPECT_LE(BoxesApart(now.labels[i], now.handles[i]), kLabelReach)
                << m_what << ": " << Text(i) << " strayed from its handle by "
                << BoxesApart(now.labels[i], now.handles[i]) << Places(now);
        }
        if (m_view.pole) {
            const QLineF pole = m_view.pole();
            const QRectF camera = now.labels.front();
            EXPECT_FALSE(camera.left() < pole.x1() / m_scale && pole.x1() / m_scale < camera.right()
                && camera.top() < pole.y2() / m_scale && pole.y1() / m_scale < camera.bottom())
                << m_what << ": " << Text(0) << " on the camera's pole";
        }
    }

public:
    static std::string Places(const Seen& seen)
    {
        std::string places;
        for (const QRectF& h : seen.handles) {
            places += " (" + std::to_string(h.center().x()) + "," + std::to_string(h.center().y()) + ")";
        }
        return places;
    }

private:
    std::string Text(size_t item) const { return m_view.items[item].label->toPlainText().toStdString(); }

    SideView m_view;
    int m_scale;
    Seen m_last;
    Seen m_start;
    size_t m_dragged = 0;
    QPointF m_pointer;
    std::string m_what;
    std::vector<Seen> m_record;
};

// ---- The two views -------------------------------------------------------------------

CKWQTSideSceneFish* FishScene(CMainFrameEventImp& frame)
{
    return dynamic_cast<CKWQTSideSceneFish*>(frame.GetFishSideView()->GetScene());
}

using Fish = CKWQTSideSceneFish;
using IPC = CKWQTVerticalSceneC;

// The handles in the order the views' ids list them: camera, person's height,
// distance.
const int kFishIds[] = { Fish::CameraHandleId, Fish::ObjectHandleId, Fish::DistanceHandleId };

SideView FishView(CMainFrameEventImp& frame)
{
    CKWQTSideSceneFish* fish = FishScene(frame);
    return { fish->GetScene(),
        { { fish->GetHandle(Fish::CameraHandleId), fish->GetCameraLabel() },
            { fish->GetHandle(Fish::ObjectHandleId), fish->GetHeightLabel() },
            { fish->GetHandle(Fish::DistanceHandleId), fish->GetDistanceLabel() } },
        [fish] { return !fish->GetValues().rightSide; },
        [fish] { fish->SetObjectHeight(fish->GetValues().objectHeight); },
        [fish] {
            const KWFishSideLayout& l = fish->GetLayout();
            return QLineF(l.lines[KW_FISH_LINE_ABOVE_CAMERA].from.x,
                l.lines[KW_FISH_LINE_ABOVE_CAMERA].from.y, l.lines[KW_FISH_LINE_BELOW_CAMERA].to.x,
                l.lines[KW_FISH_LINE_BELOW_CAMERA].to.y);
        } };
}

const int kIPCIds[] = { IPC::HeightHandleId, IPC::BlindDistanceHandleId, IPC::TargetDistanceHandleId,
    IPC::TargetHeightHandleId };

SideView IPCView(CMainFrameEventImp& frame)
{
    CKWQTVerticalSceneC* side = KWIPCSideScene(frame);
    SideView view { side->GetScene(), {}, [] { return false; },
        [side] { side->SetTarHDistance(side->GetModel().targetDistance); }, {} };
    for (int id : kIPCIds) {
        view.items.push_back({ KWSceneHandle(side->GetScene(), id), side->GetValueLabel(id) });
    }
    return view;
}

template <size_t N> size_t IndexOf(const int (&ids)[N], int id)
{
    return static_cast<size_t>(std::find(std::begin(ids), std::end(ids), id) - std::begin(ids));
}

void TypeFish(
    CMainFrameEventImp& frame, bool wall, const char* mount, const char* person, const char* distance)
{
    frame.OnFishToolClicked();
    frame.GetFishParameterSetting()->RADIO_OnClicked(
        1, static_cast<int>(wall ? kFishIdWallRadio : kFishIdCeilingRadio), POINT { 0, 0 });
    // The person first, so that a ceiling camera may come down to it.
    KWTypeFish(frame, wall, nullptr, "0.1");
    KWTypeFish(frame, wall, mount, person, distance);
}

// ---- Named drags -------------------------------------------------------------------------

// A drag of one handle from typed values: `by` units along its travel, then
// `back` units the other way; `to` in metres instead where a fisheye row
// gives it.
struct NamedDrag {
    const char* name;
    bool fish;
    bool wall;
    const char* mount;
    const char* second; // the person's height, or the IPC tilt
    const char* distance;
    int handle;
    double by;
    double back = 0.0;
    double to = std::nan("");
};

void PrintTo(const NamedDrag& row, std::ostream* os)
{
    *os << row.name;
}

class NamedDragTest : public ::testing::TestWithParam<NamedDrag> { };

TEST_P(NamedDragTest, KeepsEverythingThatMustHoldAtEveryEvent)
{
    KWOnBothScales(0, [](CMainFrameEventImp& frame, int scale) {
        const NamedDrag& row = GetParam();
        if (row.fish) {
            TypeFish(frame, row.wall, row.mount, row.second, row.distance);
        } else {
            KWTypeIPC(frame, row.mount, row.second, row.distance);
        }
        Hand hand(row.fish ? FishView(frame) : IPCView(frame), scale);
        hand.Typed(row.name);
        const size_t item = row.fish ? IndexOf(kFishIds, row.handle) : IndexOf(kIPCIds, row.handle);
        double by = row.by;
        if (!std::isnan(row.to)) {
            // Metres along the fisheye's axes, to pixels of this scale.
            const KWFishSideLayout& l = FishScene(frame)->GetLayout();
            const KWFishSideValues& v = FishScene(frame)->GetValues();
            const QPointF at = FishScene(frame)->GetHandle(row.handle)->sceneBoundingRect().center();
            by = row.handle == Fish::DistanceHandleId
                ? (l.originX + row.to * l.axisWidth / v.lengthMax - at.x()) / scale
                : (l.originY - row.to * l.axisHeight / v.heightMax - at.y()) / scale;
        }
        hand.Press(item);
        hand.Drag(static_cast<int>(std::lround(by * scale)));
        hand.Drag(static_cast<int>(std::lround(-row.back * scale)));
        hand.Release();
        hand.Redraw();
    });
}

INSTANTIATE_TEST_SUITE_P(Drags, NamedDragTest,
    ::testing::Values(
        // Walks and drags that leapt, or left the pointer, before.
        NamedDrag { "fish_wall_person_walked_in_under_the_camera", true, true, "1", "0.9", "4",
            Fish::DistanceHandleId, 0, 0, 0.0 },
        NamedDrag { "fish_wall_camera_raised_past_the_head", true, true, "0.6", "1", "0.6",
            Fish::CameraHandleId, 0, 0, 1.6 },
        NamedDrag { "fish_wall_person_grown_past_the_camera", true, true, "1", "0.6", "0.6",
            Fish::ObjectHandleId, 0, 0, 1.6 },
        NamedDrag { "fish_ceiling_person_grown_to_the_camera", true, false, "2", "1", "0.6",
            Fish::ObjectHandleId, 0, 0, 2.0 },
        NamedDrag { "fish_ceiling_camera_lowered_past_the_head", true, false, "3", "1.7", "0.6",
            Fish::CameraHandleId, 0, 0, 1.5 },
        NamedDrag { "fish_ceiling_person_walked_in_and_across", true, false, "2", "1.7", "4",
            Fish::DistanceHandleId, 0, 0, -3.5 },
        // The head level with a ceiling camera: the first pixel moves nothing
        // but the dragged handle.
        NamedDrag { "fish_level_170_person_walked_out", true, false, "1.7", "1.7", "1",
            Fish::DistanceHandleId, 60, 30 },
        NamedDrag {
            "fish_level_250_person_lowered", true, false, "2.5", "2.5", "2", Fish::ObjectHandleId, 40, 40 },
        NamedDrag {
            "fish_level_500_person_walked_in", true, false, "5", "5", "3", Fish::DistanceHandleId, -80, 20 },
        NamedDrag { "fish_level_camera_dragged_down_to_the_head", true, false, "3", "1.7", "1",
            Fish::CameraHandleId, 80, 10 },
        // A short person at the end of the distance range: each handle's
        // centre shows, and stays so.
        NamedDrag { "fish_short_person_at_10m_under_a_5m_ceiling", true, false, "5", "0.1", "10",
            Fish::ObjectHandleId, -30, 30 },
        NamedDrag { "fish_short_person_at_10m_under_a_05m_ceiling", true, false, "0.5", "0.1", "10",
            Fish::DistanceHandleId, -40, 40 },
        NamedDrag { "fish_short_person_at_10m_by_a_03m_wall", true, true, "0.3", "0.1", "10",
            Fish::DistanceHandleId, -40, 40 },
        NamedDrag { "ipc_blind_zone_along_the_ground_past_the_target", false, false, "1", "60", "3",
            IPC::BlindDistanceHandleId, 250 },
        NamedDrag {
            "ipc_blind_zone_off_the_target", false, false, "3", "30", "1", IPC::BlindDistanceHandleId, 150 },
        NamedDrag { "ipc_target_height_up", false, false, "3", "30", "1", IPC::TargetHeightHandleId, -150 },
        NamedDrag { "ipc_target_height_down_onto_the_ground", false, false, "3", "30", "1",
            IPC::TargetHeightHandleId, 60 },
        NamedDrag {
            "ipc_target_distance_out", false, false, "3", "30", "1", IPC::TargetDistanceHandleId, 150 },
        NamedDrag { "ipc_target_distance_in_past_the_blind_zone", false, false, "3", "30", "1",
            IPC::TargetDistanceHandleId, -40 },
        NamedDrag { "ipc_camera_down_to_the_target", false, false, "3", "30", "1", IPC::HeightHandleId, 120 },
        // Drags after which the release moved a label or a handle before.
        NamedDrag { "ipc_mount_1_camera_lowered", false, false, "1", "60", "3", IPC::HeightHandleId, 10, 20 },
        NamedDrag { "ipc_mount_1_blind_zone_dragged", false, false, "1", "60", "3",
            IPC::BlindDistanceHandleId, 40, 20 },
        NamedDrag {
            "ipc_mount_1_target_dragged", false, false, "1", "60", "3", IPC::TargetDistanceHandleId, -60 },
        NamedDrag { "ipc_mount_3_target_dragged_in", false, false, "3", "30", "1",
            IPC::TargetDistanceHandleId, -20, 5 },
        NamedDrag {
            "ipc_mount_7_tilt_80", false, false, "7", "80", "2", IPC::TargetDistanceHandleId, 80, 30 },
        NamedDrag { "ipc_mount_031_target_3_pixels", false, false, "0.31", "30", "0.01",
            IPC::TargetDistanceHandleId, 3 },
        NamedDrag { "ipc_mount_031_tilt_60_target_3_pixels", false, false, "0.31", "60", "0.01",
            IPC::TargetDistanceHandleId, 3 }),
    [](const ::testing::TestParamInfo<NamedDrag>& info) { return std::string(info.param.name); });

// ---- Seeded random walks -----------------------------------------------------------------

struct Walk {
    bool fish;
    unsigned seed;
};

void PrintTo(const Walk& walk, std::ostream* os)
{
    *os << (walk.fish ? "fish_" : "ipc_") << walk.seed;
}

const char* Pick(std::mt19937& random, const std::vector<const char*>& from)
{
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
}

int Between(std::mt19937& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

// Values typed at random, in the ranges the tools take, the person's height
// often the camera's; drags of a random handle by up to 120 units, back and
// forth.
std::vector<Seen> WalkAt(const Walk& walk, CMainFrameEventImp& frame, int scale)
{
    std::mt19937 random(walk.seed);
    bool wall = false;
    if (walk.fish) {
        TypeFish(frame, wall, "2", "1.7", "2");
    } else {
        KWTypeIPC(frame, "7", "30", "10");
    }
    Hand hand(walk.fish ? FishView(frame) : IPCView(frame), scale);
    for (int event = 0; event < 30 && !::testing::Test::HasFailure(); ++event) {
        const std::string what = "event " + std::to_string(event);
        if (Between(random, 0, 2) == 0) {
            if (walk.fish) {
                wall = Between(random, 0, 5) == 0 ? !wall : wall;
                const char* mount = Pick(random, { "0.3", "0.5", "1", "1.7", "2", "2.5", "3", "5" });
                const char* person = Pick(random, { "0.1", "0.9", "1", "1.7", "2.5", "5", mount, mount });
                const char* distance = Pick(random, { "0", "0.6", "1", "2", "4", "10" });
                TypeFish(frame, wall, mount, person, distance);
                hand.Typed(what + ": typed " + (wall ? "wall " : "ceiling ") + mount + "/" + person + " at "
                    + distance);
            } else {
                const char* mount = Pick(random, { "0.31", "1", "2", "3", "7", "10" });
                const char* tilt = Pick(random, { "30", "45", "60", "80", "90" });
                const char* distance = Pick(random, { "0.01", "1", "2", "3", "10", "20" });
                KWTypeIPC(frame, mount, tilt, distance);
                hand.Typed(what + ": typed " + mount + " at " + tilt + " degrees, " + distance);
            }
            continue;
        }
        const size_t item = static_cast<size_t>(Between(random, 0, walk.fish ? 2 : 3));
        hand.Name(what + ": a drag of handle " + std::to_string(walk.fish ? kFishIds[item] : kIPCIds[item]));
        hand.Press(item);
        for (int leg = 0; leg < 2; ++leg) {
            const int units = Between(random, 1, 120) * (Between(random, 0, 1) == 0 ? 1 : -1);
            hand.Drag(units * scale);
        }
        hand.Release();
        if (Between(random, 0, 3) == 0) {
            hand.Redraw();
        }
    }
    return hand.Record();
}

class WalkTest : public ::testing::TestWithParam<Walk> { };

TEST_P(WalkTest, KeepsEverythingThatMustHoldAtEveryEventAndDrawsAlikeAtBothScales)
{
    std::vector<std::vector<Seen>> records;
    KWOnBothScales(0, [&records](CMainFrameEventImp& frame, int scale) {
        records.push_back(WalkAt(GetParam(), frame, scale));
    });
    ASSERT_EQ(records.size(), 2u);
    if (::testing::Test::HasFailure()) {
        return;
    }
    ASSERT_EQ(records[0].size(), records[1].size());
    for (size_t at = 0; at < records[0].size(); ++at) {
        const Seen& one = records[0][at];
        const Seen& two = records[1][at];
        // At rest the values alone place the handles, alike at both scales
        // but for the rounding of what each scale's pictures show. A drag
        // takes its values from the pixels of its scale: over a walk they
        // part in their last digits, and with them what stands beside.
        if (!one.atRest) {
            continue;
        }
        const double alike = 3.0;
        for (size_t i = 0; i < one.handles.size(); ++i) {
            ASSERT_LE(Apart(one.handles[i].center(), two.handles[i].center()), alike)
                << "handle " << i << " at scale 2 stands apart from scale 1 at " << one.what << ":"
                << Hand::Places(one) << " and" << Hand::Places(two);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, WalkTest,
    ::testing::Values(Walk { true, 1 }, Walk { true, 2 }, Walk { true, 3 }, Walk { true, 4 },
        Walk { true, 5 }, Walk { true, 6 }, Walk { false, 1 }, Walk { false, 2 }, Walk { false, 3 },
        Walk { false, 4 }),
    [](const ::testing::TestParamInfo<Walk>& info) {
        return std::string(info.param.fish ? "fish_" : "ipc_") + std::to_string(info.param.seed);
    });

} // namespace
