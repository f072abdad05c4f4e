/*
 * Remembers a handle drag so that redraws during and after it keep the drawing steady. The scene
 * event filter notes each press; Step then snapshots every handle's centre when the pointer grabs
 * one of them, and Keeps decides before each arrangement whether that snapshot still applies.
 * While it applies, Across, Side, KeepOff, PastRange and LabelHome answer from the snapshot;
 * otherwise they give the at-rest answers they were passed. KWPlaceKeptHandles uses these to place
 * the handles: the held one is placed first and the others clear it in order.
 */
#include "ui/scenes/KWHandleHold.h"

#include "ui/scenes/KWQTVSliderItem.h"
#include "ui/scenes/KWSceneFootprints.h"

#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>

#include <cmath>
#include <utility>

namespace {

// The same handles at the same homes. QPointF's == is fuzzy: a home a value
// moved by a hair is another home.
bool SameHomes(const std::vector<KWHandleHome>& a, const std::vector<KWHandleHome>& b)
{
    // The four-iterator form also makes lists of different lengths, or the same handles in another
    // order, count as different homes.
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(), [](const KWHandleHome& p, const KWHandleHome& q) {
            return p.handle == q.handle && p.home.x() == q.home.x() && p.home.y() == q.home.y();
        });
}

} // namespace

// The scene becomes the parent, so the hold is deleted along with the scene.
CKWHandleHold::CKWHandleHold(QGraphicsScene* scene)
    : QObject(scene)
    , m_scene(scene)
{
    scene->installEventFilter(this);
}

void CKWHandleHold::Step()
{
    // The grab is looked up among the last arrangement's handles only, so a press on anything else
    // begins no drag.
    const KWHandleHome* grabbed = HomeOf(m_scene->mouseGrabberItem());
    if (grabbed == nullptr || !m_pressed) {
        return;
    }
    // Clearing the press flag means later steps of the same drag keep the first snapshot.
    m_pressed = false;
    m_beginning = true;
    m_held = grabbed->handle;
    m_start.clear();
    const QPointF half(KW_HANDLE_HALF, KW_HANDLE_HALF);
    for (const auto& [handle, home] : m_handles) {
        const QPointF centre = handle->sceneBoundingRect().center() / m_scale;
        // Example: home (100, 40) at scale 2 gives a home centre of (63, 33); a bounding box
        // centred at (64, 33) gives fromHome (1, 0), and a vertical handle keeps 1.
        const QPointF fromHome = centre - (home / m_scale + half);
        m_start.push_back({ handle, centre, handle->IsVertical() ? fromHome.x() : fromHome.y() });
    }
}

void CKWHandleHold::Restart()
{
    if (m_held != nullptr) {
        m_held = nullptr;
        // Setting the press flag lets the next Step take a fresh snapshot while the pointer still
        // grabs the handle.
        m_pressed = true;
    }
}

bool CKWHandleHold::Keeps(const std::vector<KWHandleHome>& handles, double scale)
{
    // A held handle's own drag moves its home, so homes must match only once the grab has ended; a
    // change of scale always drops the drag.
    const bool kept = m_held != nullptr && scale == m_scale
        && (m_scene->mouseGrabberItem() == m_held || SameHomes(handles, m_handles));
    m_handles = handles;
    m_scale = scale;
    // The short-circuit means m_beginning is read and cleared only for a kept arrangement, so
    // Begins is true for just the first one after Step.
    m_begins = kept && std::exchange(m_beginning, false);
    if (!kept) {
        m_held = nullptr;
        m_start.clear();
    }
    return kept;
}

double CKWHandleHold::Across(const CKWQTVSliderItem* handle, double home, double rest) const
{
    const Start* start = StartOf(handle);
    return start != nullptr ? home + start->fromHome : rest;
}

KWSide CKWHandleHold::Side(const CKWQTVSliderItem* handle, const CKWQTVSliderItem* other, KWSide rest) const
{
    const Start* mine = StartOf(handle);
    const Start* theirs = StartOf(other);
    if (mine == nullptr || theirs == nullptr) {
        return rest;
    }
    const QPointF apart = mine->centre - theirs->centre;
    const double across = handle->IsVertical() ? apart.x() : apart.y();
    // Half a unit is what one pixel's rounding may part two places drawn at
    // the same value.
    if (std::abs(across) < 0.5) {
        return rest;
    }
    return across > 0.0 ? KWSide::Higher : KWSide::Lower;
}

KWKeepOff CKWHandleHold::KeepOff(const CKWQTVSliderItem* handle, const CKWQTVSliderItem* other,
    const KWScenePoint& centre, double room, KWSide side) const
{
    const Start* mine = StartOf(handle);
    const Start* theirs = StartOf(other);
    if (mine == nullptr || theirs == nullptr) {
        return KWHandleKeepOff(centre, room, side);
    }
    const QPointF apart = mine->centre - theirs->centre;
    // Example: starts 20 apart give most 20, so the two centres keep 20 apart instead of 26;
    // starts 5 apart are raised to 14.
    return KWRoundKeepOff(
        centre, room, side, std::max(std::hypot(apart.x(), apart.y()), KW_HANDLE_CENTRE_FREE));
}

KWPastRange CKWHandleHold::PastRange() const
{
    return m_held != nullptr ? KWPastRange::StepsBack : KWPastRange::HoldsAtTheEnd;
}

QPointF CKWHandleHold::LabelHome(
    const QGraphicsItem* label, const QPointF& home, const QGraphicsItem* own) const
{
    const KWHandleHome* handle = HomeOf(own);
    const auto noted = m_labels.find(label);
    // The label's noted offset is added to the handle's current home, so the label moves with the
    // value and the drag together.
    return m_held != nullptr && handle != nullptr && noted != m_labels.end() ? handle->home + noted->second
                                                                             : home;
}

void CKWHandleHold::NoteLabel(const QGraphicsItem* label, const QGraphicsItem* own)
{
    if (const KWHandleHome* handle = HomeOf(own)) {
        m_labels[label] = label->pos() - handle->handle->offset();
    }
}

const KWHandleHome* CKWHandleHold::HomeOf(const QGraphicsItem* handle) const
{
    const auto found = std::find_if(
        m_handles.begin(), m_handles.end(), [handle](const KWHandleHome& h) { return h.handle == handle; });
    // The returned pointer points into m_handles and is only valid until the next Keeps replaces
    // that vector.
    return found != m_handles.end() ? &*found : nullptr;
}

bool CKWHandleHold::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scene && event->type() == QEvent::GraphicsSceneMousePress) {
        m_pressed = true;
    }
    // The press is passed on and never consumed; the filter only records it.
    return QObject::eventFilter(watched, event);
}

const CKWHandleHold::Start* CKWHandleHold::StartOf(const CKWQTVSliderItem* handle) const
{
    const auto start = std::find_if(
        m_start.begin(), m_start.end(), [handle](const Start& s) { return s.handle == handle; });
    return start != m_start.end() ? &*start : nullptr;
}

void KWPlaceKeptHandles(
    const CKWHandleHold& hold, const std::vector<KWHandleHome>& handles, KWLabelRoom& room)
{
    const double k = room.scale;
    // The held handle comes first, so every other handle clears it; centres[j] lines up with
    // order[j] because both grow in this order.
    const std::vector<KWHandleHome> order
        = hold.InOrder(handles, [](const KWHandleHome& h) { return h.handle; });
    std::vector<KWScenePoint> centres;
    for (const auto& [handle, home] : order) {
        KWScenePoint centre { home.x() / k + KW_HANDLE_HALF, home.y() / k + KW_HANDLE_HALF };
        double& across = handle->IsVertical() ? centre.x : centre.y;
        const double fromValue = across;
        across = hold.Across(handle, fromValue);
        if (handle != hold.Held()) {
            // With no side noted from the drag, vertical handles step to larger x and sideways
            // ones to smaller y, which is upward.
            const KWSide level = handle->IsVertical() ? KWSide::Higher : KWSide::Lower;
            std::vector<KWKeepOff> keepOff;
            for (size_t j = 0; j < centres.size(); ++j) {
                const CKWQTVSliderItem* other = order[j].handle;
                keepOff.push_back(
                    hold.KeepOff(handle, other, centres[j], 0.0, hold.Side(handle, other, level)));
            }
            across = KWAcrossClearOf(centre, handle->IsVertical(), keepOff,
                KWStepRange(handle->IsVertical(), fromValue, room.bounds), hold.PastRange());
        }
        centres.push_back(centre);
    }
    for (size_t i = 0; i < order.size(); ++i) {
        KWTakeHandleAt(order[i].handle, order[i].home, centres[i], room);
    }
}
