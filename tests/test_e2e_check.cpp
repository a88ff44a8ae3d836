// kvt5151 --check: every problem as FILE:LINE: message, exit 1 when the run would be refused,
// and nothing written.
#include <gtest/gtest.h>

#include "e2e.h"
#include "fixture_text.h"

#include <algorithm>
#include <cstring>

namespace {

struct Broken {
  const char* name;
  std::map<std::string, std::string> params;
  fx::Control control;
  const char* says;     // expected "FILE:LINE: ..." text; "@TEXT" in it is the line holding TEXT
  // Further edits: the first `find` in file `in` (nullptr: KVT5151d.c) replaced by `put`; a
  // threshold.c when `wide`.
  const char* find = nullptr;
  const char* put = nullptr;
  const char* in = nullptr;
  const char* wide = nullptr;
};

fx::Control with_inmst(int v) {
  fx::Control c;
  c.inmst = v;
  return c;
}

fx::Control with_kdp(int entry, int v) {
  fx::Control c;
  c.kdp = {{entry, v}};
  return c;
}

fx::Control with_nstep(int v) {
  fx::Control c;
  c.nstep = v;
  return c;
}

// Line numbers follow the generated parameter file: one item per line from "code" on line 1.
const Broken kBroken[] = {
    {"itert too large", {{"itert", "150"}}, {}, "KVT5151d.c:36: itert=150"},
    {"negative bnd1", {{"bnd1", "-2"}}, {}, "KVT5151d.c:38:"},
    {"search that never ends", {{"dindp", "1"}, {"vbdp", "5"}}, {}, "KVT5151d.c:27:"},
    {"start outside the table", {}, with_inmst(8000), "KVT5151pd.c:2:"},
    {"misspelt label", {{"=kwmay", "  kwmey=0"}}, {}, "KVT5151d.c:9: label \"kwmay=\" expected, found \"kwmey=0\""},
    {"blanks around =", {{"=nan", "  nan = 450"}}, {}, "KVT5151d.c:@nan = 450: label \"nan=\" expected, found \"nan = 450\""},
    {"unreadable number", {{"ndkdd", "abc"}}, {}, "KVT5151d.c:@ndkdd=abc: a number after \"ndkdd=\" expected, found \"abc\""},
    {"number beyond 32 bits", {{"kst", "99999999999"}}, {}, "KVT5151d.c:3: number 99999999999 does not fit in 32 bits"},
    // A number is whole or refused, and the message names the item whose value it is.
    {"a unit after a number", {{"ndkdd", "50k"}}, {}, "KVT5151d.c:18: ndkdd: \"50k\" is not a whole number"},
    {"a fraction for a whole number", {{"kst", "1.5"}}, {}, "KVT5151d.c:3: kst: \"1.5\" is not a whole number"},
    {"an exponent for a whole number", {{"errlim", "1e5"}}, {}, "KVT5151d.c:19: errlim: \"1e5\" is not a whole number"},
    {"a letter after a fraction", {{"arate", "0.5x"}}, {}, "KVT5151d.c:5: arate: \"0.5x\" is not a number"},
    {"hex in the code description", {}, {}, "KVT5151d.c:@limmart=: limmart: \"0x10\" is not a whole number",
     "limmart=0\n", "limmart=0x10 junk\n"},
    {"a letter in the decoder places", {}, {}, "KVT5151d.c:@45q: decp[2]: \"45q\" is not a whole number",
     "\n25 35 45 ", "\n25 35 45q "},
    {"a letter in a tap delay", {}, {}, "KVT5151d.c:@6z: delay d2(0,0): \"6z\" is not a whole number",
     "\n2 0 6 0 ", "\n2 0 6z 0 "},
    {"a letter in the threshold table", {}, {}, "KVT5151pd.c:3: kdp entry 2: \"0z\" is not a whole number",
     "inmst=502\n0 0 ", "inmst=502\n0 0z ", "KVT5151pd.c"},
    // After the last item only blanks and line ends; a file cut in its last number is refused.
    {"text after the last item", {}, {}, "KVT5151d.c:@GARBAGE: \"GARBAGE\" after the last item, limmart: only blanks and line ends may follow it",
     "limmart=0\n", "limmart=0\nGARBAGE\n"},
    {"cut in the last number", {}, {}, "KVT5151d.c:@limmart=2: the file ends inside the value of limmart, \"2\" (cut?): it must end with a line end",
     "limmart=0\n", "limmart=2"},
    {"text after the control file's last item", {}, {}, "KVT5151pd.c:166: \"GARBAGE\" after the last item, controln",
     "controln=0\n", "controln=0\nGARBAGE\n", "KVT5151pd.c"},
    {"control file cut in its last number", {}, {}, "KVT5151pd.c:165: the file ends inside the value of controln, \"1\" (cut?)",
     "controln=0\n", "controln=1", "KVT5151pd.c"},
    // threshold.c is read by the same rules; its symbols must lie inside the window.
    {"a wide threshold count in hex", {}, {}, "threshold.c:3: thresholdcount: \"0x10\" is not a whole number", nullptr,
     nullptr, nullptr, "systemcode=1\nusethisthr=1\nthresholdcount=0x10\nnthr=1000000\nninf=1\nnk=0 n=30\nT=3\n"},
    {"a wide threshold symbol before the newest block", {}, {}, "threshold.c:6: wide threshold 1, symbol 1: position n=-1 is outside 0..68300",
     nullptr, nullptr, nullptr, "systemcode=1\nusethisthr=1\nthresholdcount=1\nnthr=1000000\nninf=1\nnk=0 n=-1\nT=3\n"},
    {"a wide threshold symbol far before the newest block", {}, {}, "threshold.c:6: wide threshold 1, symbol 1: position n=-2147483648 is outside",
     nullptr, nullptr, nullptr, "systemcode=1\nusethisthr=1\nthresholdcount=1\nnthr=1000000\nninf=1\nnk=0 n=-2147483648\nT=3\n"},
    {"a wide threshold symbol beyond the window", {}, {}, "threshold.c:6: wide threshold 1, symbol 1: position n=68301 is outside 0..68300",
     nullptr, nullptr, nullptr, "systemcode=1\nusethisthr=1\nthresholdcount=1\nnthr=1000000\nninf=1\nnk=0 n=68301\nT=3\n"},
    {"text after the wide threshold that ends the list", {}, {}, "threshold.c:8: \"nthr=2\" after wide threshold 1, which ends the list (nthr=1000000)",
     nullptr, nullptr, nullptr, "systemcode=1\nusethisthr=1\nthresholdcount=2\nnthr=1000000\nninf=1\nnk=0 n=30\nT=3\nnthr=2\n"},
    {"threshold.c cut in its last number", {}, {}, "threshold.c:7: the file ends inside the value of T (wide threshold 1), \"3\" (cut?)",
     nullptr, nullptr, nullptr, "systemcode=1\nusethisthr=1\nthresholdcount=1\nnthr=1000000\nninf=1\nnk=0 n=30\nT=3"},
    {"rate above 1000", {{"nan", "1200"}}, {}, "KVT5151d.c:@nan=1200: nan=1200 is outside the allowed values 0..1000"},
    {"negative rate", {{"nan", "-5"}}, {}, "KVT5151d.c:@nan=-5: nan=-5 is outside the allowed values 0..1000"},
    {"end of the sweep above 1000", {{"nlan", "1001"}}, {}, "KVT5151d.c:@nlan=1001: nlan=1001 is outside"},
    {"no blocks per try", {{"ndkdd", "0"}}, {}, "KVT5151d.c:@ndkdd=0: ndkdd=0 is outside the allowed values 1"},
    {"a sweep that stands still", {{"ndlan2", "0"}}, {}, "ndlan=0 is outside the allowed values 1..1000"},
    {"a sweep that rises", {{"ndlan2", "-1"}}, {}, "ndlan=-1 is outside the allowed values 1..1000"},
    // Values that would overflow or never end.
    {"more blocks than a try's statistics hold", {{"ndkdd", "100000000"}}, {},
     "KVT5151d.c:@ndkdd=100000000: ndkdd=100000000 is more blocks than a try's 32-bit statistics hold"},
    {"window of iterations beyond 1000", {{"shirdiap", "2000"}}, {}, "shirdiap=2000 is outside the allowed values 0..1000"},
    {"variant amplitude beyond 1000", {{"amplch", "-5000"}}, {}, "amplch=-5000 is outside the allowed values -1000..1000"},
    {"negative number of variants", {{"longv", "-1"}}, {}, "longv=-1 is outside the allowed values 0..1000000"},
    {"threshold entry beyond 10^9", {}, with_kdp(17, 2147483647), "KVT5151pd.c:3: kdp entry 17 is 2147483647, outside -1000000000..1000000000"},
    {"search width beyond 10^6", {}, with_nstep(2000000), "KVT5151pd.c:1: nstep=2000000 is outside 0..1000000"},
    // Tries that cannot decide a symbol: every results block would divide by zero or less.
    {"blocks that decide nothing", {{"ndkdd", "50"}}, {},
     "KVT5151d.c:@ndkdd=50: ndkdd=50 is too few blocks: iteration 8 decides at decoder place 95, so a "
     "try decides nothing below ndkdd=96"},
    {"an error limit that ends every try at once", {{"errlim", "-1"}}, {},
     "KVT5151d.c:@errlim=-1: errlim=-1 stops every try before its first block"},
    {"cut in the items", {}, {}, "KVT5151d.c:@  dindp=0: label \"rcminuse=\" expected, found end of file"},
    {"cut in a number", {}, {}, "KVT5151d.c:19: the file ends inside the value of errlim, \"1\" (cut?)"},
    {"cut in the decp list", {}, {}, "a number expected, found end of file"},
    {"cut in the code", {}, {}, "found end of file"},
    {"control file cut", {}, {}, "KVT5151pd.c:"},
};

// Where each truncation case cuts: after a line, inside a number, in decp, in the code.
size_t cut_point(const std::string& name, const std::string& params) {
  if (name == "cut in the items") return params.find("  rcminuse=");
  if (name == "cut in a number") return params.find("  errlim=") + 10;
  if (name == "cut in the decp list") return params.find("  decp=") + 40;
  if (name == "cut in the code") return params.find("kpr40=") + 200;
  return 0;
}

// The expected text with "@TEXT" replaced by the line number of TEXT in `file`.
std::string expected(std::string says, const std::string& file) {
  const size_t at = says.find('@');
  if (at == std::string::npos) return says;
  const size_t colon = says.find(':', at);
  const std::string needle = says.substr(at + 1, colon - at - 1);
  const size_t pos = file.find(needle);
  const long line = 1 + std::count(file.begin(), file.begin() + static_cast<long>(pos), '\n');
  return says.replace(at, colon - at, std::to_string(line));
}

// A broken input is refused, with FILE:LINE naming the item, by --check and by the run alike;
// the run leaves the reports of an earlier run as they were.
TEST(Check, BrokenInputsAreRefusedWithFileAndLine) {
  for (const Broken& b : kBroken) {
    e2e::TempDir d;
    std::string params = fx::param_file(b.params);
    std::string control = fx::control_file(b.control);
    if (const size_t cut = cut_point(b.name, params); cut > 0) params.resize(cut);
    if (std::string(b.name) == "control file cut") control.resize(control.size() / 2);
    const bool in_control = b.in != nullptr && std::string(b.in) == "KVT5151pd.c";
    if (b.find != nullptr) {
      std::string& text = in_control ? control : params;
      const size_t at = text.find(b.find);
      ASSERT_NE(at, std::string::npos) << b.name;
      text.replace(at, std::strlen(b.find), b.put);
    }
    d.write("KVT5151d.c", params);
    d.write("KVT5151pd.c", control);
    if (b.wide != nullptr) d.write("threshold.c", b.wide);
    const std::string says = expected(b.says, in_control ? control : params);
    e2e::Result r = e2e::run(d, "--check");
    EXPECT_EQ(r.status, 1) << b.name << "\n" << r.errors;
    EXPECT_NE(r.errors.find(says), std::string::npos) << b.name << ": " << says << "\n" << r.errors;
    EXPECT_NE(r.console.find("the run would be refused"), std::string::npos) << b.name << "\n" << r.console;
    EXPECT_FALSE(std::filesystem::exists(d / "KVT5151t.c")) << b.name;

    d.write("KVT5151t.c", "an earlier report\n");
    r = e2e::run(d);
    EXPECT_EQ(r.status, 1) << b.name << "\n" << r.errors;
    EXPECT_NE(r.errors.find(says), std::string::npos) << b.name << ": " << says << "\n" << r.errors;
    EXPECT_EQ(d.read("KVT5151t.c"), "an earlier report\n") << b.name;
    EXPECT_FALSE(std::filesystem::exists(d / "graft.c")) << b.name;
  }
}

// Warnings alone (a comment line longer than the 79 characters read) make --check fail too, so
// that scripts can trust its status; ranges that do not apply to the mode stay quiet.
TEST(Check, WarningsAndModesOfRanges) {
  e2e::TempDir d;
  // A rate step of 0 is of no matter when the random variants fix the rate.
  d.write("KVT5151d.c", fx::param_file({{"dindp", "1"}, {"longv", "2"}, {"ndlan2", "0"}}));
  d.write("KVT5151pd.c", fx::control_file());
  e2e::Result r = e2e::run(d, "--check");
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_NE(r.console.find("the run can start\n"), std::string::npos);

  // Error lines over more than a million blocks: a warning with the size they can reach.
  d.write("KVT5151d.c", fx::param_file({{"wcp", "0"}, {"ndkdd", "2000000"}}));
  r = e2e::run(d, "--check");
  EXPECT_EQ(r.status, 1) << r.errors;
  EXPECT_NE(r.errors.find("warning: wcp=0 writes lines for every decoded error: over 6000000 blocks"),
            std::string::npos)
      << r.errors;
  EXPECT_NE(r.console.find("the run can start, but 1 warning needs a look\n"), std::string::npos) << r.console;
  // Blanks past the comment line's 79 characters: a second warning, and the plural.
  d.write("KVT5151d.c", fx::param_file({{"wcp", "0"}, {"ndkdd", "2000000"},
                                        {"comment", "test run" + std::string(80, ' ')}}));
  r = e2e::run(d, "--check");
  EXPECT_EQ(r.status, 1) << r.errors;
  EXPECT_NE(r.console.find("the run can start, but 2 warnings need a look\n"), std::string::npos)
      << r.console << r.errors;

  // A run estimated beyond 10 GB of text: a warning at the item most responsible, from --check
  // and at the start of the run, which still runs (this one ends soon: without erasures its
  // first try leaves no error, and the search ends at its next position).
  fx::Control wide;
  wide.nstep = 1000000;
  wide.kdpsw = {{507, 1}, {508, 1}, {607, 1}, {608, 1}};
  d.write("KVT5151d.c", fx::param_file({{"dindp", "1"}, {"nan", "0"}, {"nlan", "0"}, {"nlan2", "0"}}));
  d.write("KVT5151pd.c", fx::control_file(wide));
  const std::string warning =
      "KVT5151pd.c:1: warning: nstep=1000000 makes about 8.0 million tries of 200 blocks (about 51 s "
      "at 4 ns a block-iteration) and about 20 GB of console text and report; the run may never end "
      "in practice\n";
  r = e2e::run(d, "--check");
  EXPECT_EQ(r.status, 1) << r.errors;
  EXPECT_NE(r.errors.find(warning), std::string::npos) << r.errors;
  EXPECT_NE(r.console.find("the run can start, but 1 warning needs a look\n"), std::string::npos) << r.console;
  r = e2e::run(d);
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_NE(r.errors.find(warning), std::string::npos) << r.errors;
  EXPECT_NE(d.read("graft.c").find("new!!->"), std::string::npos);
}

// -C DIR works in DIR, as make and git do.
TEST(Check, WorksInTheFolderOfMinusC) {
  e2e::TempDir d;
  std::filesystem::create_directory(d / "inputs");
  d.write("inputs/KVT5151d.c", fx::param_file());
  d.write("inputs/KVT5151pd.c", fx::control_file());
  e2e::Result r = e2e::run(d, "-C inputs --check");
  EXPECT_EQ(r.status, 0) << r.errors;
  r = e2e::run(d, "-C inputs");
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_TRUE(std::filesystem::exists(d / "inputs" / "graft.c"));
  EXPECT_FALSE(std::filesystem::exists(d / "graft.c"));
  r = e2e::run(d, "-C nowhere --check");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errors.find("cannot work in \"nowhere\""), std::string::npos) << r.errors;
}

// Where the run would write: a folder in the place of one of its files, or a folder it cannot
// write in, would refuse the run after its inputs passed; --check names each.
TEST(Check, PlacesTheRunCannotWrite) {
  for (const char* taken : {"KVT5151t.c", "graft.c", "results.csv", "kvt5151.lock"}) {
    e2e::TempDir d;
    d.write("KVT5151d.c", fx::param_file());
    d.write("KVT5151pd.c", fx::control_file());
    std::filesystem::create_directory(d / taken);
    e2e::Result r = e2e::run(d, "--check");
    EXPECT_EQ(r.status, 1) << taken;
    EXPECT_NE(r.errors.find(std::string(taken) + ": is a folder; the run could not create its"),
              std::string::npos)
        << r.errors;
    EXPECT_NE(r.console.find("the run would be refused: 1 problem(s)"), std::string::npos) << r.console;
  }

  e2e::TempDir d;
  d.write("KVT5151d.c", fx::param_file());
  d.write("KVT5151pd.c", fx::control_file());
  e2e::ReadOnlyFolder ro(d);
  if (!ro.ok) GTEST_SKIP() << "root, and the folder cannot be made immutable";
  const std::string& folder = ro.folder;
  // Standard output and error go through a pipe: the folder takes no file.
  std::string cmd = "cd '" + folder + "' && '" KVT_BINARY "' --check </dev/null 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string text;
  for (int c; (c = std::fgetc(p)) != EOF;) text += static_cast<char>(c);
  const int rc = pclose(p);
  cmd = "cd '" + folder + "' && '" KVT_BINARY "' </dev/null >/dev/null 2>&1";
  const int run_rc = std::system(cmd.c_str());
  ro.release();
  EXPECT_EQ(WEXITSTATUS(rc), 1) << text;
  EXPECT_NE(text.find(folder + ": the folder cannot be written ("), std::string::npos) << text;
  EXPECT_NE(text.find("the run would be refused"), std::string::npos) << text;
  EXPECT_EQ(WEXITSTATUS(run_rc), 1);
  EXPECT_FALSE(std::filesystem::exists(d / "KVT5151t.c"));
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
  // The usage error names the argument that is not taken, not one before it.
  const struct {
    const char* args;
    const char* says;
  } unknown[] = {
      {"--frobnicate", "unknown argument \"--frobnicate\""},
      {"--help x", "unknown argument \"x\""},
      {"--help params x", "unknown argument \"x\""},
      {"--version x", "unknown argument \"x\""},
  };
  for (const auto& c : unknown) {
    r = e2e::run(d, c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.errors.find(c.says), std::string::npos) << c.args << "\n" << r.errors;
    EXPECT_EQ(r.console, "") << c.args;
  }
  EXPECT_FALSE(std::filesystem::exists(d / "KVT5151t.c"));
}

}  // namespace

namespace {

// --set ... --write: the base files with only the named numbers changed, checked as a run would
// check them; nothing is written for a setting that fails.
TEST(SetWrite, ChangesOnlyTheNamedNumbers) {
  e2e::TempDir d;
  const std::string params = fx::param_file(), control = fx::control_file();
  d.write("KVT5151d.c", params);
  d.write("KVT5151pd.c", control);
  // A threshold.c of other inputs, written there before: the run there would read it.
  std::filesystem::create_directory(d / "pt");
  d.write("pt/threshold.c", "thresholdcount=1\n");
  e2e::Result r =
      e2e::run(d, "--set nan=450 --set ndlan=25 --set inmst=600 --set nan=350 --set kdp[505]=3 "
                  "--set kdp[505]=4 --set kdpsw[0]=1 --write pt --force");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.console, "wrote pt/KVT5151d.c, pt/KVT5151pd.c\n");
  EXPECT_EQ(r.errors, "");  // writing files notes nothing of the threshold.c the base lacks
  std::string want = params;
  want.replace(want.find("  nan=400"), 9, "  nan=350");  // the later --set wins
  for (size_t at = 0; (at = want.find("  ndlan=", at)) != std::string::npos; at += 8)
    want.replace(at, want.find('\n', at) - at, "  ndlan=25");
  EXPECT_EQ(d.read("pt/KVT5151d.c"), want);
  // kdp[505] is the entry the listings show as i=505: the file's entry 506.
  const std::string want_control = fx::control_file({.inmst = 600, .kdp = {{506, 4}}, .kdpsw = {{1, 1}}});
  EXPECT_EQ(d.read("pt/KVT5151pd.c"), want_control);
  EXPECT_FALSE(std::filesystem::exists(d / "pt" / "threshold.c"));
  EXPECT_EQ(e2e::run(d, "-C pt --check").status, 0);

  const struct {
    std::string args;
    const char* says;
  } refused[] = {
      {"--set nan=1200 --write bad", "KVT5151d.c:43: nan=1200 is outside the allowed values 0..1000"},
      {"--set nun=4 --write bad", "no item nun"},
      {"--set nk=2 --write bad", "nk is not a single whole number that can be set"},
      {"--set nan=4x --write bad", "\"4x\" is not a whole number"},
      {"--set kdp[8001]=3 --write bad", "--set kdp[8001]=3: no entry 8001 (kdp takes the positions 0..8000)"},
      {"--set kdpsw[1x]=3 --write bad", "--set kdpsw[1x]=3: \"1x\" is not an index (kdpsw[0..8000])"},
      {"--set kdp[505]=2000000000 --write bad", "KVT5151pd.c:8: kdp entry 506 is 2000000000, outside"},
      {"--set nan --write bad", "expected NAME=VALUE"},
      // A folder that holds files is written into only with --force.
      {"--set kst=5 --write pt", "--write pt: the folder already holds files ("},
      // Names are taken as written, never as the start of another (wvar2).
      {"--set wvar=0 --write bad", "no item wvar (close: wvar2;"},
      {"--set ndlan2x=5 --write bad", "no item ndlan2x (close: "},
      // The inputs' own folder keeps its files, however it is named.
      {"--set kst=5 --write .", "--write .: that is the folder the input files are read from"},
      {"--set kst=5 --write ../" + d.path.filename().string(), "that is the folder the input files are read from"},
  };
  for (const auto& c : refused) {
    r = e2e::run(d, c.args);
    EXPECT_NE(r.status, 0) << c.args;
    EXPECT_NE(r.errors.find(c.says), std::string::npos) << c.args << "\n" << r.errors;
    EXPECT_FALSE(std::filesystem::exists(d / "bad")) << c.args;
    EXPECT_EQ(d.read("KVT5151d.c"), params) << c.args;
    EXPECT_EQ(d.read("KVT5151pd.c"), control) << c.args;
    EXPECT_EQ(d.read("pt/KVT5151d.c"), want) << c.args;
  }

  // OUTDIR is named from the current folder, not from -C's.
  std::filesystem::create_directory(d / "base");
  d.write("base/KVT5151d.c", params);
  d.write("base/KVT5151pd.c", control);
  r = e2e::run(d, "-C base --set kst=5 --write s1");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.console, "wrote s1/KVT5151d.c, s1/KVT5151pd.c\n");
  EXPECT_NE(d.read("s1/KVT5151d.c").find("  kst=5\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(d / "base" / "s1"));

  // With a threshold.c, the written folder gets it byte for byte; a file linked in its place is
  // replaced, not written through (here: the base's own parameter file).
  const std::string wide = "systemcode=1\nusethisthr=0\nthresholdcount=0\n\n";
  d.write("threshold.c", wide);
  std::filesystem::create_symlink("../KVT5151d.c", d / "pt" / "KVT5151d.c.link");
  std::filesystem::rename(d / "pt" / "KVT5151d.c.link", d / "pt" / "KVT5151d.c");
  r = e2e::run(d, "--set kst=5 --write pt --force");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.console, "wrote pt/KVT5151d.c, pt/KVT5151pd.c, pt/threshold.c\n");
  EXPECT_EQ(d.read("pt/threshold.c"), wide);
  EXPECT_FALSE(std::filesystem::is_symlink(d / "pt" / "KVT5151d.c"));
  EXPECT_NE(d.read("pt/KVT5151d.c").find("  kst=5\n"), std::string::npos);
  EXPECT_EQ(d.read("KVT5151d.c"), params);
  r = e2e::run(d, "--set kst=5 --write .");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(d.read("KVT5151d.c"), params);
  EXPECT_EQ(d.read("threshold.c"), wide);
  // Nothing of the writing is left beside the files.
  for (const auto& f : std::filesystem::directory_iterator(d / "pt"))
    EXPECT_NE(f.path().filename().string()[0], '.') << f.path();
}

// --set without --write: the run reads its inputs as if the settings stood in them, leaves the
// files as they are, and is the run of the files --write would make, byte for byte.
TEST(SetWrite, RunsAtOnceWithTheSettings) {
  e2e::TempDir d, written;
  const std::string params = fx::param_file(), control = fx::control_file();
  d.write("KVT5151d.c", params);
  d.write("KVT5151pd.c", control);
  e2e::Result r = e2e::run(d, "--set nan=350 --set ndkdd=300 --set kdp[7899]=5");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(d.read("KVT5151d.c"), params);
  EXPECT_EQ(d.read("KVT5151pd.c"), control);
  EXPECT_NE(d.read("KVT5151t.c").find("\n  nan=350 \n"), std::string::npos);  // the echo
  EXPECT_NE(r.console.find("\n   nan=350 \n"), std::string::npos);
  // A threshold entry by its position, shown where the listings show it.
  EXPECT_NE(d.read("KVT5151t.c").find("!!!! i=7899 <> kdp=5 "), std::string::npos);
  EXPECT_NE(r.console.find("|||  i=7899 kdp=5 "), std::string::npos);

  ASSERT_EQ(e2e::run(d, "--set nan=350 --set ndkdd=300 --set kdp[7899]=5 --write '" + written.path.string() + "'").status, 0);
  const e2e::Result there = e2e::run(written);
  ASSERT_EQ(there.status, 0) << there.errors;
  EXPECT_EQ(e2e::mask_times(r.console), e2e::mask_times(there.console));
  for (const char* name : {"KVT5151t.c", "graft.c", "graftt.c", "Nkdpt.c"})
    EXPECT_EQ(e2e::mask_times(d.read(name)), e2e::mask_times(written.read(name))) << name;

  // Checked as a run checks: refused before any output file is touched.
  const std::string graft = d.read("graft.c");
  r = e2e::run(d, "--set nan=1200");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errors.find("KVT5151d.c:43: nan=1200 is outside the allowed values 0..1000"), std::string::npos)
      << r.errors;
  EXPECT_NE(r.errors.find("run refused; no output file was written"), std::string::npos) << r.errors;
  r = e2e::run(d, "--set nun=4");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errors.find("no item nun"), std::string::npos) << r.errors;
  EXPECT_EQ(d.read("graft.c"), graft);
  EXPECT_EQ(d.read("KVT5151d.c"), params);
}

}  // namespace
