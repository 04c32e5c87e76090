#pragma once
// Counting a label from what it showed to what it shows now: the feedback of a changed value.
//
// rollText(from, to, t) is the text shown at progress t (0..1) of counting `from` into `to`.
// Both texts are cut into runs of ASCII digits and runs of everything else. When the two
// have the same runs of everything else (the same words, signs and rich-text tags), each
// pair of digit runs that differ shows the nearest whole number on the way from the old
// number to the new one, eased out (fast first, slow at the end); equal runs stay as they are.
// Texts of other shapes, and numbers that are not plain decimals (a leading zero, more than
// 18 digits), show the new text (or its run) at once. From t >= 1 on the result is `to`
// exactly; at t <= 0 it is `from` when the shapes match.
//
// NumberRoll is a component on a label's object that plays rollText over game time: start()
// shows `from` at once and reaches the label's own text after `seconds`, drawn meanwhile in
// a highlight colour when one is given (the label's own colour comes back at the end). The
// label's text is what the count shows meanwhile; a text written by anyone else during the
// count ends the count and stays; a count whose object is hidden (disabled) jumps to its
// end. The component goes with its object.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace engine {

std::string rollText(std::string_view from, std::string_view to, double t);

class NumberRoll : public Component {
 public:
  const char* typeName() const override { return "NumberRoll"; }
  // Counts the Text on this object from `from` to the text it holds now. A new start
  // replaces a running count (the label goes on from what it shows to its new text when
  // the caller passes what it showed). Nothing happens without a Text, with seconds <= 0 or
  // while the object is hidden: the label keeps its new text.
  void start(std::string from, double seconds, std::optional<Color> highlight = std::nullopt);
  bool rolling() const { return rolling_; }
  // The text the count ends at.
  const std::string& target() const { return to_; }
  // The label's own colour, also while the highlight is drawn.
  Color ownColor() const;

 protected:
  bool frames() const override { return true; }
  bool animating() const override { return rolling_; }
  void onFrame(double gameDt) override;
  void onDisable() override;

 private:
  void show(double t);
  void finish();

  std::string from_, to_;
  double seconds_ = 0, elapsed_ = 0;
  std::uint64_t written_ = 0;  // the label's revision after our last write
  bool rolling_ = false;
  std::optional<Color> ownColor_;  // while a highlight is drawn
};

}  // namespace engine
