#pragma once
// Questions a host puts to the player in the game's own look, answered later: a store's
// sheet before it charges ("Buy 400 coins for $0.99?", Buy or Cancel), drawn by the game as
// one of its panels instead of a box of the desktop.
//
// One per engine context (`of(engine)`). The game names the panel that shows questions
// (`setPanel`, while the panel can be seen: a screen that has it is loaded) and withdraws it
// when it goes (`withdrawPanel`). A host asks with `ask`; the answer comes through its
// callback, exactly once, on the game thread:
// - at once, inside ask, NotShown when no panel is set or another question is still open;
// - Yes or No when the panel answers (`answer`: its buttons, Enter, Escape, Back);
// - NotShown when the panel is withdrawn while its question is open (its screen went).
// The open question is forgotten before its callback runs, so a callback may ask again.
// Game thread only.
#include <functional>
#include <optional>
#include <string>

namespace engine {

class Engine;

struct HostQuestion {
  std::string title;  // what the question is about ("Confirm your purchase")
  std::string text;   // the question itself
  std::string yes;    // the word of the button that agrees (Enter presses it)
  std::string no;     // the word of the button that declines (Escape and Back press it)
};

enum class HostAnswer { Yes, No, NotShown };

// The word of an answer for the log: "yes", "no", "not shown".
const char* answerWord(HostAnswer answer);

// What shows the questions: the game's panel.
class QuestionPanel {
 public:
  virtual ~QuestionPanel() = default;
  // Shows `question` (the panel answers through HostQuestions::answer).
  virtual void showQuestion(const HostQuestion& question) = 0;
  // Hides the panel: its question was answered or withdrawn.
  virtual void hideQuestion() = 0;
};

class HostQuestions {
 public:
  using Answered = std::function<void(HostAnswer)>;

  static HostQuestions& of(Engine& engine);

  // The panel that shows questions from now on, instead of any other.
  void setPanel(QuestionPanel* panel);
  // `panel` goes (call it from the panel's onDisable): its open question, if any, is answered
  // NotShown, without hideQuestion. Another panel is kept.
  void withdrawPanel(QuestionPanel* panel);
  bool hasPanel() const { return panel_ != nullptr; }

  void ask(HostQuestion question, Answered answered);
  // The panel's answer to the open question: hides the panel, then calls the asker back.
  // Ignored when no question is open.
  void answer(HostAnswer answer);

  // The open question, if any.
  const std::optional<HostQuestion>& open() const { return open_; }

 private:
  QuestionPanel* panel_ = nullptr;
  std::optional<HostQuestion> open_;
  Answered answered_;
};

}  // namespace engine
