#include "ui/scenes/KWHandleHold.h"

#include "ui/scenes/KWQTVSliderItem.h"

#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>

#include <cmath>
#include <utility>

namespace {

// QPointF's == is fuzzy: a home a value moved by a hair is another home.
bool SameHomes(const std::vector<QPointF>& a, const std::vector<QPointF>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](const QPointF& p, const QPointF& q) { return p.x() == q.x() && p.y() == q.y(); });
}

} // namespace

CKWHandleHold::CKWHandleHold(QGraphicsScene* scene)
    : QObject(scene)
    , m_scene(scene)
{
    scene->installEventFilter(this);
}

void CKWHandleHold::Step()
{
    const auto grabbed = std::find(m_handles.begin(), m_handles.end(), m_scene->mouseGrabberItem());
    if (grabbed == m_handles.end() || !m_pressed) {
        return;
    }
    m_pressed = false;
    m_beginning = true;
    m_held = *grabbed;
    m_start.clear();
    const QPointF half(KW_HANDLE_HALF, KW_HANDLE_HALF);
    for (size_t i = 0; i < m_handles.size(); ++i) {
        const QPointF centre = m_handles[i]->sceneBoundingRect().center() / m_scale;
        const QPointF fromHome = centre - (m_homes[i] / m_scale + half);
        m_start.push_back({ m_handles[i], centre, m_handles[i]->IsVertical() ? fromHome.x() : fromHome.y() });
    }
}

void CKWHandleHold::Restart()
{
    if (m_held != nullptr) {
        m_held = nullptr;
        m_pressed = true;
    }
}

bool CKWHandleHold::Keeps(
    const std::vector<const CKWQTVSliderItem*>& handles, const std::vector<QPointF>& homes, double scale)
{
    const bool kept = m_held != nullptr && handles == m_handles && scale == m_scale
        && (m_scene->mouseGrabberItem() == m_held || SameHomes(homes, m_homes));
    m_handles = handles;
    m_homes = homes;
    m_scale = scale;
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
    return KWRoundKeepOff(centre, room, side, std::max(std::hypot(apart.x(), apart.y()), KW_HANDLE_CENTRE_FREE));
}

KWPastRange CKWHandleHold::PastRange() const
{
    return m_held != nullptr ? KWPastRange::StepsBack : KWPastRange::HoldsAtTheEnd;
}

void CKWHandleHold::NoteLabel(const QGraphicsItem* label, const CKWQTVSliderItem* handle)
{
    const QPointF beside = label->pos() - handle->offset();
    const auto noted = std::find_if(m_labels.begin(), m_labels.end(),
        [label](const std::pair<const QGraphicsItem*, QPointF>& l) { return l.first == label; });
    if (noted != m_labels.end()) {
        noted->second = beside;
    } else {
        m_labels.emplace_back(label, beside);
    }
}

QPointF CKWHandleHold::LabelHome(
    const QGraphicsItem* label, const QPointF& home, const QPointF& handleHome) const
{
    const auto noted = std::find_if(m_labels.begin(), m_labels.end(),
        [label](const std::pair<const QGraphicsItem*, QPointF>& l) { return l.first == label; });
    return m_held != nullptr && noted != m_labels.end() ? handleHome + noted->second : home;
}

bool CKWHandleHold::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scene && event->type() == QEvent::GraphicsSceneMousePress) {
        m_pressed = true;
    }
    return QObject::eventFilter(watched, event);
}

const CKWHandleHold::Start* CKWHandleHold::StartOf(const CKWQTVSliderItem* handle) const
{
    const auto start = std::find_if(
        m_start.begin(), m_start.end(), [handle](const Start& s) { return s.handle == handle; });
    return start != m_start.end() ? &*start : nullptr;
}
