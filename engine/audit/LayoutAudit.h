#pragma once
// The layout audit: checks one screen, as drawn and as its object tree says, against the
// rules of a finished screen. It knows nothing of any game; the caller brings the screen
// into the state to check (see AuditRun.h for a table of states).
//
// auditScreen() collects the engine's current display list, paints it into the offscreen
// canvas (twice: once to make every texture, once command by command, reading the pixels
// behind each text and the text drawn over them) and checks:
//   text-fit       every label fits its rectangle on the lines the rectangle holds: no word
//                  broken between characters, no line wider than the box, the lines' em
//                  squares inside its height (TextTextures::fitsBox, at the size drawn after
//                  a best fit), and no ink outside the box, nor outside the face of its
//                  parent when the parent draws an image (a badge, a button, a card).
//   contrast       the text's own pixels against the pixels drawn behind it (a picture under
//                  a label counts), for each colour run of a rich text on its own (each
//                  pixel counts for the run whose colour it is nearest): the median over
//                  the run's strongest pixels is at least 4.5:1, or 3:1 for large text
//                  (largeSize(), largeBoldSize() bold, at the size drawn). A text with no
//                  visible pixel measures 1:1. Pixels that something drawn later lies over
//                  are not measured; the rest of the text still is.
//   text-size      no text is drawn below minTextSize() canvas units (after a best fit),
//                  and no text of the tree, shown or hidden, is set below it or may shrink
//                  below it by best fit (its minFontSize): a state the table lacks would.
//   target-size    every reachable target (a Button or InputField whose centre takes a press
//                  itself) is at least minTarget() canvas units in both directions, measured
//                  on UiInput::hitRect (so a Button's hitPadding counts).
//   target-overlap no two reachable targets' press areas overlap (one inside the other, a
//                  button within a button, excepted).
//   target-gap     neighbouring reachable targets' drawn rectangles lie minGap() canvas units
//                  apart at least.
//   covered        no part of a target's press area goes to a non-interactive object, unless
//                  that object is a declared modal (Image::modal, or under one) that covers
//                  the whole target: a backdrop or wait cover meant to block it.
//   face-deaf      what is drawn on a button's face, within faceReach of its rectangle (its
//                  own labels and pictures, and small neighbours that touch it), passes
//                  presses to the button also where it lies outside the press area.
//   modal-opaque   a panel (an image holding texts or targets, smaller than nearly the whole
//                  canvas) drawn over texts or targets of something else is fully opaque.
//   tip-covers     a shown tip's rectangle does not overlap the values it reports
//                  (AuditRules::tipReports).
// Drawing changes no state, so an audit leaves the game as it was.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Color.h"

namespace engine {

class Engine;
class OffscreenCanvas;

struct AuditFinding {
  std::string rule;      // text-fit, contrast, text-size, target-size, target-overlap,
                         // target-gap, covered, face-deaf, modal-opaque, tip-covers
  std::string path;      // the object at fault
  std::string measured;  // what was measured, with the limit
};

struct AuditRules {
  // A touch target of targetDp (1/160 inch each) on a phone held sideways that shows the
  // canvas height on canvasInches.
  float targetDp = 48;
  float canvasInches = 2.7f;
  float minTarget() const { return toCanvas(targetDp); }
  float gapDp = 8;
  float minGap() const { return toCanvas(gapDp); }
  float minTextDp = 12;
  float minTextSize() const { return toCanvas(minTextDp); }
  // dp to canvas units on that phone.
  float toCanvas(float dp) const { return dp / 160.0f * kCanvasHeight / canvasInches; }
  float normalContrast = 4.5f;
  float largeContrast = 3.0f;
  // Large text (3:1 suffices): 24 dp regular, 18.6 dp bold, as the web's 18 pt and 14 pt
  // bold read on the phone: 40 and 31 canvas units (14 pt is 18.67 px; 31 units keeps the
  // round figure the screens are laid out by).
  float largeDp = 24;
  float largeBoldDp = 18.6f;
  float largeSize() const { return toCanvas(largeDp); }
  float largeBoldSize() const { return toCanvas(largeBoldDp); }
  float faceReach = 8;       // canvas units around a button's rectangle that count as its face
  // Tips and the paths of the values each reports.
  std::vector<std::pair<std::string, std::vector<std::string>>> tipReports;
};

// How minTarget() follows from the rules, in one line for a report.
std::string targetDerivation(const AuditRules& rules);

// Paints the engine's current screen into `canvas` and returns every violation, in the
// order of the rules above. `canvas` may have any size: the canvas is letterboxed into it
// (CanvasView.h) and pixels are read where it is drawn; sizes are reported in canvas units
// where the rule says so, else in the canvas's pixels.
std::vector<AuditFinding> auditScreen(Engine& engine, OffscreenCanvas& canvas, const AuditRules& rules);

}  // namespace engine
