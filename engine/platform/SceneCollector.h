#pragma once
// Turns the engine's object tree into the display list of one frame. Reads only: no
// setter of any widget is called, so drawing or not drawing never changes the game (a video
// player is told the size its pictures are drawn at, which the game cannot observe).
//
// What is drawn, per active object in drawing order (Engine::forEachObject), for each of
// its enabled components in their order:
//   Image       its picture multiplied by its colour; without a picture a plain
//               rectangle of its colour (corners rounded by cornerRadius). Fully
//               transparent images (invisible blockers) draw nothing. A Button on the
//               same object multiplies the colour by its state: disabledColor when not
//               interactable, pressedColor while pressed, normalColor and then lighter while
//               the pointer is over it, normalColor otherwise. The keyboard's focused
//               button gets a two-tone ring just outside its rectangle, drawn before
//               its children.
//   Text        its rich-text runs, aligned and wrapped in the rectangle.
//   InputField  a light background unless the object has an Image, then the text (dots
//               for a password; the placeholder in grey when empty), the IME text being
//               composed (underlined), a focus outline and a blinking caret (real time).
//   Slider      the back bar and the fill bar (value / maxValue of the width).
//   VideoPlayer its current picture, stretched over the rectangle.
// An Animator's offset and scale move and grow the object and its subtree about the
// object's centre; its tint multiplies their colours.
#include <string>

#include "engine/platform/CanvasView.h"
#include "engine/platform/DisplayList.h"

namespace engine {

class Engine;

class SceneCollector {
 public:
  // Grey of the placeholder text and the seconds the caret is on (and then off).
  static constexpr float kPlaceholderGrey = 0.45f;  // 4.7:1 on a white field
  static constexpr double kCaretBlink = 0.53;
  static constexpr float kFieldPadding = 10;
  // How much of the way to white or black a hovered button's colour moves: away from the
  // text that reads on it. A face darker than kHoverSplit (the relative luminance on which
  // white and black text have the same contrast) carries light text and darkens; a lighter
  // one carries dark text and lightens. Either way hovering raises the label's contrast.
  static constexpr float kHoverShift = 0.25f;
  static constexpr double kHoverSplit = 0.179;
  // Width of each of the two bands of the focused button's ring.
  static constexpr float kFocusRing = 3;

  // `composition`: text the IME is composing for the focused field ("" for none).
  // `pictureView`: for a renderer that converts video pictures on the CPU, the view it draws
  // in; each video player is then asked for pictures at the pixel size its rectangle has
  // there (VideoPlayer::setPictureSize), so drawing them scales nothing. Null: pictures
  // come at their clips' own size.
  static DisplayList collect(Engine& engine, const std::string& composition = {},
                             const CanvasView* pictureView = nullptr);
};

}  // namespace engine
