#include "engine/ui/InputField.h"

#include <algorithm>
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
    // A UTF-16 unit takes at most 4 bytes: the limit's worth of bytes is enough to count in.
    std::size_t cut = text.size();
    if (characterLimit < text.size()) {
      std::string fits = text.substr(0, std::min(text.size(), characterLimit * 4));
      truncateUtf16(fits, characterLimit);
      cut = fits.size();
    }
    // A cut never leaves half a character a player sees (a letter without its accent).
    // Whether a character ends at the cut depends on the text before it and on the next
    // code point only, so the characters are found in the text up to a little past the cut,
    // not in all of a long paste.
    if (cut < text.size()) {
      std::size_t look = std::min(text.size(), cut + kCutLookahead);
      while (look < text.size() && (static_cast<unsigned char>(text[look]) & 0xC0) == 0x80) ++look;
      std::size_t keep = 0;
      for (std::size_t b : graphemeBounds(std::string_view(text).substr(0, look)))
        if (b <= cut) keep = b;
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
