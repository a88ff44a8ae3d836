// kvt5151 --check: every problem as FILE:LINE: message, exit 1 when the run would be refused,
// and nothing written.
#include <gtest/gtest.h>

#include "e2e.h"
#include "fixture_text.h"

namespace {

struct Broken {
  const char* name;
  std::map<std::string, std::string> params;
  fx::Control control;
  const char* says;  // expected "FILE:LINE: ..." prefix or text
  int status;
};

fx::Control with_inmst(int v) {
  fx::Control c;
  c.inmst = v;
  return c;
}

// Line numbers follow the generated parameter file: one item per line from "code" on line 1.
const Broken kBroken[] = {
    {"itert too large", {{"itert", "150"}}, {}, "KVT5151d.c:36: itert=150", 1},
    {"negative bnd1", {{"bnd1", "-2"}}, {}, "KVT5151d.c:38:", 1},
    {"search that never ends", {{"dindp", "1"}, {"vbdp", "5"}}, {}, "KVT5151d.c:27:", 1},
    {"start outside the table", {}, with_inmst(8000), "KVT5151pd.c:2:", 1},
    {"misspelt label", {{"=kwmay", "  kwmey=0"}}, {}, "KVT5151d.c:9: warning: label \"kwmay=\"", 0},
};

TEST(Check, BrokenInputsNameFileAndLine) {
  for (const Broken& b : kBroken) {
    e2e::TempDir d;
    d.write("KVT5151d.c", fx::param_file(b.params));
    d.write("KVT5151pd.c", fx::control_file(b.control));
    e2e::Result r = e2e::run(d, "--check");
    EXPECT_EQ(r.status, b.status) << b.name << "\n" << r.errors;
    EXPECT_NE(r.errors.find(b.says), std::string::npos) << b.name << "\n" << r.errors;
    EXPECT_NE(r.console.find(b.status == 0 ? "the run can start" : "the run would be refused"),
              std::string::npos)
        << b.name << "\n" << r.console;
    EXPECT_FALSE(std::filesystem::exists(d / "KVT5151t.c")) << b.name;
  }
}

TEST(Check, BundledExamplesCanStart) {
  for (const char* ex : {"plain-sweep", "first-search"}) {
    e2e::TempDir d;
    for (const auto& f : std::filesystem::directory_iterator(std::string(KVT_EXAMPLES) + "/" + ex))
      std::filesystem::copy_file(f.path(), d / f.path().filename().string());
    e2e::Result r = e2e::run(d, "--check");
    EXPECT_EQ(r.status, 0) << ex << "\n" << r.errors;
    EXPECT_NE(r.console.find("mode: "), std::string::npos);
    EXPECT_NE(r.console.find("the run can start"), std::string::npos);
    // Nothing but the inputs (and the captured console) is in the folder.
    EXPECT_FALSE(std::filesystem::exists(d / "KVT5151t.c"));
    EXPECT_FALSE(std::filesystem::exists(d / "graft.c"));
  }
}

TEST(Check, SummaryOfAFirstSearch) {
  e2e::TempDir d;
  fx::Control c;
  c.inmst = 504;
  c.kdpsw = {{505, 1}, {506, 1}, {605, 1}};
  d.write("KVT5151d.c", fx::param_file({{"dindp", "1"}, {"itert", "6"}, {"nan", "450"}, {"nlan", "300"},
                                        {"ndlan2", "75"}}));
  d.write("KVT5151pd.c", fx::control_file(c));
  e2e::Result r = e2e::run(d, "--check");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.console,
            "mode: first search\n"
            "channel rates (nan, thousandths): 450 375 300; the sweep ends early after a pass without errors\n"
            "itert: 6\n"
            "blocks per try: 200\n"
            "active threshold positions at itert=6: 3: 504 505 604\n"
            "the run can start\n");
}

TEST(Check, OtherArguments) {
  e2e::TempDir d;
  e2e::Result r = e2e::run(d, "--version");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.console.rfind("kvt5151 ", 0), 0u);
  r = e2e::run(d, "--help");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.console.find("--check"), std::string::npos);
  r = e2e::run(d, "--frobnicate");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.errors.find("unknown argument"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(d / "KVT5151t.c"));
}

}  // namespace
