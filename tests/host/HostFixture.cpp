/*
 * Drives a desktop host from a test and reads back what it answered, logged and stored. A purchase
 * goes through ask, which makes the call and then takes the messages through answers, once the
 * host's worker has finished. The message times come from bridgeNow, which moves apart from the
 * wall clock given to the host. A host must be started before the first call, because call uses it
 * unchecked.
 */
#include "HostFixture.h"

#include "game/rules/PurchaseRecords.h"
#include "protocol/HostProtocol.h"

#include <fstream>
#include <iterator>

namespace hosttest {

// Errors are added as non-fatal failures and give no rows, so a test that expects an empty table
// still fails when the file or the SQL is bad.
Rows query(const std::filesystem::path& file, const char* sql) {
  Rows rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db);
    // SQLite hands back a handle even when opening fails, and it has to be closed too.
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
  } else {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int c = 0; c < sqlite3_column_count(statement); ++c) {
        // The text belongs to the statement and lasts only until the next step, so it is copied
        // into the row at once.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
        row.push_back(text ? text : "<null>");
      }
      rows.push_back(std::move(row));
    }
  }
  // The statement goes first, since sqlite3_close refuses while one is open; finalizing the null
  // left by a failed prepare does nothing.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

std::string bytesOfFolder(const std::filesystem::path& folder) {
  std::string all;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return all;
}

void HostTest::start(host::DesktopHostOptions options, std::filesystem::path dataDir) {
  // Without this the new host would be built while the old one still lived on the same folder.
  host.reset();
  host = std::make_unique<host::DesktopHost>(bridge, dataDir.empty() ? folder.path() : dataDir, std::move(options),
                                             log);
  // Every start begins with the owed purchases; the tests of calls see only their own answers.
  if (host) host->finishPending();
  auto first = bridge.takeDue(bridgeNow + 1000);
  bridge.setNow(bridgeNow);  // later answers are timed from the test's clock, as before
  bool startedRight = first.size() == 2 && first[0].method == "OwedPurchases" && first[1].method == "ProductPrices";
  owedListAtStart = startedRight ? std::optional(first[0].arg) : std::nullopt;
  owedAtStart = std::nullopt;
  if (startedRight) {
    std::vector<std::string> products;
    for (const auto& p : hostproto::parseOwedList(first[0].arg).purchases) products.push_back(p.productId);
    owedAtStart = hostproto::joinOwed(products);
  }
  pricesAtStart = startedRight ? std::optional(first[1].arg) : std::nullopt;
}

std::string HostTest::purchase(const std::string& productId, const std::string& currency) {
  lastPurchaseId = game::mintPurchaseId();
  // The tier is the id's last digit: "twelveheroes.recharge.3" gives "3", while an id ending in
  // "10" ends in 0 and falls back to "1", as an empty id does.
  std::string tier = productId.empty() ? "1" : std::string(1, productId.back());
  if (tier[0] < '1' || tier[0] > '9') tier = "1";
  std::string said = ask("SendPurchase", {productId, lastPurchaseId, currency, tier}, "ShopResult");
  auto read = hostproto::parseShopAnswer(said);
  if (read.form != hostproto::ShopAnswer::Form::Answer) return "not a purchase answer: " + said;
  if (read.answer.purchaseId != lastPurchaseId) return "the answer names another purchase: " + said;
  if (read.answer.state == hostproto::kPaid) return "1";
  if (read.answer.state == hostproto::kPending) return "pending";
  return read.answer.reason;
}

std::vector<engine::HostMessage> HostTest::answers() {
  if (host) host->finishPending();
  bridgeNow += 1000;
  return bridge.takeDue(bridgeNow);
}

std::string HostTest::ask(const std::string& method, const std::vector<std::string>& args,
                          const std::string& callback) {
  call(method, args);
  auto got = answers();
  // A message left untaken from an earlier call counts here too, so take it with answers() first.
  if (got.size() != 1 || got[0].method != callback) {
    ADD_FAILURE() << method << " was answered " << got.size() << " times; expected one " << callback;
    return "<no answer>";
  }
  return got[0].arg;
}

bool HostTest::logged(const std::string& fragment) const {
  for (const auto& line : log.lines())
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace hosttest
