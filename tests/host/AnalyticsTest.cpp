// Analytics: every event one JSON line in analytics.jsonl.
#include <fstream>
#include <nlohmann/json.hpp>

#include "HostFixture.h"

namespace {

using hosttest::HostTest;

// Checks that SendEvent writes one JSON object per line to analytics.jsonl, holding time, name and
// value, and that a restart adds to the file. The tests send events through the host, read the
// file back with linesOf and parse the lines. Reading in binary keeps the bytes as written, and a
// newline left unescaped inside a value would show up as an extra line and spoil the count.
std::vector<std::string> linesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(HostTest, EachEventIsOneJsonLineWithTimeNameAndValue) {
  struct Case {
    std::string name, value, expectedName, expectedValue;
  };
  // The explicit length of 8 keeps the name with a NUL whole; built from the literal alone it
  // would end after "nul".
  const Case cases[] = {
      {"Talvo_Start", "1", "Talvo_Start", "1"},
      {"Login_Success", "Reason_Wrong account or password.", "Login_Success", "Reason_Wrong account or password."},
      {"quote\"back\\slash", "new\nline\ttab\r", "quote\"back\\slash", "new\nline\ttab\r"},
      {"\xe5\xbd\x93\xe5\x89\x8d", "\xf0\x9f\x98\x80", "\xe5\xbd\x93\xe5\x89\x8d", "\xf0\x9f\x98\x80"},
      {std::string("nul\0ctl\x01", 8), "", std::string("nul\0ctl\x01", 8), ""},
      // Bytes that are not UTF-8 become U+FFFD, so the line stays JSON.
      {"bad\xff", "ok", "bad\xef\xbf\xbd", "ok"},
  };
  start();
  for (const Case& c : cases) call("SendEvent", {c.name, c.value});
  // 05.678 plus 1.5 seconds gives the 07.178 expected for the last event, so the time must be
  // taken per event.
  clock.advance(1.5);
  call("SendEvent", {"Battle_Start", "Level3"});
  EXPECT_TRUE(answers().empty()) << "analytics are not answered";

  auto lines = linesOf(file("analytics.jsonl"));
  ASSERT_EQ(lines.size(), std::size(cases) + 1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    // With exceptions off, a bad line becomes a discarded value and fails with the message below.
    nlohmann::json event = nlohmann::json::parse(lines[i], nullptr, false);
    ASSERT_FALSE(event.is_discarded()) << "not JSON";
    ASSERT_TRUE(event.is_object());
    EXPECT_EQ(event.size(), 3u);
    bool last = i == std::size(cases);
    EXPECT_EQ(event.value("time", ""), last ? "2026-01-02T03:04:07.178Z" : "2026-01-02T03:04:05.678Z");
    EXPECT_EQ(event.value("name", ""), last ? "Battle_Start" : cases[i].expectedName);
    EXPECT_EQ(event.value("value", ""), last ? "Level3" : cases[i].expectedValue);
  }
}

TEST_F(HostTest, EventsAreAppendedAcrossRestarts) {
  start();
  call("SendEvent", {"Talvo_Start", "1"});
  start();
  call("SendEvent", {"Login_Panel_Show", "1"});
  stop();
  auto lines = linesOf(file("analytics.jsonl"));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["name"], "Talvo_Start");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["name"], "Login_Panel_Show");
}

}  // namespace
