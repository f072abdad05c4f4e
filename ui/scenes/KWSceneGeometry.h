#pragma once
// Plain value types for the scene views' Qt-free geometry, so that their
// numbers can be computed and tested without a window.

// Metres to feet; the views convert every stored length by it when the unit
// changes.
constexpr double KW_FEET_PER_METRE = 3.2808399;

// A stored length into metres (metric) or into feet. Divided, not multiplied
// by the inverse, so that there and back returns it as closely as the
// division allows.
inline double KWConvertLength(double length, bool metric)
{
    return metric ? length / KW_FEET_PER_METRE : length * KW_FEET_PER_METRE;
}

// The ten-digit value of pi the drawings use; reported angles depend on it in
// their last digits.
constexpr double KW_SCENE_PI = 3.1415926535;

// Degrees to radians and back with that value of pi.
inline double KWSceneRadians(double degrees)
{
    return degrees * KW_SCENE_PI / 180.0;
}

inline double KWSceneDegrees(double radians)
{
    return radians * 180.0 / KW_SCENE_PI;
}

// The top of a person's height handle, a 26-pixel round picture at scale 1,
// for a person `personPixels` tall standing on the floor at `floorY`: the
// handle stands centred on the person's head, but no lower than half a
// handle and a gap above the floor. The handles centred on the floor line
// then show their centres whatever the person's height, and so does the
// person's, which still holds the pointer that drags it down to the floor.
inline double KWPersonHandleTop(double floorY, double personPixels, double scale)
{
    const double half = 13.0 * scale;
    const double lowest = half + 2.0 * scale;
    return floorY - (personPixels > lowest ? personPixels : lowest) - half;
}

struct KWScenePoint {
    double x = 0.0;
    double y = 0.0;
};

inline bool operator==(const KWScenePoint& a, const KWScenePoint& b)
{
    return a.x == b.x && a.y == b.y;
}

struct KWSceneLine {
    KWScenePoint from;
    KWScenePoint to;
};

// The bounds a handle's centre may take, in scene coordinates.
struct KWSceneRange {
    double min = 0.0;
    double max = 0.0;
};
