/*
 * Gives the places of the 3D view's pictures and markers from fixed design coordinates. The design
 * area is centred in the widget, and design points are turned into pixels by scaling them with
 * rectTimes from that origin. The person's place and the moving end of the distance line follow a
 * value's share of its axis. Each marker maps, according to the mode (IPC or fisheye, ceiling or
 * wall), to the line and icon parts it puts into named slots, and a separate list names the slots
 * cleared by a picture.
 */
#include "ui/scenes/KW3DViewGeometry.h"

#include <cmath>

namespace {

// A line part carries its ends and colour; its picture field holds KW3D_PICTURE_COUNT and its
// top-left is empty.
KW3DMarkerPart LinePart(KW3DSlot slot, KW3DRgb colour, KWScenePoint from, KWScenePoint to)
{
    return { slot, true, { from, to }, colour, KW3D_PICTURE_COUNT, {} };
}

// An icon part has no line ends and no colour, only a picture and its top-left.
KW3DMarkerPart IconPart(KW3DSlot slot, KW3DPicture picture, KWScenePoint topLeft)
{
    return { slot, false, {}, {}, picture, topLeft };
}

} // namespace

// The share of the axis, not clamped: 5 of 10 gives 0.5, and 12 of 10 gives 1.2. An axis maximum
// of zero or below gives 0 rather than dividing.
double KW3DPathFraction(double position, double axisMax)
{
    return axisMax > 0.0 ? position / axisMax : 0.0;
}

// Half the room left once the scaled design area is taken from the widget, on each axis; it is
// negative when the widget is the smaller.
KWScenePoint KW3DOrigin(double widgetWidth, double widgetHeight, double rectTimes)
{
    return { (widgetWidth - KW3D_DESIGN_WIDTH * rectTimes) / 2.0,
        (widgetHeight - KW3D_DESIGN_HEIGHT * rectTimes) / 2.0 };
}

KWScenePoint KW3DToPixels(KWScenePoint origin, double rectTimes, KWScenePoint design)
{
    return { origin.x + design.x * rectTimes, origin.y + design.y * rectTimes };
}

// A ceiling background is centred by its picture's own size, while a wall background is centred by
// the scaled wall design size, whatever its picture's size.
KWScenePoint KW3DBackgroundPos(double widgetWidth, double widgetHeight, double rectTimes, bool ceiling,
    double pictureWidth, double pictureHeight)
{
    if (ceiling) {
        return { (widgetWidth - pictureWidth) / 2.0, (widgetHeight - pictureHeight) / 2.0 };
    }
    return { (widgetWidth - KW3D_WALL_WIDTH * rectTimes) / 2.0,
        (widgetHeight - KW3D_WALL_HEIGHT * rectTimes) / 2.0 };
}

KWScenePoint KW3DPersonPos(KWScenePoint origin, double rectTimes, double position, double axisMax)
{
    // The path rises 50 px over 86 px; t is how far right of its start the
    // person stands, and 0.58 the path's slope.
    const double pathLength = rectTimes * std::sqrt(86.0 * 86.0 + 50.0 * 50.0);
    const double along = pathLength * KW3DPathFraction(position, axisMax);
    // 1.34 stands for 1 + 0.58 squared (1.3364), turning a length along the path into a step to
    // the right. With rectTimes 1 and a full share, along is about 99.48 and right about 85.9,
    // which then rises 0.58 x 85.9, about 49.8 px.
    const double right = along / std::sqrt(1.34);
    return { origin.x + 93.0 * rectTimes + right - 6.0 * rectTimes,
        origin.y + 185.0 * rectTimes - 0.58 * right - 13.0 * rectTimes };
}

KWSceneLine KW3DHDistanceLine(double position, double axisMax)
{
    // The moving end starts one pixel left of the fixed one, so the line
    // never collapses to nothing.
    const double fraction = KW3DPathFraction(position, axisMax);
    // These are design units, not scaled by rectTimes. A share of 0 gives (95, 207) to (94, 207),
    // and a share of 1 reaches (193, 153).
    return { { 95.0, 207.0 }, { 94.0 + 99.0 * fraction, 207.0 - 54.0 * fraction } };
}

std::vector<KW3DMarkerPart> KW3DMarkerParts(KW3DMarker marker, const KW3DMarkerMode& mode)
{
    // Install height differs for IPC, fisheye ceiling and fisheye wall; resolution and angle do
    // not depend on the mode. HDistance and ObjDistance share the distance slots, and Resolution
    // and ObjHeight share the vertical line and second height icon slots.
    switch (marker) {
    case KW3DMarker::InstallHeight:
        if (!mode.fisheye) {
            return { LinePart(
                         KW3D_SLOT_INSTALL_HEIGHT_LINE, KW3D_INSTALL_HEIGHT_COLOUR, { 87, 164 }, { 87, 194 }),
                IconPart(KW3D_SLOT_INSTALL_HEIGHT_ICON, KW3D_PICTURE_HEIGHT, { 58, 172 }) };
        }
        if (mode.ceiling) {
            return { LinePart(KW3D_SLOT_INSTALL_HEIGHT_LINE, KW3D_INSTALL_HEIGHT_COLOUR, { 209, 28 },
                         { 209, 215 }),
                IconPart(KW3D_SLOT_INSTALL_HEIGHT_ICON, KW3D_PICTURE_HEIGHT, { 172, 123 }) };
        }
        return { LinePart(
                     KW3D_SLOT_INSTALL_HEIGHT_LINE, KW3D_INSTALL_HEIGHT_COLOUR, { 90, 140 }, { 90, 196 }),
            IconPart(KW3D_SLOT_INSTALL_HEIGHT_ICON, KW3D_PICTURE_HEIGHT, { 65, 160 }) };
    case KW3DMarker::Resolution:
        return { LinePart(KW3D_SLOT_RESOLUTION_LINE, KW3D_SIZE_COLOUR, { 153, 65 }, { 233, 105 }),
            LinePart(KW3D_SLOT_VERTICAL_LINE, KW3D_SIZE_COLOUR, { 234, 108 }, { 234, 169 }),
            IconPart(KW3D_SLOT_WIDTH_ICON, KW3D_PICTURE_WIDTH, { 195, 69 }),
            IconPart(KW3D_SLOT_SECOND_HEIGHT_ICON, KW3D_PICTURE_SECOND_HEIGHT, { 241, 135 }) };
    case KW3DMarker::HDistance: {
        const KWSceneLine line = KW3DHDistanceLine(mode.position, mode.axisMax);
        return { LinePart(KW3D_SLOT_DISTANCE_LINE, KW3D_DISTANCE_COLOUR, line.from, line.to),
            IconPart(KW3D_SLOT_DISTANCE_ICON, KW3D_PICTURE_DISTANCE, { 160, 184 }) };
    }
    case KW3DMarker::InstAngle:
        return { IconPart(KW3D_SLOT_ANGLE_ICON, KW3D_PICTURE_ANGLE, { 98, 155 }) };
    case KW3DMarker::ObjDistance:
        if (mode.ceiling) {
            return { LinePart(KW3D_SLOT_DISTANCE_LINE, KW3D_DISTANCE_COLOUR, { 213, 215 }, { 234, 215 }),
                IconPart(KW3D_SLOT_DISTANCE_ICON, KW3D_PICTURE_DISTANCE, { 215, 221 }) };
        }
        return { LinePart(KW3D_SLOT_DISTANCE_LINE, KW3D_DISTANCE_COLOUR, { 90, 196 }, { 207, 196 }),
            IconPart(KW3D_SLOT_DISTANCE_ICON, KW3D_PICTURE_DISTANCE, { 135, 200 }) };
    case KW3DMarker::ObjHeight:
        if (mode.ceiling) {
            return { LinePart(KW3D_SLOT_VERTICAL_LINE, KW3D_SIZE_COLOUR, { 250, 174 }, { 250, 210 }),
                IconPart(KW3D_SLOT_SECOND_HEIGHT_ICON, KW3D_PICTURE_SECOND_HEIGHT, { 260, 184 }) };
        }
        return { LinePart(KW3D_SLOT_VERTICAL_LINE, KW3D_SIZE_COLOUR, { 220, 157 }, { 220, 191 }),
            IconPart(KW3D_SLOT_SECOND_HEIGHT_ICON, KW3D_PICTURE_SECOND_HEIGHT, { 230, 160 }) };
    }
    // Reached only for a marker value not listed above, which shows no parts.
    return {};
}

const std::array<KW3DSlot, 6>& KW3DSlotsClearedByPicture()
{
    // The function-local static keeps the returned reference valid after each call. The resolution
    // line, width icon and angle icon slots are not in this list.
    static const std::array<KW3DSlot, 6> cleared { KW3D_SLOT_INSTALL_HEIGHT_LINE,
        KW3D_SLOT_INSTALL_HEIGHT_ICON, KW3D_SLOT_DISTANCE_LINE, KW3D_SLOT_DISTANCE_ICON,
        KW3D_SLOT_VERTICAL_LINE, KW3D_SLOT_SECOND_HEIGHT_ICON };
    return cleared;
}
