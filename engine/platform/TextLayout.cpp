/*
 * Lays coloured text runs out into lines of measured pieces. The entry point walks the runs
 * character by character, gathers words that may span several runs, and feeds words, spaces and
 * hard breaks in text order to a builder, which keeps one open line and a list of closed ones.
 * Spaces are held back until the next word shows whether they fall inside a line or at its end.
 * The builder points at the runs' colours and refers to the measuring function, so both must
 * outlive it.
 */
#include "engine/platform/TextLayout.h"

#include "engine/ui/TextBreaks.h"

namespace engine {

namespace {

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
    // The open line is closed even when it is empty, so the result has at least one line and
    // callers may take its last.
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
    // Spaces before the first word of a line are dropped, at the start of the text as well as
    // after a break.
    if (!current_.pieces.empty()) append(pendingSpaces_, width(pendingSpaces_));
    pendingSpaces_.clear();
  }
  // Breaks a word that does not fit any line between its characters.
  void addLongWord(const Word& word) {
    Word part;
    for (auto& g : word) {
      Word tryPart = part;
      tryPart.push_back(g);
      // A line takes at least one character, however narrow the limit. With characters 10 wide and
      // a limit of 25, "abcde" becomes "ab", "cd" and "e", the first two marked as broken.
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
  std::string whole;
  for (const TextRun& run : runs) whole += run.text;
  // Breaks are looked up in the joined text, as byte offsets, so that a change of colour inside a
  // word does not split it.
  std::vector<std::size_t> breaks = lineBreaks(whole);
  std::size_t nextBreak = 0;  // index into breaks
  Builder b(maxWidth, measure);
  Word word;
  auto endWord = [&] {
    if (!word.empty()) b.addWord(word);
    word.clear();
  };
  std::size_t runStart = 0;
  for (const TextRun& run : runs) {
    std::vector<std::size_t> bounds = graphemeBounds(run.text);
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
      std::size_t at = runStart + bounds[i];
      while (nextBreak < breaks.size() && breaks[nextBreak] < at) ++nextBreak;
      if (nextBreak < breaks.size() && breaks[nextBreak] == at) endWord();
      Glyph g{run.text.substr(bounds[i], bounds[i + 1] - bounds[i]), &run.color};
      if (g.ch == "\n" || g.ch == "\r\n") {
        endWord();
        b.hardBreak();
      } else if (g.ch == " " || g.ch == "\t") {
        endWord();
        b.addSpace(Glyph{std::string(1, ' '), &run.color});
      } else {
        word.push_back(std::move(g));
      }
    }
    runStart += run.text.size();
  }
  endWord();
  return b.finish();
}

}  // namespace engine
