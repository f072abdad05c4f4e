#pragma once
// What a drag of a handle keeps: the handle the pointer drags, from its first
// drag step, and the drawing the drag began from. In a drag each handle
// starts from where it stood then, from its home across its travel, and
// keeps to the side of each other handle that it stood on then: the held one
// stays put across its travel, under the pointer, and the others make room
// for it from where they were, so that nothing leaps. Letting go changes
// nothing: the drawing stays as the drag left it, through any redraw, until
// a value set from outside moves a handle's home, and only then is it
// arranged from the values alone again. So a press, a release and a redraw
// of the same values move nothing. GUI thread only.

#include "ui/scenes/KWHandleClearance.h"

#include <QObject>
#include <QPointF>

#include <algorithm>
#include <unordered_map>
#include <vector>

class CKWQTVSliderItem;
class QGraphicsItem;
class QGraphicsScene;
struct KWLabelRoom;

// A handle of a view and the offset its value gives it (scene pixels).
struct KWHandleHome {
    CKWQTVSliderItem* handle = nullptr;
    QPointF home;
};

class CKWHandleHold : public QObject {
public:
    // Watches the scene for presses, each of which may begin a drag.
    explicit CKWHandleHold(QGraphicsScene* scene);

    // A drag step: the first after a press of one of the view's handles
    // begins the drag from the drawing as it stands.
    void Step();
    // Forgets the drag, so that the arrangement about to be made follows the
    // values alone, and begins it again from that drawing at the next step:
    // for a change of the drawing's sides that no drag keeps to.
    void Restart();
    // Whether the arrangement about to be made keeps what a drag left: while
    // a handle is held, and after as long as the handles' homes are those it
    // left. A drag not kept is forgotten. `handles` are the view's, in the
    // order in which they make room at rest, each for those before it;
    // `scale` is scene pixels per unit.
    bool Keeps(const std::vector<KWHandleHome>& handles, double scale);
    // Whether the arrangement about to be made is a drag's first.
    bool Begins() const { return m_begins; }
    // The handle a kept drag holds or held; null at rest.
    const CKWQTVSliderItem* Held() const { return m_held; }
    // `items`, each of one handle (`handleOf` gives it), in the order in which
    // they make room, each for those before it: the one a kept drag holds
    // first, the others as given.
    template <class Item, class HandleOf>
    std::vector<Item> InOrder(std::vector<Item> items, HandleOf handleOf) const
    {
        std::stable_partition(items.begin(), items.end(),
            [&](const Item& item) { return m_held != nullptr && handleOf(item) == m_held; });
        return items;
    }
    // Where a handle's centre starts across its travel (units): in a kept
    // drag as far from `home`, where its value puts it, as the drag found it;
    // else at `rest`, home unless given.
    double Across(const CKWQTVSliderItem* handle, double home, double rest) const;
    double Across(const CKWQTVSliderItem* handle, double home) const { return Across(handle, home, home); }
    // The side of `other` that `handle` keeps to across its own travel: in a
    // kept drag the one it stood on when the drag began, `rest` where the two
    // stood level; else `rest`.
    KWSide Side(const CKWQTVSliderItem* handle, const CKWQTVSliderItem* other, KWSide rest) const;
    // What `handle` keeps off of `other`, centred at `centre` (units), to
    // `side` and `room` more apart sideways: at rest box to box; in a kept
    // drag round about it (KWRoundKeepOff), no farther apart than the drag
    // found the two, lest they part at a leap, nor nearer than each centre
    // shows.
    KWKeepOff KeepOff(const CKWQTVSliderItem* handle, const CKWQTVSliderItem* other,
        const KWScenePoint& centre, double room, KWSide side) const;
    // In a kept drag a handle steps aside as a drag asks (StepsBack), at
    // rest it holds at the end of its range.
    KWPastRange PastRange() const;

    // Where a label whose home is `home` starts from, `own` being what it
    // labels: in a kept drag, where `own` is one of the handles, from where
    // it stood beside it in the drawing before, so that it moves only as far
    // as the drag makes it; else from home.
    QPointF LabelHome(const QGraphicsItem* label, const QPointF& home, const QGraphicsItem* own) const;
    // Notes where `label` stands from `own`, where that is a handle.
    void NoteLabel(const QGraphicsItem* label, const QGraphicsItem* own);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where a handle's centre stood (units) when the drag began, and how far
    // from its home across its travel.
    struct Start {
        const CKWQTVSliderItem* handle = nullptr;
        QPointF centre;
        double fromHome = 0.0;
    };
    const Start* StartOf(const CKWQTVSliderItem* handle) const;
    const KWHandleHome* HomeOf(const QGraphicsItem* handle) const;

    QGraphicsScene* m_scene;
    const CKWQTVSliderItem* m_held = nullptr;
    // A press came, and no drag step since.
    bool m_pressed = false;
    // A drag began, and no arrangement since.
    bool m_beginning = false;
    bool m_begins = false;
    // The handles and homes of the last arrangement, and its scale.
    std::vector<KWHandleHome> m_handles;
    double m_scale = 1.0;
    std::vector<Start> m_start;
    // Where each label stood from its handle's offset, as last drawn.
    std::unordered_map<const QGraphicsItem*, QPointF> m_labels;
};

// The handles of a kept drag, each from where the drag found it: the held
// one stays there, each other makes room for those before it in the hold's
// order (CKWHandleHold::KeepOff) within KWStepRange, the ground's rising and
// the others stepping right where the drag found them level. Takes them into
// the room as KWTakeHandleAt does.
void KWPlaceKeptHandles(
    const CKWHandleHold& hold, const std::vector<KWHandleHome>& handles, KWLabelRoom& room);
