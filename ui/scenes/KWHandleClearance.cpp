#include "ui/scenes/KWHandleClearance.h"

#include <algorithm>
#include <cmath>
#include <utility>

KWKeepOff KWHandleKeepOff(const KWScenePoint& centre, double room, KWSide side)
{
    const double across = KW_HANDLE_HALF + room;
    return { { centre.x - across, centre.y - KW_HANDLE_HALF, centre.x + across, centre.y + KW_HANDLE_HALF },
        KW_HANDLE_HALF, side };
}

KWKeepOff KWRoundKeepOff(const KWScenePoint& centre, double room, KWSide side, double most)
{
    const double apart = std::min(2.0 * KW_HANDLE_HALF, most);
    const double across = std::min(room, std::max(0.0, most - apart));
    return { { centre.x - across, centre.y, centre.x + across, centre.y }, apart, side };
}

KWSceneRange KWStepRange(bool travelsVertically, double across, const KWSceneBox& bounds, double reach)
{
    if (travelsVertically) {
        return { std::max(across - reach, bounds.left + KW_HANDLE_HALF),
            std::min(across + reach, bounds.right - KW_HANDLE_HALF) };
    }
    return { across - 2.0 * KW_HANDLE_HALF,
        std::min(across + KW_HANDLE_STEP, bounds.bottom - KW_HANDLE_HALF) };
}

double KWAcrossClearOf(const KWScenePoint& centre, bool travelsVertically,
    const std::vector<KWKeepOff>& keepOff, const KWSceneRange& range, KWPastRange pastRange)
{
    const double along = travelsVertically ? centre.y : centre.x;
    double across = travelsVertically ? centre.x : centre.y;
    // Those it passes near enough to keep off, nearest along its travel last
    // (kept from call to call: a drag step asks many times).
    thread_local std::vector<std::pair<double, size_t>> byOff;
    byOff.clear();
    for (size_t i = 0; i < keepOff.size(); ++i) {
        const KWKeepOff& k = keepOff[i];
        const double alongLow = travelsVertically ? k.box.top : k.box.left;
        const double alongHigh = travelsVertically ? k.box.bottom : k.box.right;
        const double off = std::max({ 0.0, alongLow - along, along - alongHigh });
        if (off < k.apart) {
            byOff.emplace_back(off, i);
        }
    }
    std::sort(byOff.begin(), byOff.end(), [](const auto& a, const auto& b) {
        return a.first > b.first || (a.first == b.first && a.second < b.second);
    });
    for (const auto& [off, index] : byOff) {
        const KWKeepOff* k = &keepOff[index];
        // Round about the box: the nearer the handle passes along its travel,
        // the farther across it keeps.
        const double reach = std::sqrt(k->apart * k->apart - off * off);
        const double from = (travelsVertically ? k->box.left : k->box.top) - reach;
        const double to = (travelsVertically ? k->box.right : k->box.bottom) + reach;
        if (pastRange == KWPastRange::StepsBack) {
            // Past the end of `range` it steps back as far as the other
            // reaches past; it steps aside the more the nearer the other
            // passes, back smoothly even to a place on the other's far side.
            const double target = k->side == KWSide::Higher
                ? (to <= range.max ? to : 2.0 * range.max - to)
                : (from >= range.min ? from : 2.0 * range.min - from);
            const double step
                = k->side == KWSide::Higher ? std::max(0.0, target - across) : std::min(0.0, target - across);
            across += step * reach / k->apart;
        } else if (to > range.min && from < range.max) {
            across = k->side == KWSide::Higher ? std::max(across, to) : std::min(across, from);
        }
    }
    return std::min(std::max(across, range.min), range.max);
}
