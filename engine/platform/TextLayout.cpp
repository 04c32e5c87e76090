#include "engine/platform/TextLayout.h"

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

bool isCjk(std::string_view ch) {
  // Lead bytes of U+2E80..U+9FFF, U+AC00..U+D7AF (Hangul), U+F900..U+FAFF and U+FF00..U+FFEF
  // (full-width forms): three-byte UTF-8 from 0xE2 0xBA on.
  if (ch.size() != 3) return false;
  unsigned a = (unsigned char)ch[0], b = (unsigned char)ch[1];
  unsigned cp = ((a & 0x0F) << 12) | ((b & 0x3F) << 6) | ((unsigned char)ch[2] & 0x3F);
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF);
}

// One character with the colour of its run.
struct Glyph {
  std::string ch;
  const std::optional<Color>* color;
};

// A word: characters that stay together on one line.
using Word = std::vector<Glyph>;

class Builder {
 public:
  Builder(int maxWidth, const TextLayout::Measure& measure) : max_(maxWidth), measure_(measure) {}

  void addWord(const Word& word) {
    int w = width(word);
    if (max_ > 0 && w > max_) {
      // Starts on a line of its own, then breaks where it must.
      pendingSpaces_.clear();
      if (!current_.pieces.empty()) newLine();
      addLongWord(word);
      return;
    }
    int spaceW = pendingSpaces_.empty() ? 0 : width(pendingSpaces_);
    if (max_ > 0 && !current_.pieces.empty() && current_.width + spaceW + w > max_) {
      pendingSpaces_.clear();
      newLine();
    }
    flushSpaces();
    append(word, w);
  }
  void addSpace(const Glyph& g) { pendingSpaces_.push_back(g); }
  void hardBreak() {
    pendingSpaces_.clear();
    newLine();
  }
  std::vector<TextLine> finish() {
    pendingSpaces_.clear();
    lines_.push_back(std::move(current_));
    return std::move(lines_);
  }

 private:
  int width(const Word& w) const { return measure_(joined(w)); }
  static std::string joined(const Word& w) {
    std::string s;
    for (auto& g : w) s += g.ch;
    return s;
  }
  void newLine() {
    lines_.push_back(std::move(current_));
    current_ = {};
  }
  void flushSpaces() {
    if (pendingSpaces_.empty()) return;
    if (!current_.pieces.empty()) append(pendingSpaces_, width(pendingSpaces_));
    pendingSpaces_.clear();
  }
  // Breaks a word that does not fit any line between its characters.
  void addLongWord(const Word& word) {
    Word part;
    for (auto& g : word) {
      Word tryPart = part;
      tryPart.push_back(g);
      bool lineHasSomething = !part.empty() || !current_.pieces.empty();
      if (lineHasSomething && current_.width + width(tryPart) > max_) {
        bool inside = !part.empty();
        if (inside) append(part, width(part));
        newLine();
        lines_.back().brokenWord = inside;
        part = {g};
      } else {
        part = std::move(tryPart);
      }
    }
    if (!part.empty()) append(part, width(part));
  }
  // Adds glyphs to the current line, merging pieces of one colour.
  void append(const Word& glyphs, int w) {
    for (std::size_t i = 0; i < glyphs.size();) {
      std::size_t j = i;
      std::string text;
      while (j < glyphs.size() && *glyphs[j].color == *glyphs[i].color) text += glyphs[j++].ch;
      const auto& color = *glyphs[i].color;
      if (!current_.pieces.empty() && current_.pieces.back().color == color) {
        current_.pieces.back().text += text;
      } else {
        TextPiece p;
        p.text = std::move(text);
        p.color = color;
        current_.pieces.push_back(std::move(p));
      }
      i = j;
    }
    current_.width += w;
    remeasure();
  }
  // Pieces are measured whole, so that kerning inside a piece is what the font draws.
  void remeasure() {
    int x = 0;
    for (auto& p : current_.pieces) {
      p.x = x;
      p.width = measure_(p.text);
      x += p.width;
    }
    current_.width = x;
  }

  int max_;
  const TextLayout::Measure& measure_;
  std::vector<TextLine> lines_;
  TextLine current_;
  Word pendingSpaces_;
};

}  // namespace

std::vector<TextLine> TextLayout::layout(const std::vector<TextRun>& runs, int maxWidth, const Measure& measure) {
  Builder b(maxWidth, measure);
  Word word;
  auto endWord = [&] {
    if (!word.empty()) b.addWord(word);
    word.clear();
  };
  for (const TextRun& run : runs) {
    for (std::string& ch : utf8Chars(run.text)) {
      Glyph g{std::move(ch), &run.color};
      if (g.ch == "\n") {
        endWord();
        b.hardBreak();
      } else if (g.ch == " " || g.ch == "\t") {
        endWord();
        b.addSpace(Glyph{std::string(1, ' '), &run.color});
      } else if (isCjk(g.ch)) {
        endWord();
        word.push_back(std::move(g));
        endWord();
      } else {
        word.push_back(std::move(g));
      }
    }
  }
  endWord();
  return b.finish();
}

}  // namespace engine
