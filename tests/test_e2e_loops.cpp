// Whole runs through the pass, search and try loops.
#include <gtest/gtest.h>

#include "e2e.h"
#include "fixture_text.h"
#include "report/results_csv.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

namespace {

// One tap per polynomial: weak enough to leave errors at every rate used here.
fx::Code weak_code() {
  fx::Code c = fx::default_code();
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) c.set(i, j, 1, {(i * 4 + j * 3) % 11});
  for (auto& row : c.massJw) row = {1, 1, 1, 1};
  return c;
}

size_t count(const std::string& text, const std::string& needle) {
  size_t n = 0;
  for (size_t p = text.find(needle); p != std::string::npos; p = text.find(needle, p + 1)) ++n;
  return n;
}

e2e::Result run_with(e2e::TempDir& d, const std::map<std::string, std::string>& params,
                     const fx::Code& code = fx::default_code(), const fx::Control& ctl = {}) {
  d.write("KVT5151d.c", fx::param_file(params, code));
  d.write("KVT5151pd.c", fx::control_file(ctl));
  return e2e::run(d);
}

// results.csv holds a row for every "new!!->" line of graft.c, with the same figures.
void results_agree_with_graft(const e2e::TempDir& d) {
  std::istringstream graft(d.read("graft.c")), csv(d.read("results.csv"));
  std::string g, c;
  ASSERT_TRUE(std::getline(csv, c));
  EXPECT_EQ(c, "nan,p_inf,sent,decided,errors,p_dec,wdist,itert,kst,kst1,seconds,errors_by_iteration");
  size_t rows = 0;
  while (std::getline(graft, g)) {
    if (g.find("new!!->") == std::string::npos) continue;
    ASSERT_TRUE(std::getline(csv, c)) << "no row for " << g;
    ++rows;
    int nan = 0, itert = 0;
    double pdec = 0;
    long sent = 0, before = 0, err = 0, wdist = 0;
    ASSERT_EQ(std::sscanf(g.c_str(), " new!!->  %d %le %ld %ld %ld  wdist=%ld  itert=%d", &nan, &pdec,
                          &sent, &before, &err, &wdist, &itert),
              7)
        << g;
    std::vector<std::string> f;
    std::istringstream row(c);
    for (std::string x; std::getline(row, x, ',');) f.push_back(x);
    ASSERT_EQ(f.size(), 12u) << c;
    EXPECT_EQ(std::stoi(f[0]), nan) << c;
    EXPECT_EQ(std::stol(f[2]), sent) << c;
    EXPECT_EQ(std::stol(f[4]), err) << c;
    EXPECT_NEAR(std::stod(f[5]), pdec, pdec * 1e-3 + 1e-12) << c;
    EXPECT_EQ(std::stol(f[6]), wdist) << c;
    EXPECT_EQ(std::stoi(f[7]), itert) << c;
    // The errors after every iteration end with the last one, and the one before it.
    std::istringstream by(f[11]);
    std::vector<long> e;
    for (long x; by >> x;) e.push_back(x);
    ASSERT_EQ(e.size(), static_cast<size_t>(itert)) << c;
    EXPECT_EQ(e.back(), err) << c;
    if (itert >= 2) {
      EXPECT_EQ(e[e.size() - 2], before) << c;
    }
  }
  EXPECT_GT(rows, 0u);
  EXPECT_FALSE(std::getline(csv, c)) << "a row without a graft.c line: " << c;
}

// results.csv's header and rows, --help columns and the tools' copy of it all follow the one
// table of columns.
TEST(Loops, ResultsColumnsComeFromOneTable) {
  e2e::TempDir d;
  e2e::Result r = run_with(d, {{"nan", "450"}, {"nlan", "350"}, {"nlan2", "350"}, {"itert", "3"},
                               {"ndkdd", "200"}},
                           weak_code());
  ASSERT_EQ(r.status, 0) << r.errors;
  const auto columns = results_columns();
  std::string names;
  for (const ResultsColumn& c : columns) names += (names.empty() ? "" : ",") + std::string(c.name);
  std::istringstream csv(d.read("results.csv"));
  std::string line;
  ASSERT_TRUE(std::getline(csv, line));
  EXPECT_EQ(line, names);
  size_t rows = 0;
  for (; std::getline(csv, line); ++rows) {
    std::vector<std::string> f;
    std::istringstream row(line);
    for (std::string x; std::getline(row, x, ',');) f.push_back(x);
    ASSERT_EQ(f.size(), columns.size()) << line;
    for (size_t k = 0; k < columns.size(); ++k) {
      if (columns[k].format == ColumnFormat::per_iteration) {
        EXPECT_EQ(std::count(f[k].begin(), f[k].end(), ' '), 2) << line;  // itert 3
      }
    }
  }
  EXPECT_EQ(rows, 3u);

  r = e2e::run(d, "--help columns");
  ASSERT_EQ(r.status, 0) << r.errors;
  // One line a column, in the table's order: name, type, printf format, meaning.
  size_t at = 0;
  for (const ResultsColumn& c : columns) {
    const size_t found = r.console.find("\n  " + std::string(c.name) + " ", at);
    ASSERT_NE(found, std::string::npos) << c.name << " not listed after the column before it\n"
                                        << r.console;
    at = r.console.find('\n', found + 1);
    std::istringstream listed(r.console.substr(found + 1, at - found - 1));
    std::string name, type, format, meaning;
    listed >> name >> type >> format >> std::ws;
    std::getline(listed, meaning);
    EXPECT_EQ(type, column_type(c.format)) << c.name;
    EXPECT_EQ(format, column_printf(c.format)) << c.name;
    EXPECT_EQ(meaning, c.meaning) << c.name;
  }
  // The workflow tools read the columns from this copy, so that they run without a build.
  EXPECT_EQ(e2e::slurp(KVT_TOOLS "/results-columns.txt"), r.console)
      << "write it anew: kvt5151 --help columns >tools/results-columns.txt";
}

TEST(Loops, SweepStepsDownUntilBelowNlan) {
  e2e::TempDir d;
  e2e::Result r = run_with(d, {{"nan", "500"}, {"ndlan", "100"}, {"ndlan2", "100"}, {"nlan", "300"},
                               {"nlan2", "300"}, {"ndkdd", "300"}},
                           weak_code());
  ASSERT_EQ(r.status, 0) << r.errors;
  const std::string rep = d.read("KVT5151t.c");
  EXPECT_EQ(e2e::lines_with(rep, "curr  nan="),
            "==========    curr  nan=500   ============\n"
            "==========    curr  nan=400   ============\n"
            "==========    curr  nan=300   ============\n");
  EXPECT_EQ(e2e::lines_with(rep, " xx -  nan="), " xx -  nan=400 \n xx -  nan=300 \n xx -  nan=200  \n");
  EXPECT_EQ(e2e::lines_with(rep, "--++++---"), " --++++---  nan=200 \n");
  EXPECT_EQ(count(d.read("graft.c"), "new!!->"), 3u);
  results_agree_with_graft(d);
  // The run closes with its banners, the report with its last marker.
  EXPECT_NE(r.console.find("\n -------------==============----------"), std::string::npos);
  const std::string last = "\n ========main22========\n";
  EXPECT_EQ(rep.substr(rep.size() - last.size()), last);
}

TEST(Loops, PassWithoutErrorsEndsTheRun) {
  e2e::TempDir d;
  e2e::Result r = run_with(d, {{"nan", "100"}, {"nlan", "0"}, {"nlan2", "0"}, {"ndkdd", "300"}});
  ASSERT_EQ(r.status, 0) << r.errors;
  const std::string rep = d.read("KVT5151t.c");
  EXPECT_EQ(count(rep, "curr  nan="), 1u);
  EXPECT_NE(rep.find("last threshold errors = 0"), std::string::npos);
  // The rate step still lowers and prints nan (the second ndlan, 50, is in force); the closing
  // line follows on the same line's blank.
  EXPECT_EQ(e2e::lines_with(rep, " xx -  nan="), " xx -  nan=50  \n");
  EXPECT_EQ(e2e::lines_with(rep, "--++++---"), " --++++---  nan=50 \n");
}

TEST(Loops, RandomVariantsRepeatTheFirstRate) {
  // longv = 2 with the first search: three passes at nan 400 (variants 0, 1 and 2), no rate step.
  e2e::TempDir d;
  fx::Control ctl;
  ctl.inmst = 504;
  ctl.kdpsw = {{505, 1}, {506, 1}};
  e2e::Result r = run_with(d, {{"dindp", "1"}, {"longv", "2"}, {"itert", "6"}, {"ndkdd", "200"}},
                           weak_code(), ctl);
  ASSERT_EQ(r.status, 0) << r.errors;
  const std::string rep = d.read("KVT5151t.c");
  EXPECT_EQ(count(rep, "==========    curr  nan=400   ============"), 3u);
  EXPECT_EQ(count(rep, "curr  nan="), 3u);
  EXPECT_EQ(count(rep, " xx -  nan="), 0u);
  EXPECT_EQ(e2e::lines_with(rep, "--++++---"), " --++++---  nan=400 \n");
  // Only the variants that beat the best so far get a results block, a graft.c line and a row.
  results_agree_with_graft(d);
}

TEST(Loops, SixFilesAreCreatedEmpty) {
  e2e::TempDir d;
  e2e::Result r = run_with(d, {{"ndkdd", "100"}});
  ASSERT_EQ(r.status, 0) << r.errors;
  for (const char* f : {"xdecvt.c", "xcmpg.c", "xcmp1.c", "xcmp2.c", "xcmp3.c", "xferr.c"}) {
    EXPECT_TRUE(std::filesystem::exists(d / f)) << f;
    EXPECT_EQ(d.read(f), "") << f;
  }
}

TEST(Loops, ItertWalkRaisesOnePassPerValue) {
  // totsee = 1 with the first search: itert walks 3, 4, 5 at the first rate.
  e2e::TempDir d;
  fx::Control ctl;
  ctl.inmst = 504;
  ctl.kdpsw = {{503, 1}, {504, 1}, {505, 1}};
  e2e::Result r = run_with(d, {{"dindp", "1"}, {"totsee", "1"}, {"minmpd", "3"}, {"itert", "5"},
                               {"ndkdd", "200"}, {"nlan", "400"}, {"nlan2", "400"}},
                           weak_code(), ctl);
  ASSERT_EQ(r.status, 0) << r.errors;
  const std::string rep = d.read("KVT5151t.c");
  EXPECT_EQ(e2e::lines_with(rep, " - decoder with "),
            " - decoder with  3   iterations\n - decoder with  4   iterations\n"
            " - decoder with  5   iterations\n");
  EXPECT_EQ(count(d.read("graft.c"), "new!!->"), 1u);  // only the full itert reaches the results
}

}  // namespace
