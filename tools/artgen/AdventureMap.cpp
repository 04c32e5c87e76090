/*
 * Paints the level map back to front with cairo, so the order of the calls in drawAdventureMap
 * decides what covers what. River and road each start as a few control points, which smoothPath
 * turns into a curve on the context and a list of samples. The painting steps lay the curve again
 * for their strokes, while the samples tell the bridge where to lie and the woods where not to
 * grow. One Rng runs through the meadow and then the woods, so a change in how many values the
 * meadow draws also moves the trees.
 */
#include "AdventureMap.h"

#include "Backgrounds.h"
#include "Scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

namespace {

// The road starts at kVillage, between the two huts, and ends at kCastleGate, 8 pixels above the
// point the castle is drawn at.
constexpr Point kVillage{30, 670}, kCastleGate{1200, 312};
constexpr Point kCastle{1200, 320};

using Polyline = std::vector<Point>;

// Catmull-Rom through the points, as one Bezier path; also returns a sampled polyline
// for distance tests.
Polyline smoothPath(cairo_t* cr, const std::vector<Point>& p) {
    // The list must hold at least one point, since p[0] is read unchecked. The curve stays on the
    // context as the current path, so the caller has to stroke it or drop it.
    Polyline samples;
    cairo_move_to(cr, p[0].x, p[0].y);
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        // The first and last segments have no outer neighbour, so the end point stands in for it.
        // On the road's first segment a and b are both (30, 670), c is (130, 590) and d is (290,
        // 520), which gives c1 = (46.7, 656.7) and c2 = (86.7, 615).
        const Point& a = p[i == 0 ? 0 : i - 1];
        const Point& b = p[i];
        const Point& c = p[i + 1];
        const Point& d = p[std::min(i + 2, p.size() - 1)];
        Point c1{b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6};
        Point c2{c.x - (d.x - b.x) / 6, c.y - (d.y - b.y) / 6};
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, c.x, c.y);
        // Samples run from t = 0 to 23/24. The segment's end is left out because the next one
        // starts there, and only the last point is added after the loop. The road's 12 points give
        // 11 * 24 + 1 = 265 samples.
        for (int k = 0; k < 24; ++k) {
            double t = k / 24.0, u = 1 - t;
            samples.push_back({u * u * u * b.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * c.x,
                               u * u * u * b.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * c.y});
        }
    }
    samples.push_back(p.back());
    return samples;
}

// Measures to the nearest sample, not to the line between samples, so the result can be slightly
// too large. That is close enough while samples lie a few pixels apart. An empty line gives 1e9.
double distanceTo(const Polyline& line, double x, double y) {
    double best = 1e9;
    for (const Point& s : line) best = std::min(best, std::hypot(s.x - x, s.y - y));
    return best;
}

std::vector<Point> roadPoints() {
    std::vector<Point> p{kVillage};
    p.insert(p.end(), kLevelSpots.begin(), kLevelSpots.end());
    p.push_back(kCastleGate);
    return p;
}

// The curve starts above the picture, which keeps its round cap out of sight, and ends inside the
// lake, which is painted over it.
std::vector<Point> riverPoints() {
    // Crosses the road once, between levels 6 and 7, where the bridge goes.
    return {{790, -30}, {740, 100}, {790, 210}, {762, 315}, {745, 420}, {820, 540}, {960, 610}, {1080, 640}};
}

void meadow(cairo_t* cr, Rng& rng) {
    verticalGradient(cr, 0, kScreenH, hex(0xa8d878), hex(0x84c060));
    for (int i = 0; i < 26; ++i) {
        ellipse(cr, rng.range(0, kScreenW), rng.range(0, kScreenH), rng.range(80, 200), rng.range(40, 90));
        fillPath(cr, withAlpha(i % 2 ? hex(0xc8ec98) : hex(0x6aa84c), 0.22));
    }
}

// The 52 wide stroke under the 40 wide one leaves a 6 pixel bank on each side. The lake gets its
// rim the same way, from a larger ellipse below a smaller one.
void water(cairo_t* cr) {
    smoothPath(cr, riverPoints());
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokePath(cr, hex(0x7ab0c8), 52);
    smoothPath(cr, riverPoints());
    strokePath(cr, hex(0x8ed0f0), 40);
    smoothPath(cr, riverPoints());
    strokePath(cr, withAlpha(kWhite, 0.25), 8);
    ellipse(cr, 1150, 640, 170, 90);
    fillPath(cr, hex(0x7ab0c8));
    ellipse(cr, 1150, 640, 158, 80);
    fillPath(cr, hex(0x8ed0f0));
    ellipse(cr, 1110, 615, 70, 18);
    fillPath(cr, withAlpha(kWhite, 0.3));
}

void road(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    smoothPath(cr, roadPoints());
    strokePath(cr, hex(0xb08a58), 46);
    smoothPath(cr, roadPoints());
    strokePath(cr, hex(0xecd6a0), 36);
    // Dashes are 14 on and 18 off, but the round caps of a 5 wide line add 2.5 at each end, so
    // about 19 show and 13 stay open.
    const double dash[] = {14, 18};
    cairo_set_dash(cr, dash, 2, 0);
    smoothPath(cr, roadPoints());
    strokePath(cr, withAlpha(hex(0xc8a878), 0.8), 5);
    // Dashing is context state: left on, it would also break up the bridge rails and the clearing
    // outlines.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void bridge(cairo_t* cr, const Polyline& roadLine, const Polyline& riverLine) {
    // Where road and river come closest, lay planks across along the road.
    std::size_t best = 0;
    double bestD = 1e9;
    // The first and last samples are skipped so that best - 1 and best + 1 exist below. This needs
    // a road of at least three samples.
    for (std::size_t i = 1; i + 1 < roadLine.size(); ++i) {
        double d = distanceTo(riverLine, roadLine[i].x, roadLine[i].y);
        if (d < bestD) { bestD = d; best = i; }
    }
    const Point& a = roadLine[best - 1];
    const Point& b = roadLine[best + 1];
    cairo_save(cr);
    cairo_translate(cr, roadLine[best].x, roadLine[best].y);
    // The direction from the sample before to the one after turns the x axis along the road. The
    // deck is then 88 long, enough for the 52 wide river, and 52 across, a little more than the 46
    // wide road.
    cairo_rotate(cr, std::atan2(b.y - a.y, b.x - a.x));
    roundedRect(cr, -44, -26, 88, 52, 6);
    fillPath(cr, hex(0x9a6a3a));
    for (double x = -40; x < 40; x += 11) {
        cairo_rectangle(cr, x, -24, 9, 48);
        fillPath(cr, hex(0xc08a50));
    }
    for (double y : {-27.0, 27.0}) {
        cairo_move_to(cr, -46, y);
        cairo_line_to(cr, 46, y);
        strokePath(cr, hex(0x6a4428), 6);
    }
    cairo_restore(cr);
}

// Comes after the road so that the discs cover it and each level icon gets a plain ground.
void clearings(cairo_t* cr) {
    for (const Point& s : kLevelSpots) {
        ellipse(cr, s.x, s.y + 6, 70, 58);
        fillPath(cr, withAlpha(hex(0x6a8a40), 0.25));
        ellipse(cr, s.x, s.y, 64, 54);
        fillPath(cr, hex(0xd8e8a0));
        ellipse(cr, s.x, s.y, 64, 54);
        strokePath(cr, withAlpha(hex(0x8ab060), 0.8), 3);
    }
}

// The point (x, y) is the middle of the hut's foot; walls and roof rise from it towards smaller y.
void hut(cairo_t* cr, double x, double y, Colour roof) {
    cairo_rectangle(cr, x - 22, y - 26, 44, 26);
    fillPath(cr, hex(0xf0e0c0));
    cairo_move_to(cr, x - 30, y - 24);
    cairo_line_to(cr, x, y - 50);
    cairo_line_to(cr, x + 30, y - 24);
    cairo_close_path(cr);
    fillPath(cr, roof);
    cairo_rectangle(cr, x - 6, y - 16, 12, 16);
    fillPath(cr, hex(0x8a5a3a));
}

void scatterWoods(cairo_t* cr, Rng& rng, const Polyline& roadLine, const Polyline& riverLine) {
    struct Tree { double x, y, s; bool pine; };
    std::vector<Tree> trees;
    // Stops at 110 trees or after 900 tries, so a crowded map ends up with fewer trees instead of
    // looping forever.
    for (int i = 0; i < 900 && trees.size() < 110; ++i) {
        double x = rng.range(10, kScreenW - 10), y = rng.range(60, kScreenH + 20);
        // Trees stand on their foot but their crown rises above it: both must stay
        // off the road, the water and the clearings.
        double s = rng.range(42, 62), crownY = y - s * 0.9;
        // The lake test is an ellipse 20 pixels larger than the painted lake in both radii, and
        // the last term keeps the mountain corner free.
        bool clear = distanceTo(roadLine, x, y) > 50 && distanceTo(roadLine, x, crownY) > 56 &&
                     distanceTo(riverLine, x, y) > 44 && distanceTo(riverLine, x, crownY) > 48 &&
                     std::hypot((x - 1150) / 190, (y - 640) / 110) > 1 &&
                     std::hypot(x - kCastle.x, y - kCastle.y) > 110 && !(x < 470 && y < 290);
        for (const Point& p : kLevelSpots)
            clear = clear && std::hypot(p.x - x, p.y - y) > 86 && std::hypot(p.x - x, p.y - crownY) > 96;
        for (const Tree& t : trees) clear = clear && std::hypot(t.x - x, t.y - y) > 36;
        // The pine draw happens only for an accepted tree, so changing any distance above also
        // shifts the random values of the trees after it.
        if (clear) trees.push_back({x, y, s, rng.range(0, 1) < 0.4});
    }
    // Sorted by foot, top to bottom, so that a tree standing further down overlaps those behind
    // it.
    std::sort(trees.begin(), trees.end(), [](const Tree& a, const Tree& b) { return a.y < b.y; });
    for (const Tree& t : trees) {
        if (t.pine)
            pineTree(cr, t.x, t.y, t.s * 1.2, hex(0x3f8a58));
        else
            roundTree(cr, t.x, t.y, t.s, hex(0x4f9a46));
    }
}

void mapMountains(cairo_t* cr) {
    // Each row is x, y and size, with the back range listed first so the front one covers it. The
    // first row gives a base at 150 + 54 = 204, a tip at 84 and a half width of 84.
    const double peaks[][3] = {{80, 150, 120}, {190, 120, 150}, {310, 160, 120},
                               {130, 250, 100}, {250, 240, 110}, {380, 250, 90}};
    for (const auto& p : peaks) {
        double x = p[0], base = p[1] + p[2] * 0.45, h = p[2], w = p[2] * 0.7;
        cairo_move_to(cr, x - w, base);
        cairo_line_to(cr, x, base - h);
        cairo_line_to(cr, x + w, base);
        cairo_close_path(cr);
        fillPath(cr, hex(0xb0a890));
        cairo_move_to(cr, x, base - h);
        cairo_line_to(cr, x + w, base);
        cairo_line_to(cr, x + w * 0.15, base);
        cairo_close_path(cr);
        fillPath(cr, hex(0x8a8270));
        cairo_move_to(cr, x, base - h);
        cairo_line_to(cr, x + w * 0.28, base - h * 0.6);
        cairo_line_to(cr, x + w * 0.05, base - h * 0.66);
        cairo_line_to(cr, x - w * 0.1, base - h * 0.56);
        cairo_line_to(cr, x - w * 0.3, base - h * 0.6);
        cairo_close_path(cr);
        fillPath(cr, hex(0xfaf8f0));
    }
}

}  // namespace

void drawAdventureMap(cairo_t* cr) {
    Rng rng(71);
    meadow(cr, rng);
    const Polyline riverLine = smoothPath(cr, riverPoints());
    // Drops the curve, which was laid only for its samples. Otherwise it would still be on the
    // context and be stroked with the next shape.
    cairo_new_path(cr);
    const Polyline roadLine = smoothPath(cr, roadPoints());
    cairo_new_path(cr);
    water(cr);
    mapMountains(cr);
    road(cr);
    bridge(cr, roadLine, riverLine);
    clearings(cr);
    hut(cr, 60, 560, hex(0xc85a3a));
    hut(cr, 40, 720, hex(0x5a7ac8));
    scatterWoods(cr, rng, roadLine, riverLine);
    castle(cr, kCastle.x, kCastle.y, 140, hex(0xd8d0e0), hex(0x4a5ab8));
    soften(cr, 0.05, 0.3);
}

}  // namespace art
