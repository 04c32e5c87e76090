#pragma once
// The widgets every screen is made of. Each keeps all the state a renderer needs; none
// draws. Widgets are components; their values usually come from the scene file.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Color.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A picture (or a plain coloured shape when there is none) filling the object's rectangle.
// With `raycastTarget` on it catches pointer presses, so a panel blocks what lies below it.
class Image : public Component {
 public:
  const char* typeName() const override { return "Image"; }
  Picture picture;
  Color color = Color::white();
  bool raycastTarget = true;
  float cornerRadius = 0;       // for plain shapes
  bool preserveAspect = false;
  std::unique_ptr<Component> clone() const override;
};

// A text label. `text` may hold rich-text colour tags; `runs()` gives the parsed runs.
class Text : public Component {
 public:
  const char* typeName() const override { return "Text"; }
  const std::string& text() const { return text_; }
  void setText(std::string text);
  const std::vector<TextRun>& runs() const { return runs_; }
  // Bumped on every change of text or style, so a renderer can cache what it made.
  std::uint64_t revision() const { return revision_; }
  void touch() { ++revision_; }

  Color color = {0.1f, 0.1f, 0.1f, 1};
  float fontSize = 28;
  bool bold = false;
  HAlign halign = HAlign::Center;
  VAlign valign = VAlign::Middle;
  bool wrap = true;
  // Best fit: when above 0 (and below fontSize), the text is drawn at the largest size from
  // fontSize down to this one at which it fits its rectangle: on one line without `wrap`,
  // else on the lines the rectangle's height holds, with no word broken. Below that it
  // stays at minFontSize (and may not fit). 0: always fontSize.
  float minFontSize = 0;
  bool raycastTarget = false;
  std::unique_ptr<Component> clone() const override;

 private:
  std::string text_;
  std::vector<TextRun> runs_;
  std::uint64_t revision_ = 0;
};

// A button: a press and release on it while it is visible and interactable is a click.
// Listeners run in the order added; a listener added or removed during a click takes effect
// from the next click.
class Button : public Component {
 public:
  using Listener = std::function<void()>;
  const char* typeName() const override { return "Button"; }
  bool interactable = true;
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

// A one-line text input field. Every change of its text (typing, pasting, the program)
// fires `onValueChanged` listeners with the new text. A change made by a listener during a
// notification is applied after that notification returns and then notified in turn: a
// loop, never a recursion, however often listeners change the text.
// Typed and pasted text is made valid UTF-8 and loses control characters.
// Backspace removes the last character as a player sees it (a grapheme cluster: a letter
// with its accents, a whole emoji), and a limit never leaves part of one.
// Select all marks the whole text: what is typed or pasted next replaces it, Backspace
// clears it, copy() gives it and cut() gives and clears it; any other change of the text
// drops the selection. A password field gives nothing to copy or cut.
class InputField : public Component {
 public:
  using Listener = std::function<void(const std::string&)>;
  const char* typeName() const override { return "InputField"; }
  const std::string& text() const { return text_; }
  void setText(std::string text);
  // One change per character.
  void type(std::string_view utf8);
  // One change.
  void paste(std::string_view utf8);
  void backspace();
  void selectAll();
  bool allSelected() const { return selectedAll_; }
  // The selected text ("" when nothing is selected, or in a password field).
  std::string copy() const;
  // copy(), and the selected text removed (one change) when there was any.
  std::string cut();
  int addValueChanged(Listener fn);
  void removeValueChanged(int id);

  std::string placeholder;
  bool password = false;            // shown as dots
  std::size_t characterLimit = 0;   // in UTF-16 units; 0 = none
  // Typed and pasted text loses its control characters (tab, newline...) unless this is set,
  // for a field whose value-changed listener must see them (a filter that cuts at them).
  bool keepControlCharacters = false;
  Color textColor = {0.1f, 0.1f, 0.1f, 1};
  float fontSize = 26;
  bool interactable = true;
  std::string submitButton;         // path of the button Enter presses in the field ("" = none)
  bool focused() const { return focused_; }
  std::uint64_t changes() const { return changes_; }

 private:
  friend class UiInput;
  void notify();
  std::string clean(std::string_view utf8) const;
  std::string text_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
  bool notifying_ = false;
  bool pendingNotify_ = false;
  bool focused_ = false;
  bool selectedAll_ = false;
  std::uint64_t changes_ = 0;
};

// A bar showing value / maxValue.
class Slider : public Component {
 public:
  const char* typeName() const override { return "Slider"; }
  float maxValue() const { return max_; }
  float value() const { return value_; }
  void setMaxValue(float m);
  void setValue(float v);
  Color fillColor = {0.2f, 0.8f, 0.3f, 1};
  Color backColor = {0.15f, 0.15f, 0.15f, 0.8f};
  std::unique_ptr<Component> clone() const override;

 private:
  float max_ = 1, value_ = 1;
};

// Plays short effects on named triggers. What a trigger plays is data of the scene file:
// a flash (tint towards `color`), a shake (horizontal offset), a pulse (scale) or a fade
// (the object and its subtree go from opaque to fully transparent while they shrink by
// `amount` percent), for `duration` game seconds. A flash, shake or pulse ends by itself; a
// fade keeps its last look (transparent, shrunk, still `playing()`) until another trigger
// starts. The renderer reads offset(), tint() and scale().
class Animator : public Component {
 public:
  struct Effect {
    std::string kind = "flash";  // flash | shake | pulse | fade
    float duration = 0.3f;
    Color color = {1, 0.2f, 0.2f, 1};
    float amount = 8;            // shake distance, pulse growth or fade shrink (fraction*100)
  };
  const char* typeName() const override { return "Animator"; }
  std::map<std::string, Effect> triggers;
  // Starts the effect of `name`; ignored (with one warning) when the trigger is unknown or
  // the animator is disabled.
  void setTrigger(const std::string& name);
  const std::string& playing() const { return playing_; }
  std::uint64_t fired() const { return fired_; }
  Vec2 offset() const;
  Color tint() const;
  float scale() const;
  std::unique_ptr<Component> clone() const override;

 protected:
  bool frames() const override { return true; }
  void onFrame(double gameDt) override;

 private:
  std::string playing_;
  float elapsed_ = 0;
  std::uint64_t fired_ = 0;
};

}  // namespace engine
