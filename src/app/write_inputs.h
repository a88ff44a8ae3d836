// kvt5151 --set NAME=VALUE ... --write OUTDIR: the input files with some numbers changed,
// written by the reader's own knowledge of where each item stands.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/run.h"
#include "io/input.h"

struct WriteTo {
  std::string path;   // the folder, absolute: the inputs may be read from another (-C)
  std::string shown;  // the folder as the user named it, for messages
  bool force = false; // a folder that already holds files may be written into
};

// Reads and checks the input files of the current folder as a run would, replaces the numbers
// of the named items, checks the result the same way and writes it to `to` (with a copy of
// threshold.c when there is one), naming the files written on standard output. 0 when
// written; 1, with the problems, when nothing was.
int write_inputs_main(Run& r, const std::vector<std::string>& sets, const WriteTo& to);

// The input files of a run as texts.
struct InputTexts {
  std::string params, control;  // KVT5151d.c, KVT5151pd.c
  bool has_wide = false;        // threshold.c, when there is one
  std::string wide;
};
// Writes the texts to `to` as --write does, each file whole or none; `from` is the folder the
// inputs were read from, which is never written. 0 when written (named on `said`); 1, with the
// reason on `messages`, when nothing was.
int write_folder(const InputTexts& t, const std::string& from, const WriteTo& to, std::FILE* messages,
                 std::FILE* said);

// The number that --set NAME=... would change, as the files hold it; false, with the reason in
// `why`, for a name --set does not take.
bool file_value(const std::string& name, const in::Source& pf, const in::Source& cf, const ParamLines& lines,
                int32_t& value, std::string& why);

// The texts of the input files with the named items changed, for a run that reads them as they
// would be written; false, with the reason on `messages`, when a setting cannot be made.
// Files that cannot be read as they are stay unchanged, for the run's check to refuse.
// Besides the parameter items, nstep and inmst: a threshold-table entry or switch by the
// position the listings show, "kdp[505]" (entry 506 of the file), "kdpsw[505]".
bool apply_sets(const std::vector<std::string>& sets, in::Source& pf, in::Source& cf,
                std::FILE* messages = stderr);
// The same, the reason in `why` ("--set NAME=VALUE: ...").
bool apply_sets(const std::vector<std::string>& sets, in::Source& pf, in::Source& cf, std::string& why);

// Where the numbers that a tuned table may change stand in the texts a run read (pf, cf, with
// `lines` as read from them), and the texts themselves: found once, at its first table, as the
// texts stay as they are for the whole run. Walking the threshold table's thousands of entries
// at every table cost more than the tries of a short search.
struct TunedPlaces;
std::shared_ptr<TunedPlaces> tuned_places(const in::Source& pf, const in::Source& cf, const ParamLines& lines);

// Input files that start a run with those values: the texts of `places` (with `code` as read
// from them), with every number that differs changed in place; the tap counts become the start
// weights (massJw). False when a number is not where the reading found it.
bool tuned_texts(const TriedWith& t, TunedPlaces& places, const Code& code, std::string& params,
                 std::string& control);
