#pragma once
// The answer to a change the player made, such as a level-up: a short toast that says what
// happened, and the changed values counting to their new numbers, instead of a tip that
// waits for an OK over the very numbers it changed.
//
//   ValueWatch before = watchValues({level, attack, coins});  // what they show now
//   ... write the store, refill the labels ...
//   feedback.report("Level Up!", before);
//
// report():
//   - every watched label whose text changed counts from what it showed to its new text
//     over kRollSeconds of game time (NumberRoll, engine/ui/NumberRoll.h); a label drawn
//     dark is drawn in kHighlight meanwhile (its rich-text colour runs keep their colours).
//     Light labels sit on coloured faces (buttons, badges, bars) where white is the one
//     colour that reads, so they only count. A colour rather than a pulse: a value laid
//     out for its largest number has no room to grow;
//   - the toast shows `text` at the first of `Spots` (anchored positions of ToastPanel)
//     where its rectangle overlaps none of the watched labels that are shown, or the one
//     that overlaps them least; it hides itself kToastSeconds later, at once: it stays
//     opaque while it shows (a fade would pass through colours its text cannot be read
//     on). Its pictures and texts take no presses, so it blocks nothing and needs no tap. A second report replaces the first (text, place and time).
// hideToast() takes the toast away at once (a tip about to show in its place).
//
// Lives on an object that stays active (the hub overlay's UiManager), so that its clock
// runs while the toast is hidden. A layout without ToastPanel or ToastText shows no toast;
// the values still count.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/layout/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Color.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// Labels and the texts they showed; a null label is left out.
using ValueWatch = std::vector<std::pair<engine::Text*, std::string>>;
ValueWatch watchValues(std::initializer_list<engine::Text*> labels);
ValueWatch watchValues(const std::vector<engine::Text*>& labels);

class Feedback : public engine::Component {
 public:
  static constexpr double kToastSeconds = 1.8;  // game time
  static constexpr double kRollSeconds = 0.6;
  static constexpr engine::Color kHighlight = {0.06f, 0.42f, 0.18f, 1};  // deep green

  const char* typeName() const override { return "Feedback"; }
  static void describe(engine::Fields<Feedback>& f);

  // Layout references.
  engine::Object* ToastPanel = nullptr;
  engine::Text* ToastText = nullptr;
  std::vector<engine::Vec2> Spots;  // first choice first; none: where the layout put it

  void report(const std::string& text, const ValueWatch& before);
  void hideToast();
  bool toastShown() const;

 protected:
  bool frames() const override { return true; }
  bool animating() const override { return toastLeft_ > 0; }
  void onFrame(double gameDt) override;

 private:
  void place(const ValueWatch& values);

  double toastLeft_ = 0;
};

}  // namespace game
