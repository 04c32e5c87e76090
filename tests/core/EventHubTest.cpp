// The named-event hub and the button component.
#include "CoreWorld.h"
#include "game/core/ButtonRouter.h"

using core_test::CoreWorld;
using game::EEEvent;

namespace {

TEST(EventHub, APressReachesOnlyTheControllerOfItsKind) {
  CoreWorld w;
  w.open();
  w.tap("MainBtn");
  w.tap("UiBtn");
  w.tap("TrainBtn");  // nobody listens to BtnHandlerInTrain
  EXPECT_EQ(w.main->got, (std::vector<std::string>{"MainBtn:MainBtnName"}));
  EXPECT_EQ(w.ui->got, (std::vector<std::string>{"UiBtn:UiBtnName"}));
}

TEST(EventHub, TheNameIsReadAtThePressAndAReEnabledControllerRunsOncePerPress) {
  CoreWorld w;
  w.open();
  w.h.find("Canvas/MainBtn")->get<game::BtnHan>()->BtnName = "Renamed";
  // Hiding and showing runs onDisable and then onEnable. If the first did not unsubscribe, the
  // controller would be in the list twice and record the press twice.
  w.main->object().setVisible(false);
  w.main->object().setVisible(true);
  w.tap("MainBtn");
  EXPECT_EQ(w.main->got, (std::vector<std::string>{"MainBtn:Renamed"}));
}

TEST(EventHub, SubscribingTwiceRunsTwiceAndOneUnsubscribeRemovesBoth) {
  CoreWorld w;
  w.open();
  // Equality of listeners rests on the target and the method, not on the object that bind returns.
  // That is why the one bound afresh for LLLstop matches both this entry and the one the
  // controller added in onEnable.
  auto l = game::bind<&core_test::Recorder::Handler>(w.main);
  EEEvent::LLLstart("BtnHandler", l);  // a second, equal entry
  w.tap("MainBtn");
  // One press gave two records. The count is still 2 after the next press, so neither entry was
  // left.
  EXPECT_EQ(w.main->got.size(), 2u);
  EEEvent::LLLstop("BtnHandler", game::bind<&core_test::Recorder::Handler>(w.main));
  w.tap("MainBtn");
  EXPECT_EQ(w.main->got.size(), 2u);
}

TEST(EventHub, UnknownNamesAndNeverSubscribedListenersChangeNothing) {
  CoreWorld w;
  w.open();
  auto& log = w.engine.log();
  // The number of log lines is compared at the end, so even a warning about an unknown name would
  // fail the test.
  auto before = log.lines().size();
  EEEvent::LLLstop("NoSuchEvent", game::bind<&core_test::Recorder::Handler>(w.main));
  EEEvent::LLLstop("BtnHandlerInUI", game::bind<&core_test::Recorder::Handler>(w.main));  // main never joined it
  EEEvent::TTTEvent("NoSuchEvent", nullptr, "x");
  w.tap("UiBtn");
  EXPECT_EQ(w.ui->got.size(), 1u);
  EXPECT_EQ(log.lines().size(), before);
}

TEST(EventHub, ARaiseBeforeAnySubscriptionDoesNothingEvenWithAHub) {
  CoreWorld w;
  w.open();
  // Hiding a controller unsubscribes it. The buttons are its siblings, not its children, so they
  // stay visible and the tap still goes through.
  w.main->object().setVisible(false);
  w.ui->object().setVisible(false);
  w.tap("MainBtn");
  EXPECT_TRUE(w.main->got.empty());
}

TEST(EventHub, WithoutAHubEverySubscriptionLogsOnceAndKeepsNothing) {
  CoreWorld w;
  w.withHub = false;
  w.open();  // two controllers subscribe
  // One line from each of the two controllers. The press that follows finds no listener and must
  // not fail either.
  EXPECT_EQ(w.engine.log().countStartingWith("Have no event manager on scene"), 2u);
  w.tap("MainBtn");
  EXPECT_TRUE(w.main->got.empty());
}

TEST(EventHub, ChangesMadeDuringARaiseTakeEffectFromTheNextRaise) {
  CoreWorld w;
  w.open();
  int late = 0;
  struct Late : engine::Component {
    int* n = nullptr;
    void H(engine::Object*, const std::string&) { ++*n; }
  };
  auto& extra = w.h.find("Canvas")->createChild("Extra").add<Late>();
  // Must be set before the second press, because H writes through the pointer without a check.
  extra.n = &late;
  // The main handler subscribes another listener while the raise is running.
  auto l = game::bind<&core_test::Recorder::Handler>(w.main);
  // Runs inside the raise and adds a Late entry on each press. The first press adds one that does
  // not run yet, so late stays 0. The second runs that entry once, making late 1, and adds another
  // that would run only from a third press on.
  game::Listener joiner{w.main, &typeid(int), [&](engine::Object*, const std::string&) {
                          EEEvent::LLLstart("BtnHandler", game::bind<&Late::H>(&extra));
                        }};
  EEEvent::LLLstart("BtnHandler", joiner);
  w.tap("MainBtn");
  EXPECT_EQ(late, 0);
  w.tap("MainBtn");
  EXPECT_EQ(late, 1);
}

TEST(EventHub, TheHubIsForgottenWhenItsScreenGoesAndTheNextScreenFindsItsOwn) {
  CoreWorld w;
  w.open();
  EEEvent* first = EEEvent::instance();
  ASSERT_NE(first, nullptr);
  w.open();  // reload: the old hub is destroyed before the new controllers subscribe
  // Only presence is checked. Comparing with the old pointer would prove nothing, since the new
  // hub may be given the address of the destroyed one.
  EXPECT_NE(EEEvent::instance(), nullptr);
  w.tap("MainBtn");
  // main now points at the reloaded screen's controller, whose record started empty, so one press
  // gives exactly 1.
  EXPECT_EQ(w.main->got.size(), 1u);
}

// The router every screen's handler uses: the first entry with the name runs, with the
// pressed object or without an argument; an unknown name runs nothing.
struct RoutedScreen {
  // Each handler leaves its own mark here, so a test can tell which entry ran and what object it
  // was given.
  std::vector<std::string> ran;
  void withObject(engine::Object* o) { ran.push_back("withObject:" + (o ? o->name() : std::string("-"))); }
  void plain() { ran.push_back("plain"); }
  void shadowed() { ran.push_back("shadowed"); }
  static const game::ButtonRoute<RoutedScreen> kRoutes[];
};
// Order matters: lookup stops at the first matching name, so the second CloseBtn entry can never
// run. The table mixes handlers with and without an argument, and only one entry sets the third
// value.
const game::ButtonRoute<RoutedScreen> RoutedScreen::kRoutes[] = {
    {"OpenBtn", &RoutedScreen::withObject},
    {"CloseBtn", &RoutedScreen::plain, 4u},
    {"CloseBtn", &RoutedScreen::shadowed},
};

TEST(ButtonRouter, RunsTheFirstEntryWithTheNameAndNothingForOthers) {
  CoreWorld w;
  w.open();
  engine::Object* button = w.h.find("Canvas/MainBtn");
  ASSERT_NE(button, nullptr);
  RoutedScreen s;
  // The null-object rows show that the pointer is handed on as it is, so a handler that takes it
  // must cope with null. "openbtn" fails because names are compared with case.
  struct Case {
    const char* name;
    engine::Object* obj;
    bool routed;
    std::vector<std::string> ran;
  } cases[] = {
      {"OpenBtn", button, true, {"withObject:MainBtn"}},
      {"OpenBtn", nullptr, true, {"withObject:-"}},
      {"CloseBtn", button, true, {"plain"}},
      {"openbtn", button, false, {}},
      {"", nullptr, false, {}},
  };
  for (const auto& c : cases) {
    // The same screen object serves all cases, so the record of the last one has to go first.
    s.ran.clear();
    EXPECT_EQ(game::routeButton(s, RoutedScreen::kRoutes, c.obj, c.name), c.routed) << c.name;
    EXPECT_EQ(s.ran, c.ran) << c.name;
  }
  const auto* close = game::findRoute(RoutedScreen::kRoutes, "CloseBtn");
  ASSERT_NE(close, nullptr);
  // The 4 belongs to the first CloseBtn entry, which confirms that findRoute picks the same one as
  // routeButton.
  EXPECT_EQ(close->marks, 4u);
  EXPECT_EQ(game::findRoute(RoutedScreen::kRoutes, "Nope"), nullptr);
}

}  // namespace
