/*
 * Stores a label's text with its parsed runs and a revision that tells of changes.
 */
#include "engine/ui/Text.h"

#include <utility>

namespace engine {

void Text::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  runs_ = parseRichText(text_);
  ++revision_;
}

std::unique_ptr<Component> Text::clone() const {
  auto c = std::make_unique<Text>();
  // Goes through setText so that the copy's runs are parsed too.
  c->setText(text_);
  c->color = color;
  c->fontSize = fontSize;
  c->bold = bold;
  c->halign = halign;
  c->valign = valign;
  c->wrap = wrap;
  c->minFontSize = minFontSize;
  c->raycastTarget = raycastTarget;
  return c;
}

}  // namespace engine
