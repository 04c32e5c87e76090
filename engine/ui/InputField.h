#pragma once
// A widget (Widgets.h): a one-line text input field.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace engine {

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
  // Bytes past a cut that are looked at to tell whether a character ends there.
  static constexpr std::size_t kCutLookahead = 64;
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

}  // namespace engine
