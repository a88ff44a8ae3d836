// Start of a run: missing and refused input files leave earlier reports as they were.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "e2e.h"
#include "fixture_text.h"

namespace {

const char* const kOutputs[] = {"KVT5151t.c", "graft.c",  "graftt.c", "Nkdpt.c",  "xdecvt.c",
                                "xcmpg.c",    "xcmp1.c",  "xcmp2.c",  "xcmp3.c",  "xferr.c"};

TEST(Start, MissingInputNamesTheFileAndKeepsReports) {
  for (const char* missing : {"KVT5151d.c", "KVT5151pd.c"}) {
    e2e::TempDir d;
    d.write("KVT5151d.c", fx::param_file());
    d.write("KVT5151pd.c", fx::control_file());
    d.write("KVT5151t.c", "report of an earlier run\n");
    std::filesystem::remove(d / missing);
    e2e::Result r = e2e::run(d);
    EXPECT_NE(r.status, 0) << missing;
    EXPECT_NE(r.errors.find(missing), std::string::npos) << r.errors;
    EXPECT_EQ(r.console, "");
    EXPECT_EQ(d.read("KVT5151t.c"), "report of an earlier run\n");
    EXPECT_FALSE(std::filesystem::exists(d / "graft.c"));
  }
}

struct Refusal {
  std::map<std::string, std::string> params;
  const char* says;  // part of the message on standard error
};

// Values that would reach outside a table, and a mode that never ends, refuse the run before
// any output file is written.
const Refusal kRefusals[] = {
    {{{"itert", "120"}}, "itert"},
    {{{"itert", "-1"}}, "itert"},
    {{{"bnd1", "-1"}}, "bnd1"},
    {{{"dindp", "1"}, {"vbdp", "3"}}, "vbdp"},
    // Tries that cannot decide a symbol, at any itert the run decodes with.
    {{{"dindp", "1"}, {"totsee", "1"}, {"minmpd", "2"}, {"itert", "3"}, {"ndkdd", "45"}},
     "ndkdd=45 is too few blocks: with itert=3 iteration 3 decides at decoder place 45"},
    {{{"itert", "0"}, {"errlim", "2"}}, "errlim=2 can stop a try after its first block"},
};

TEST(Start, RefusedValuesWriteNothing) {
  for (const Refusal& c : kRefusals) {
    e2e::TempDir d;
    d.write("KVT5151d.c", fx::param_file(c.params));
    d.write("KVT5151pd.c", fx::control_file());
    d.write("KVT5151t.c", "earlier\n");
    e2e::Result r = e2e::run(d);
    EXPECT_EQ(r.status, 1) << c.says;
    EXPECT_NE(r.errors.find(c.says), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("KVT5151d.c"), std::string::npos) << r.errors;
    EXPECT_EQ(r.console, "");
    EXPECT_EQ(d.read("KVT5151t.c"), "earlier\n");
    for (const char* f : kOutputs) {
      if (std::string(f) != "KVT5151t.c") {
        EXPECT_FALSE(std::filesystem::exists(d / f)) << f;
      }
    }
  }
}

struct Unreadable {
  const char* file;
  const char* says;
  void (*make)(const std::filesystem::path&);  // turns the written input file into the case
};

// Files that are no input: a FIFO would block the run and /dev/zero never ends, a file of
// 65 MiB (sparse here) is no parameter file. Each is refused before it is read, by --check and
// by the run, within the time limit of the test.
const Unreadable kUnreadable[] = {
    {"KVT5151d.c", "not a regular file",
     [](const std::filesystem::path& p) {
       std::filesystem::remove(p);
       ASSERT_EQ(mkfifo(p.c_str(), 0644), 0);
     }},
    {"KVT5151pd.c", "not a regular file",
     [](const std::filesystem::path& p) {
       std::filesystem::remove(p);
       std::filesystem::create_symlink("/dev/zero", p);
     }},
    {"KVT5151d.c", "larger than 64 MiB",
     [](const std::filesystem::path& p) { std::filesystem::resize_file(p, 65LL << 20); }},
    {"KVT5151pd.c", "Is a directory",
     [](const std::filesystem::path& p) {
       std::filesystem::remove(p);
       std::filesystem::create_directory(p);
     }},
};

TEST(Start, InputThatIsNoFileIsRefused) {
  for (const Unreadable& c : kUnreadable) {
    for (const char* args : {"--check", ""}) {
      e2e::TempDir d;
      d.write("KVT5151d.c", fx::param_file());
      d.write("KVT5151pd.c", fx::control_file());
      d.write("KVT5151t.c", "earlier\n");
      c.make(d / c.file);
      e2e::Result r = e2e::run(d, args, "/dev/null", 30);
      EXPECT_EQ(r.status, 1) << c.file << " " << c.says << " " << args;
      EXPECT_NE(r.errors.find(std::string("cannot read input file \"") + c.file + "\": " + c.says),
                std::string::npos)
          << args << "\n" << r.errors;
      EXPECT_EQ(d.read("KVT5151t.c"), "earlier\n");
      EXPECT_FALSE(std::filesystem::exists(d / "graft.c"));
    }
  }
}

// A misspelt label refuses the run: read on, it would lose every later item and still run.
TEST(Start, LabelMismatchRefusesTheRun) {
  e2e::TempDir d;
  std::string p = fx::param_file();
  p.replace(p.find("  kwmay="), 8, "  kwmey=");
  d.write("KVT5151d.c", p);
  d.write("KVT5151pd.c", fx::control_file());
  e2e::Result r = e2e::run(d);
  EXPECT_EQ(r.status, 1) << r.errors;
  EXPECT_NE(r.errors.find("KVT5151d.c:9: label \"kwmay=\" expected, found \"kwmey=0\""), std::string::npos)
      << r.errors;
  EXPECT_FALSE(std::filesystem::exists(d / "KVT5151t.c"));
}

}  // namespace
