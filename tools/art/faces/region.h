// Regions: shapes as "is this pixel inside", sampling pixel centres, combined with | & - and mirrored.
#pragma once

#include "art/canvas.h"

#include <functional>
#include <vector>

namespace face_art {

using Region = std::function<bool(int, int)>;

struct Point {
    double x, y;
};

Region ellipse(double cx, double cy, double rx, double ry);
Region box(double x0, double y0, double x1, double y1);
Region polygon(std::vector<Point> p);

// A blob around a centre whose radius at each angle (radians, 0 = right, -pi/2 = up) is given.
Region polar(double cx, double cy, std::function<double(double)> radius);

// Everything on or below a broken line through the points (sorted by x).
Region below(std::vector<Point> edge);

inline Region operator|(Region a, Region b) { return [=](int x, int y) { return a(x, y) || b(x, y); }; }
inline Region operator&(Region a, Region b) { return [=](int x, int y) { return a(x, y) && b(x, y); }; }
inline Region operator-(Region a, Region b) { return [=](int x, int y) { return a(x, y) && !b(x, y); }; }
inline Region shifted(Region r, int dx, int dy) { return [=](int x, int y) { return r(x - dx, y - dy); }; }
Region mirrored(Region r, double axis = 50);
Region nothing();

// Spikes on an elliptic base: each spike has a direction (degrees), a length and a half width
// (degrees); the radius rises to a point, so hair reads as sharp strands.
struct Spike {
    double degrees, length, half_width;
};

Region spiky(double cx, double cy, double rx, double ry, std::vector<Spike> spikes);

// A rounded blob with scalloped edges: curls.
Region curly(double cx, double cy, double rx, double ry, int curls, double depth);

// A many-pointed star, for bursts of light and impacts.
Region star(double cx, double cy, double inner, double outer, int points, double turn = 0, double squash = 1);

// A thick straight stroke with round ends.
Region stroke(Point a, Point b, double half_width);

}  // namespace face_art
