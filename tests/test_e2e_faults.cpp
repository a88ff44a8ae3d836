// Reports that cannot be written end the run with a message naming the file and the system's
// reason and a non-zero status, never with status 0; a run that cannot start leaves the reports
// of the run before as they were.
#include <gtest/gtest.h>

#include <unistd.h>

#include "e2e.h"
#include "fixture_text.h"
#include "io/out.h"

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
    EXPECT_NE(r.errors.find(std::string("writing \"") + f + "\" failed: No space left on device"),
              std::string::npos)
        << f << ": " << r.errors;
  }
}

TEST(Faults, FullDeviceBehindStandardOutput) {
  e2e::TempDir d;
  inputs(d);
  std::string cmd = "cd '" + d.path.string() + "' && '" KVT_BINARY "' </dev/null >/dev/full 2>err.txt";
  int rc = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(rc));
  EXPECT_EQ(WEXITSTATUS(rc), 1);
  EXPECT_NE(d.read("err.txt").find("writing standard output failed: No space left on device"),
            std::string::npos)
      << d.read("err.txt");
}

// With standard output closed, the first file opened would take its number: the console text
// would land in a report.
TEST(Faults, ClosedStandardOutput) {
  for (const char* args : {"", "--check"}) {
    e2e::TempDir d;
    inputs(d);
    d.write("KVT5151t.c", "earlier\n");
    std::string cmd = "cd '" + d.path.string() + "' && '" KVT_BINARY "' " + args + " </dev/null >&- 2>err.txt";
    int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 1) << args;
    EXPECT_NE(d.read("err.txt").find("kvt5151: standard output is closed"), std::string::npos) << d.read("err.txt");
    EXPECT_EQ(d.read("KVT5151t.c"), "earlier\n") << args;
    EXPECT_FALSE(std::filesystem::exists(d / "graft.c")) << args;
  }
}

// A folder where a report should go cannot be opened for writing, even by root. Every output
// file is opened before any is emptied: the first, one in the middle and the last of the
// run's files in the way leave the earlier reports as they were, and the run leaves no file it
// made.
TEST(Faults, OutputThatCannotBeCreatedKeepsEarlierReports) {
  for (const OutFile& blocked : kOutFiles) {
    for (const bool earlier : {true, false}) {
      e2e::TempDir d;
      inputs(d);
      for (const OutFile& o : kOutFiles)
        if (earlier && &o != &blocked) d.write(o.name, std::string("earlier ") + o.name + "\n");
      std::filesystem::create_directory(d / blocked.name);
      e2e::Result r = e2e::run(d);
      EXPECT_EQ(r.status, 1) << blocked.name;
      EXPECT_NE(r.errors.find(std::string("cannot create output file \"") + blocked.name + "\": Is a directory"),
                std::string::npos)
          << r.errors;
      EXPECT_EQ(r.console, "") << blocked.name;
      for (const OutFile& o : kOutFiles) {
        if (&o == &blocked) continue;
        if (earlier) {
          EXPECT_EQ(d.read(o.name), std::string("earlier ") + o.name + "\n") << blocked.name << ": " << o.name;
        } else {
          EXPECT_FALSE(std::filesystem::exists(d / o.name)) << blocked.name << ": " << o.name;
        }
      }
    }
  }
}

TEST(Faults, ReadOnlyFolder) {
  e2e::TempDir d;
  inputs(d);
  e2e::ReadOnlyFolder ro(d);
  if (!ro.ok) GTEST_SKIP() << "root, and the folder cannot be made immutable";
  const std::string& folder = ro.folder;
  std::string cmd = "cd '" + folder + "' && '" KVT_BINARY "' </dev/null >/dev/null 2>'" + folder + "-err.txt'";
  int rc = std::system(cmd.c_str());
  ro.release();
  // Standard error beside the folder, which takes no file.
  const std::string err = e2e::slurp(folder + "-err.txt");
  std::filesystem::remove(folder + "-err.txt");
  EXPECT_TRUE(WIFEXITED(rc));
  EXPECT_EQ(WEXITSTATUS(rc), 1);
  EXPECT_NE(err.find("kvt5151: cannot create lock file \"kvt5151.lock\": "), std::string::npos) << err;
}

}  // namespace
