#pragma once
// What one frame draws: a flat list of drawing commands in canvas coordinates, made from
// the object tree by SceneCollector and carried out by Painter.
//
// Two lists compare equal exactly when they would put the same pixels on the screen
// (given the same output size), which is how the window skips frames that would change
// nothing. Pointers in commands (the runs of a label, a video picture) are only valid
// until the tree changes; they are left out of the comparison, which uses the label's
// revision and the picture's serial instead.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/media/VideoFrame.h"
#include "engine/ui/Color.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"

namespace engine {

// A rectangle in canvas coordinates (lower-left corner, y up), after animator effects.
struct Box {
  float x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const Box&, const Box&) = default;
};

// A plain rectangle; `radius` > 0 rounds its corners (canvas units).
// `owner` in every command: the instance id of the object that drew it (0: none).
struct FillCommand {
  Box box;
  Color color;
  float radius = 0;
  std::int64_t owner = 0;
  friend bool operator==(const FillCommand&, const FillCommand&) = default;
};

// A picture file stretched over the box (or fitted inside it, keeping its aspect), its
// pixels multiplied by `color`.
struct PictureCommand {
  Box box;
  std::string file;
  Color color;
  bool preserveAspect = false;
  std::int64_t owner = 0;
  friend bool operator==(const PictureCommand&, const PictureCommand&) = default;
};

// A block of text laid out in the box. The texture made for it is cached under
// (owner, slot) and remade only when the key fields change.
struct TextCommand {
  Box box;
  std::int64_t owner = 0;  // instance id of the object
  int slot = 0;            // which text of that object
  // Content: a label's runs (pointer, with its revision as the key), or a literal line.
  const std::vector<TextRun>* runs = nullptr;
  std::uint64_t revision = 0;
  std::string literal;
  Color color;             // baked into the texture (runs without a colour of their own)
  float fontSize = 28;
  float minFontSize = 0;   // > 0: best fit down to this size (see Text::minFontSize)
  bool bold = false;
  HAlign halign = HAlign::Center;
  VAlign valign = VAlign::Middle;
  bool wrap = true;
  Color tint = Color::white();  // multiplied at drawing time
  // Input fields: one line clipped to the box, its end kept in view while `caret` shows.
  bool clip = false;
  bool caret = false;
  Color caretColor;
  std::size_t underlineFrom = std::string::npos;  // byte offset in `literal` (IME text)

  friend bool operator==(const TextCommand& a, const TextCommand& b) {
    return a.box == b.box && a.owner == b.owner && a.slot == b.slot && (a.runs == nullptr) == (b.runs == nullptr) &&
           a.revision == b.revision && a.literal == b.literal && a.color == b.color && a.fontSize == b.fontSize &&
           a.minFontSize == b.minFontSize &&
           a.bold == b.bold && a.halign == b.halign && a.valign == b.valign && a.wrap == b.wrap && a.tint == b.tint &&
           a.clip == b.clip && a.caret == b.caret && a.caretColor == b.caretColor && a.underlineFrom == b.underlineFrom;
  }
};

// The current picture of a video, kept in a texture per owner and uploaded when the
// serial changes.
struct VideoCommand {
  Box box;
  std::int64_t owner = 0;
  std::uint64_t serial = 0;
  const VideoFrame* frame = nullptr;
  Color tint = Color::white();
  friend bool operator==(const VideoCommand& a, const VideoCommand& b) {
    return a.box == b.box && a.owner == b.owner && a.serial == b.serial && a.tint == b.tint;
  }
};

using DrawCommand = std::variant<FillCommand, PictureCommand, TextCommand, VideoCommand>;

struct DisplayList {
  std::vector<DrawCommand> commands;
  friend bool operator==(const DisplayList&, const DisplayList&) = default;
};

}  // namespace engine
