// Reports that cannot be written end the run with a message naming the file and a non-zero
// status, never with status 0.
#include <gtest/gtest.h>

#include <unistd.h>

#include "e2e.h"
#include "fixture_text.h"

namespace {

void inputs(const e2e::TempDir& d) {
  d.write("KVT5151d.c", fx::param_file({{"ndkdd", "300"}}));
  d.write("KVT5151pd.c", fx::control_file());
}

TEST(Faults, FullDeviceBehindAReport) {
  for (const char* f : {"KVT5151t.c", "graft.c", "graftt.c", "Nkdpt.c"}) {
    e2e::TempDir d;
    inputs(d);
    std::filesystem::create_symlink("/dev/full", d / f);
    e2e::Result r = e2e::run(d);
    EXPECT_EQ(r.status, 1) << f;
    EXPECT_NE(r.errors.find(std::string("\"") + f + "\""), std::string::npos) << f << ": " << r.errors;
  }
}

TEST(Faults, FullDeviceBehindStandardOutput) {
  e2e::TempDir d;
  inputs(d);
  std::string cmd = "cd '" + d.path.string() + "' && '" KVT_BINARY "' </dev/null >/dev/full 2>err.txt";
  int rc = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(rc));
  EXPECT_EQ(WEXITSTATUS(rc), 1);
  EXPECT_NE(d.read("err.txt").find("standard output"), std::string::npos) << d.read("err.txt");
}

TEST(Faults, OutputThatCannotBeCreated) {
  // A folder where a report should go: it cannot be opened for writing, even by root.
  e2e::TempDir d;
  inputs(d);
  std::filesystem::create_directory(d / "graftt.c");
  e2e::Result r = e2e::run(d);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errors.find("\"graftt.c\""), std::string::npos) << r.errors;
}

TEST(Faults, ReadOnlyFolder) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  e2e::TempDir d;
  inputs(d);
  std::filesystem::permissions(d.path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  std::string cmd = "cd '" + d.path.string() + "' && '" KVT_BINARY "' </dev/null >/dev/null 2>/dev/null";
  int rc = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(rc));
  EXPECT_EQ(WEXITSTATUS(rc), 1);
}

}  // namespace
