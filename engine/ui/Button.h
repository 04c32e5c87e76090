#pragma once
// A widget (Widgets.h): a button and its click listeners.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// A button: a press and release on it while it is visible and interactable is a click.
// Listeners run in the order added; a listener added or removed during a click takes effect
// from the next click.
class Button : public Component {
 public:
  using Listener = std::function<void()>;
  const char* typeName() const override { return "Button"; }
  bool interactable = true;
  // Drawn in the disabled look (disabledColor) while it still takes presses: something that
  // cannot be had now (too dear), whose press says why or leads to where it can be had.
  bool unavailable = false;
  // The panel's way out: Escape presses the top cancel button (UiInput.h).
  bool cancel = false;
  // The panel's main answer: Enter presses the top default button when the focus is on no
  // button or field (UiInput.h). A card with one button has it as both.
  bool isDefault = false;
  // An arrow key that presses this button: "left", "right", "up", "down" or "" (none).
  std::string arrowKey;
  // Grows the area that takes presses by this much on every side (canvas units), so that a
  // small-looking button is still a finger-sized target; drawing is unchanged.
  float hitPadding = 0;
  // Looks for the renderer.
  Color normalColor = {1, 1, 1, 1};
  Color pressedColor = {0.78f, 0.78f, 0.78f, 1};
  Color disabledColor = {0.6f, 0.6f, 0.6f, 0.55f};

  int addListener(Listener fn);
  void removeListener(int id);
  // Runs the listeners (what a click does); no checks.
  void click();

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
