/*
 * Turns the fisheye side view's values and scene size into pixel places, and turns dragged pixels
 * back into values. The layout function sets the origin and axes first, then derives the lines,
 * handles, ranges and labels from them. Camera range, object handle and person are separate
 * functions that read the layout's axes and objectX, so a height drag can refresh just those. The
 * drag functions invert the height and distance mappings, round to hundredths, and refuse while an
 * axis has no length.
 */
#include "ui/scenes/KWSideSceneFishGeometry.h"

#include "base/KWRoundToHundredths.h"

#include <algorithm>

namespace {

// A scene narrower or shorter than twice the margin leaves an axis zero or negative.
bool AxesHaveLength(const KWFishSideLayout& layout)
{
    return layout.axisWidth > 0.0 && layout.axisHeight > 0.0;
}

double HeightLabelX(const KWFishSideValues& v, double objectX, bool across)
{
    // A ceiling mount flips the flag, and so does across. A wall mount with rightSide puts the
    // label at objectX + 20t; a ceiling mount with rightSide puts it at objectX - 60t.
    const bool right = (v.ceiling ? !v.rightSide : v.rightSide) != across;
    return right ? objectX + 20.0 * v.rectTimes : objectX - 60.0 * v.rectTimes;
}

} // namespace

KWFishSideLayout KWFishSideLayoutFor(const KWFishSideValues& v, int sceneWidth, int sceneHeight)
{
    const double t = v.rectTimes;
    const double margin = 20.0 * t;
    const double w = sceneWidth;
    const double h = sceneHeight;
    KWFishSideLayout l;

    // For a 400 x 300 scene at t 1, a ceiling mount gives originX 200 and axisWidth 180, and a
    // wall mount gives 20 and 360. Both give originY 280 and axisHeight 260.
    if (v.ceiling) {
        l.originX = w * 0.5;
        l.axisWidth = w * 0.5 - margin;
    } else {
        l.originX = margin;
        l.axisWidth = w - 2.0 * margin;
    }
    l.originY = h - margin;
    l.axisHeight = h - 2.0 * margin;

    // heightMax and lengthMax must be nonzero. With heightMax 5, installHeight 3 and axisHeight
    // 260, cameraY is 104, so the camera sits at y 124. A 1.7 person is 88.4 pixels.
    l.cameraY = (v.heightMax - v.installHeight) / v.heightMax * l.axisHeight;
    l.objectPx = v.objectHeight * l.axisHeight / v.heightMax;
    l.distancePx = v.objectDistance / v.lengthMax * l.axisWidth;
    const double minObjectPx = v.minObjectHeight * l.axisHeight / v.heightMax;
    l.objectX = (!v.ceiling || v.rightSide) ? l.originX + l.distancePx : l.originX - l.distancePx;

    const double cameraTop = margin + l.cameraY;
    l.lines[KW_FISH_LINE_ABOVE_CAMERA] = { { l.originX, margin }, { l.originX, cameraTop } };
    l.lines[KW_FISH_LINE_BELOW_CAMERA] = { { l.originX, cameraTop }, { l.originX, l.originY } };
    l.lines[KW_FISH_LINE_TO_PERSON] = { { l.originX, l.originY }, { l.originX + l.distancePx, l.originY } };
    l.lines[KW_FISH_LINE_BEYOND_PERSON]
        = { { l.originX + l.distancePx, l.originY }, { l.originX + l.axisWidth, l.originY } };
    l.lines[KW_FISH_LINE_LEFT_FLOOR] = { { margin, l.originY }, { l.originX, l.originY } };

    l.cameraLabel = { l.originX + 60.0 * t, cameraTop - 13.0 * t };
    l.cameraHandle = { l.originX + 30.0 * t, cameraTop - 13.0 * t };
    // These helpers read originY, axisHeight and objectX from l, so they must come after those
    // fields are set.
    l.cameraRange = KWFishCameraRange(v, l, l.objectPx);
    l.cameraPicture = { l.originX - 24.0 * t, cameraTop - 24.0 * t };

    l.person = KWFishPersonAt(v, l, l.objectPx);
    l.objectHandle = KWFishObjectHandle(v, l, l.objectPx);
    l.distanceHandle = { l.objectX - 13.0 * t, l.originY - 13.0 * t };
    l.distanceRange = { margin, l.originX + l.axisWidth };
    // On a ceiling mount the person can not be taller than the camera hangs.
    l.objectRange = v.ceiling ? KWSceneRange { cameraTop, l.originY - minObjectPx }
                              : KWSceneRange { l.originY - l.axisHeight, l.originY - minObjectPx };

    l.distanceLabel = { l.objectX - 22.0 * t, l.originY + 8.0 * t };
    l.heightLabel = { KWFishHeightLabelX(v, l.objectX), l.originY - l.objectPx - 13.0 * t };
    return l;
}

KWSceneRange KWFishCameraRange(const KWFishSideValues& v, const KWFishSideLayout& l, double objectPx)
{
    const double lowest = l.originY - v.minInstallHeight * l.axisHeight / v.heightMax;
    // The top bound is the top margin. With minInstallHeight 0.3, lowest is 280 - 15.6 = 264.4. On
    // a ceiling mount with an 88.4-pixel person, the bound becomes min(264.4, 191.6) = 191.6.
    return { 20.0 * v.rectTimes, v.ceiling ? std::min(lowest, l.originY - objectPx) : lowest };
}

KWScenePoint KWFishObjectHandle(const KWFishSideValues& v, const KWFishSideLayout& l, double objectPx)
{
    return { l.objectX - 13.0 * v.rectTimes, KWPersonHandleTop(l.originY, objectPx, v.rectTimes) };
}

KWFishPerson KWFishPersonAt(const KWFishSideValues& v, const KWFishSideLayout& l, double objectPx)
{
    const double t = v.rectTimes;
    KWFishPerson person;
    // With objectPx 88.4 at t 1, scaleY is 0.348, which is below 0.45, so scaleX is also 0.348.
    // The picture is centred on objectX and its feet rest on originY.
    person.scaleY = objectPx / (t * KW_FISH_PERSON_HEIGHT);
    person.scaleX = std::min(person.scaleY, KW_FISH_PERSON_MAX_SCALE_X);
    person.pos = { l.objectX - t * KW_FISH_PERSON_WIDTH * person.scaleX * 0.5, l.originY - objectPx };
    return person;
}

double KWFishHeightLabelX(const KWFishSideValues& v, double objectX)
{
    return HeightLabelX(v, objectX, false);
}

double KWFishHeightLabelAcrossX(const KWFishSideValues& v, double objectX)
{
    return HeightLabelX(v, objectX, true);
}

bool KWFishHeightAtY(const KWFishSideValues& v, const KWFishSideLayout& l, double y, double& height)
{
    if (!AxesHaveLength(l)) {
        return false;
    }
    // This inverts KWFishYAtHeight. In the example above, y 191.6 gives 88.4 / 260 × 5 = 1.7.
    height = KWRoundToHundredths((l.originY - y) / l.axisHeight * v.heightMax);
    return true;
}

double KWFishYAtHeight(const KWFishSideValues& v, const KWFishSideLayout& l, double height)
{
    return l.originY - height * l.axisHeight / v.heightMax;
}

bool KWFishDistanceAtX(
    const KWFishSideValues& v, const KWFishSideLayout& l, double x, double& distance, bool& rightSide)
{
    if (!AxesHaveLength(l)) {
        return false;
    }
    const double d = x - l.originX;
    // A handle within a millionth of the axis takes the left-hand branch.
    if (d >= 1e-6) {
        // Pixels at scale 1, so that a place on the drawing gives the same
        // side at every scale.
        rightSide = v.ceiling || d <= KW_FISH_WALL_LABEL_SWITCH_PX * v.rectTimes;
        distance = KWRoundToHundredths(d / l.axisWidth * v.lengthMax);
    } else {
        // A wall mount has nothing left of the wall; a ceiling mount puts
        // the person on the camera's left.
        rightSide = !v.ceiling;
        distance = KWRoundToHundredths((l.originX - x) / l.axisWidth * v.lengthMax);
    }
    return true;
}

bool KWFishSideForDistance(const KWFishSideValues& v, double distance)
{
    // A distance of exactly 0 leaves the flag as it was.
    return (v.ceiling || distance == 0.0) ? v.rightSide : distance < KW_FISH_WALL_LABEL_SWITCH_LENGTH;
}

bool KWFishSideForMount(const KWFishSideValues& v)
{
    return v.ceiling ? v.rightSide : v.objectDistance < KW_FISH_WALL_LABEL_SWITCH_LENGTH;
}
