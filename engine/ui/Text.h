#pragma once
// A widget (Widgets.h): a text label and how it is aligned.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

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

}  // namespace engine
