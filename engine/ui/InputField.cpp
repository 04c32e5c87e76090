#include "engine/ui/InputField.h"

#include <utility>

#include "engine/ui/TextBreaks.h"
#include "engine/ui/Utf8.h"

namespace engine {

std::string InputField::clean(std::string_view utf8) const {
  std::string s = sanitizeUtf8(utf8);
  std::string out;
  out.reserve(s.size());
  for (unsigned char c : s)
    if (keepControlCharacters || (c >= 0x20 && c != 0x7F)) out += char(c);
  return out;
}

void InputField::setText(std::string text) {
  selectedAll_ = false;
  if (characterLimit) {
    std::string whole = text;
    truncateUtf16(text, characterLimit);
    // A cut never leaves half a character a player sees (a letter without its accent).
    if (text.size() < whole.size()) {
      std::size_t keep = 0;
      for (std::size_t b : graphemeBounds(whole))
        if (b <= text.size()) keep = b;
      text.resize(keep);
    }
  }
  if (text == text_) return;
  text_ = std::move(text);
  ++changes_;
  notify();
}

void InputField::notify() {
  if (notifying_) {
    // A listener changed the text: notify again once this round is over.
    pendingNotify_ = true;
    return;
  }
  notifying_ = true;
  do {
    pendingNotify_ = false;
    auto list = listeners_;
    std::string now = text_;
    for (auto& [id, fn] : list) fn(now);
  } while (pendingNotify_);
  notifying_ = false;
}

void InputField::type(std::string_view utf8) {
  std::string base = selectedAll_ ? std::string() : text_;
  selectedAll_ = false;
  bool first = true;
  for (auto& ch : utf8Chars(clean(utf8))) {
    setText((first ? base : text_) + ch);
    first = false;
  }
}

void InputField::paste(std::string_view utf8) { setText((selectedAll_ ? std::string() : text_) + clean(utf8)); }

void InputField::backspace() {
  if (selectedAll_) return setText({});
  std::string t = text_;
  popLastGrapheme(t);
  setText(std::move(t));
}

void InputField::selectAll() { selectedAll_ = !text_.empty(); }

std::string InputField::copy() const { return selectedAll_ && !password ? text_ : std::string(); }

std::string InputField::cut() {
  std::string taken = copy();
  if (!taken.empty()) setText({});
  return taken;
}

int InputField::addValueChanged(Listener fn) {
  listeners_.emplace_back(nextId_, std::move(fn));
  return nextId_++;
}

void InputField::removeValueChanged(int id) {
  std::erase_if(listeners_, [&](auto& l) { return l.first == id; });
}

}  // namespace engine
