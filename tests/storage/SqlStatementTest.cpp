// The one SQL statement wrapper: bound values are copied and never become SQL, a statement
// that cannot be prepared fails every step with SQLite's reason.
#include <gtest/gtest.h>

#include "engine/storage/SqlStatement.h"

namespace {

struct MemoryDb {
  engine::SqliteDb db;
  MemoryDb() {
    sqlite3* raw = nullptr;
    sqlite3_open(":memory:", &raw);
    db.reset(raw);
    engine::SqlStatement(raw, "CREATE TABLE t(name TEXT, n INTEGER)").run();
  }
};

TEST(SqlStatement, BoundTextIsCopiedAndStaysAValue) {
  MemoryDb m;
  {
    std::string name = "x'); DROP TABLE t; --";
    engine::SqlStatement insert(m.db.get(), "INSERT INTO t VALUES(?1, ?2)");
    insert.bind(1, name).bind(2, std::int64_t(1) << 40);
    name.assign(name.size(), '?');  // the caller's buffer may change before the step
    EXPECT_TRUE(insert.run());
  }
  engine::SqlStatement select(m.db.get(), "SELECT name, n FROM t");
  ASSERT_EQ(select.step(), SQLITE_ROW);
  EXPECT_EQ(select.text(0), "x'); DROP TABLE t; --");
  EXPECT_EQ(select.integer(1), std::int64_t(1) << 40);
  EXPECT_EQ(select.step(), SQLITE_DONE);
}

TEST(SqlStatement, UnpreparableStatementFailsEveryStepWithTheReason) {
  MemoryDb m;
  engine::SqlStatement bad(m.db.get(), "SELECT x FROM nowhere");
  EXPECT_FALSE(bad.ok());
  EXPECT_EQ(bad.prepareCode(), SQLITE_ERROR);
  EXPECT_NE(bad.error().find("nowhere"), std::string::npos) << bad.error();
  EXPECT_EQ(bad.bind(1, "a").step(), SQLITE_ERROR);
  EXPECT_FALSE(bad.run());
  EXPECT_TRUE(bad.isNull(0));
  EXPECT_FALSE(engine::SqlStatement(nullptr, "SELECT 1").ok());
}

}  // namespace
