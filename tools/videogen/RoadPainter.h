// Paints the frames of one training course video: a runner seen from behind on a road that
// scrolls towards the camera, with trees beside it, a fork with a board over each road at
// every road choice, a gate showing the target at every target check and a finish line.
//
// The world is a flat ground seen from a camera at a fixed height that moves forward at a
// constant speed; the runner stays a fixed distance ahead of it. Each event is placed so
// that at its frame it stands right in front of the runner, and it comes into view about
// four seconds earlier as it approaches from the horizon.
#pragma once

#include <cairo.h>

#include <string>

#include "CourseArt.h"

namespace videogen {

class RoadPainter {
 public:
  explicit RoadPainter(const CourseArt& art) : art_(art) {}

  // Paints frame `frame` (0-based) over the whole kWidth x kHeight surface of `cr`.
  // Pure: the same frame always gives the same picture.
  void paint(cairo_t* cr, int frame) const;

 private:
  void paintSky(cairo_t* cr) const;
  void paintGround(cairo_t* cr, double camZ) const;
  void paintRoad(cairo_t* cr, double camZ) const;
  void paintRoadMarks(cairo_t* cr, double camZ) const;
  void paintFinishLine(cairo_t* cr, double camZ) const;
  void paintSprites(cairo_t* cr, int frame) const;  // trees, boards, gates, runner
  void paintTree(cairo_t* cr, double x, double z, double height) const;
  void paintFork(cairo_t* cr, int choice, double z) const;
  static std::string boardText(const char* modifier);
  void paintGate(cairo_t* cr, int check, double z) const;
  void paintRunner(cairo_t* cr, int frame) const;

  const CourseArt& art_;
};

}  // namespace videogen
