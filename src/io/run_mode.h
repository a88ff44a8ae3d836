// What kind of run the parameter file asks for, as one value: worked out once when the file has
// been read, and tested by name everywhere instead of the raw items (dindp, vbdp, totsee, longv).
#pragma once
#include <cstdint>

struct Params;

enum class RunKind {
  plain,          // dindp 0 or less: plain simulation, one try per pass
  single_tries,   // dindp above 1: one full-length try per search, no search variant
  first_search,   // dindp = 1, vbdp = 1: the coordinate search
  second_search,  // dindp = 1, vbdp = 2: one search per itert, then a window of value pairs
  no_variant,     // dindp = 1 with any other vbdp: refused at start-up (nothing would end it)
};

struct RunMode {
  RunKind kind = RunKind::plain;
  // dindp = 1: the threshold table is searched, tries go on until the variant ends the search.
  bool searching = false;
  // Every try runs to its last block: errlim is overridden (dindp > 0), since a search compares
  // whole tries and a try cut short would look better than it is.
  bool full_tries = false;
  // The decoder itself looks for a stop key every thousand decoding steps (dindp < 1); a search
  // looks only between tries, so its tries decode the same whatever is typed.
  bool decoder_polls_keys = true;
  // A preliminary error line goes to the main report too, not only the console (dindp = 0
  // exactly: a negative dindp is plain simulation with a quieter report).
  bool preliminary_in_report = true;
  // Random variants of the threshold table (dindp > 0, longv > 0): longv more passes at the
  // same rate, each from minmpd; the rate never steps.
  bool variants = false;
  int32_t variant_count = 0;
  // minmpd may become itert, at the start of the run or of a random variant, so its range
  // matters. It also holds for dindp > 1 with totsee = 1 and vbdp = 1, where it never does;
  // the check stays the stricter one.
  bool minmpd_is_itert = false;
  // The run's first itert is minmpd, walking up to the file's itert (the first search, totsee = 1).
  bool walks_from_minmpd = false;
  // The second search's sequence: one search for each itert from 1 up to the file's itert.
  bool per_iteration = false;
  // A search start sets itert to the file's value; otherwise itert carries over from the
  // search before (the walk up, the per-iteration sequence).
  bool starts_at_top = false;
  // vbdp = 2 marks every try start with the second variant's line, and vbdp 1 or 2 ends a search
  // at a key stop without its closing lines: both whether the table is searched or not, as the
  // stored reports of such runs show.
  bool second_variant_line = false;
  bool key_stop_skips_closing = false;
  // A try writes nothing while its blocks decode: no error lines (wcp != 0), no line at every
  // iteration (sprt != 2), no window dumps (mbmod != 2). Only such a try can be decoded by
  // another thread, or in parts, and give the same text.
  bool quiet_tries = false;
};

// The mode of the run `par` describes (its items as read).
RunMode run_mode(const Params& par);
