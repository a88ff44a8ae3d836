// Pieces of the run driver that can be checked without a run.
#include <gtest/gtest.h>

#include <vector>

#include "app/driver.h"
#include "code/window.h"
#include "search/search_variant.h"
#include "support.h"

namespace {

struct GapCase {
  int codelen, md2l;
  std::vector<int32_t> in, out;  // first entries of decp before and after the bound
};

const GapCase kGaps[] = {
    // G = 56: the second entry is bounded to 66, the third then compared with 66.
    {50, 4, {10, 100, 200}, {10, 66, 122}},
    {50, 4, {10, 100, 110}, {10, 66, 110}},
    // A gap of exactly G is bounded too (the test is >= G); G - 1 is kept.
    {50, 4, {0, 56, 111}, {0, 56, 111}},
    {50, 4, {0, 57, 200}, {0, 56, 112}},
    // A falling list is left alone.
    {10, 0, {500, 20, 10}, {500, 20, 10}},
};

TEST(DecpGapBound, Cascades) {
  for (const GapCase& c : kGaps) {
    std::array<int32_t, 100> d{};
    for (size_t k = 0; k < c.in.size(); ++k) d[k] = c.in[k];
    // The rest of the list repeats the last value, so it never reaches the bound.
    for (size_t k = c.in.size(); k < 100; ++k) d[k] = c.in.back() + 0;
    bound_decp_gaps(d.data(), c.codelen, c.md2l);
    for (size_t k = 0; k < c.out.size(); ++k) EXPECT_EQ(d[k], c.out[k]) << "entry " << k;
  }
}

TEST(DecpGapBound, LastEntryNeverChanged) {
  std::array<int32_t, 100> d{};
  for (int k = 0; k < 100; ++k) d[static_cast<size_t>(k)] = 10 * k;
  bound_decp_gaps(d.data(), 1, 0);  // G = 3
  EXPECT_EQ(d[0], 0);
  EXPECT_EQ(d[1], 3);
  EXPECT_EQ(d[98], 3 * 98);  // entry 98 is bounded ...
  EXPECT_EQ(d[99], 990);     // ... entry 99 is not
}

// decp[-1] is not stored: it reads as 1, which is what itert 0 asks of its "last" place.
TEST(DecpPlaces, MinusOneIsOne) {
  Current now;
  now.decp[0] = 40;
  EXPECT_EQ(now.place(-1), 1);
  EXPECT_EQ(now.place(0), 40);
}

// A run starts from the values the program starts with; nothing needs resetting between runs.
TEST(RunState, FreshValues) {
  auto w = test::make();
  EXPECT_EQ(w->run.besterr, 10000000);
  EXPECT_EQ(w->run.endmark, -457);
  EXPECT_TRUE(w->run.resprint);
  EXPECT_EQ(w->srch.startsum, -3451);
  EXPECT_EQ(w->srch.dpend, -4);
  EXPECT_EQ(w->sec.dpcode, -53);
  EXPECT_EQ(w->ts.stats.errpos, 1);
  EXPECT_EQ(w->ts.gens.noise.hi, 7799u);
  EXPECT_EQ(w->ts.win->newrow, 0);
  EXPECT_EQ(w->ts.win->infrx[68307][3], 0);
}

// Where the run starts: the walk from minmpd replaces the file's itert.
TEST(RunState, StartOfRun) {
  Params par;
  par.itertmax = 12;
  par.minmpd = 5;
  par.nan = 450;
  par.decp[3] = 77;
  Current c = start_of_run(par);
  EXPECT_EQ(c.itert, 12);
  EXPECT_EQ(c.nan, 450);
  EXPECT_EQ(c.decp[3], 77);
  par.totsee = 1;
  par.dindp = 1;
  par.vbdp = 1;
  par.mode = run_mode(par);
  EXPECT_EQ(start_of_run(par).itert, 5);
}

// The run mode from the four items that make it, with the combinations whose flags part ways:
// a negative dindp (plain, but preliminary lines on the console only), vbdp outside a search
// (its lines still show), dindp > 1 (full tries, no variant), and the items minmpd and the
// variants hang on.
TEST(RunMode, FromTheItems) {
  struct Row {
    const char* what;
    int32_t dindp, vbdp, totsee, longv;
    RunMode want;
  };
  using K = RunKind;
  const Row rows[] = {
      {"plain", 0, 1, 0, 0,
       {.kind = K::plain, .starts_at_top = true, .key_stop_skips_closing = true}},
      {"plain, quiet report", -1, 0, 0, 0, {.kind = K::plain, .preliminary_in_report = false}},
      {"plain with the second variant's lines", 0, 2, 0, 3,
       {.kind = K::plain, .starts_at_top = true, .second_variant_line = true,
        .key_stop_skips_closing = true}},
      {"single tries, vbdp 3", 2, 3, 0, 0,
       {.kind = K::single_tries, .full_tries = true, .decoder_polls_keys = false,
        .preliminary_in_report = false, .starts_at_top = true}},
      {"single tries keep their itert", 2, 2, 0, 0,
       {.kind = K::single_tries, .full_tries = true, .decoder_polls_keys = false,
        .preliminary_in_report = false, .second_variant_line = true, .key_stop_skips_closing = true}},
      {"single tries, minmpd checked but unused", 2, 1, 1, 0,
       {.kind = K::single_tries, .full_tries = true, .decoder_polls_keys = false,
        .preliminary_in_report = false, .minmpd_is_itert = true, .key_stop_skips_closing = true}},
      {"first search", 1, 1, 0, 0,
       {.kind = K::first_search, .searching = true, .full_tries = true, .decoder_polls_keys = false,
        .preliminary_in_report = false, .starts_at_top = true, .key_stop_skips_closing = true}},
      {"first search walking", 1, 1, 1, 0,
       {.kind = K::first_search, .searching = true, .full_tries = true, .decoder_polls_keys = false,
        .preliminary_in_report = false, .minmpd_is_itert = true, .walks_from_minmpd = true,
        .key_stop_skips_closing = true}},
      {"first search with variants", 1, 1, 0, 4,
       {.kind = K::first_search, .searching = true, .full_tries = true, .decoder_polls_keys = false,
        .preliminary_in_report = false, .variants = true, .variant_count = 4,
        .minmpd_is_itert = true, .starts_at_top = true, .key_stop_skips_closing = true}},
      {"second search", 1, 2, 0, 0,
       {.kind = K::second_search, .searching = true, .full_tries = true, .decoder_polls_keys = false,
        .preliminary_in_report = false, .per_iteration = true, .second_variant_line = true,
        .key_stop_skips_closing = true}},
      {"search without a variant", 1, 3, 0, 0,
       {.kind = K::no_variant, .searching = true, .full_tries = true, .decoder_polls_keys = false,
        .preliminary_in_report = false, .starts_at_top = true}},
  };
  for (const Row& row : rows) {
    Params par;
    par.dindp = row.dindp;
    par.vbdp = row.vbdp;
    par.totsee = row.totsee;
    par.longv = row.longv;
    const RunMode m = run_mode(par);
    const RunMode& w = row.want;
    SCOPED_TRACE(row.what);
    EXPECT_EQ(m.kind, w.kind);
    EXPECT_EQ(m.searching, w.searching);
    EXPECT_EQ(m.full_tries, w.full_tries);
    EXPECT_EQ(m.decoder_polls_keys, w.decoder_polls_keys);
    EXPECT_EQ(m.preliminary_in_report, w.preliminary_in_report);
    EXPECT_EQ(m.variants, w.variants);
    EXPECT_EQ(m.variant_count, w.variant_count);
    EXPECT_EQ(m.minmpd_is_itert, w.minmpd_is_itert);
    EXPECT_EQ(m.walks_from_minmpd, w.walks_from_minmpd);
    EXPECT_EQ(m.per_iteration, w.per_iteration);
    EXPECT_EQ(m.starts_at_top, w.starts_at_top);
    EXPECT_EQ(m.second_variant_line, w.second_variant_line);
    EXPECT_EQ(m.key_stop_skips_closing, w.key_stop_skips_closing);
    // The search in force: a variant only where the table is searched with one; a search that
    // nothing would end (refused at start-up) makes one try.
    const SearchVariant v = search_variant(m);
    const size_t want_variant = w.kind == K::first_search ? 1 : w.kind == K::second_search ? 2 : 0;
    EXPECT_EQ(v.index(), want_variant);
  }
}

}  // namespace

namespace {

// The results-block decision at the end of a search (err = 822 errors after the last iteration).
TEST(SearchEnd, ResultsDue) {
  struct Case {
    int dindp, longv, itert, besterr;
    bool before, after;
  } cases[] = {
      {0, 3, 8, 10000000, true, true},   // plain simulation: never a variant
      {1, 0, 8, 10000000, false, false}, // no variants: the decision keeps its value
      {1, 3, 7, 10000000, true, true},   // below full iteration count
      {1, 3, 8, 823, false, true},       // improves on the best
      {1, 3, 8, 822, true, false},       // only equals the best
      {1, 3, 8, 500, true, false},       // worse than the best
  };
  for (const Case& k : cases) {
    Params par;
    par.dindp = k.dindp;
    par.longv = k.longv;
    par.itertmax = 8;
    par.mode = run_mode(par);
    EXPECT_EQ(results_due(par, k.itert, k.besterr, 822, k.before), k.after)
        << "dindp=" << k.dindp << " longv=" << k.longv << " itert=" << k.itert
        << " besterr=" << k.besterr;
  }
}

}  // namespace
