// Complete input texts for tests, generated on the spot: a parameter file with its code
// description and a search-control file, each a small plain run unless told otherwise.
//
//   std::string p = fx::param_file({{"itert", "4"}, {"dindp", "1"}});
//   fx::Code c = fx::default_code();
//   c.set(1, 2, 3, {0, 5, 17});           // polynomial (1, 2): 3 taps
//   std::string p2 = fx::param_file({}, c);
//   std::string k = fx::control_file({.inmst = 7, .kdpsw = {{8, 1}}});
//   fx::read_inputs(p, k);                 // all three readers and the start state
#pragma once
#include <array>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "code/code_desc.h"
#include "code/table.h"
#include "io/input.h"
#include "io/params.h"

namespace fx {

// A text as the readers see a loaded file; mismatch warnings stay quiet unless asked for.
inline in::Source source_of(const std::string& name, const std::string& text, Diag* diag = nullptr) {
  in::Source s;
  s.name = name;
  s.text = text;
  s.diag = diag;
  return s;
}

// Numbers separated by single blanks.
inline std::string list(const std::vector<int>& v) {
  std::string r;
  for (size_t k = 0; k < v.size(); ++k) {
    if (k > 0) r += ' ';
    r += std::to_string(v[k]);
  }
  return r;
}

// The default decoder places 25, 35, ..., 1015.
inline std::vector<int> default_decp() {
  std::vector<int> v;
  for (int k = 0; k < 100; ++k) v.push_back(25 + 10 * k);
  return v;
}

// The code description as the file carries it: 40 x 40 polynomials of a count and 16 delays,
// the limit table, the start weights and the five scalars.
struct Code {
  std::array<std::array<std::array<int, 17>, 40>, 40> tap{};  // tap[i][j] = {n, d1..d16}
  std::array<std::array<int, 40>, 40> jarr{};                  // jarr[i][j]
  std::array<std::array<int, 4>, 4> massJw{};                  // massJw[i][j]
  int kpr40 = 0, nmk82 = 0, lim88 = 0, nmk9 = 0, limmart = 0;

  // Polynomial (i, j): count n and its first delays (the rest 0). The count may differ from
  // the number of delays given, to build broken descriptions.
  void set(int i, int j, int n, std::initializer_list<int> delays) {
    auto& p = tap.at(static_cast<size_t>(i)).at(static_cast<size_t>(j));
    p = {};
    p[0] = n;
    size_t t = 1;
    for (int d : delays) p.at(t++) = d;
  }
};

// 2 taps per polynomial in the 4 x 4 block in use, delays distinct within every check branch;
// code distance 9, code length 21. jarr 2 and massJw 2 for the block.
inline Code default_code() {
  static const int d[4][4][2] = {
      {{0, 6}, {1, 10}, {3, 15}, {2, 19}},
      {{1, 8}, {0, 13}, {2, 17}, {3, 12}},
      {{2, 11}, {3, 9}, {0, 16}, {1, 14}},
      {{3, 18}, {2, 7}, {1, 5}, {0, 20}},
  };
  Code c;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      c.set(i, j, 2, {d[i][j][0], d[i][j][1]});
      c.jarr[static_cast<size_t>(i)][static_cast<size_t>(j)] = 2;
      c.massJw[static_cast<size_t>(i)][static_cast<size_t>(j)] = 2;
    }
  return c;
}

// The text that follows the decp list: one polynomial a line (j fastest), the jarr lines (one
// per check branch, i fastest), the bare nmk82 and nmk9, the massJw lines.
inline std::string code_text(const Code& c) {
  std::string r;
  for (size_t i = 0; i < 40; ++i)
    for (size_t j = 0; j < 40; ++j) {
      for (size_t t = 0; t < 17; ++t) {
        if (t > 0) r += ' ';
        r += std::to_string(c.tap[i][j][t]);
      }
      r += '\n';
    }
  r += "kpr40=" + std::to_string(c.kpr40) + "\n";
  for (size_t j = 0; j < 40; ++j) {
    for (size_t i = 0; i < 40; ++i) r += std::to_string(c.jarr[i][j]) + (i < 39 ? " " : "\n");
  }
  r += std::to_string(c.nmk82) + "\n";
  r += "lim88=" + std::to_string(c.lim88) + "\n";
  r += std::to_string(c.nmk9) + "\n";
  for (size_t j = 0; j < 4; ++j)
    for (size_t i = 0; i < 4; ++i) r += std::to_string(c.massJw[i][j]) + (i < 3 ? " " : "\n");
  r += "limmart=" + std::to_string(c.limmart) + "\n";
  return r;
}

// A complete parameter file. Every item is one line "  <label>=<value>"; overrides are keyed
// by the parameter name:
//   "kst" -> "9"          the value of an item ("comment" is the free line, "decp" the whole
//                         list as text, "nk" and "nr" share a line; the second nlan and ndlan
//                         are "nlan2" and "ndlan2"; "wcp" and "nptc" carry their long labels);
//   "-kst" -> ""          leave the item's line out;
//   "=kst" -> "kst = 9"   replace the item's whole line (no line end needed).
// An unknown name throws, so a typo cannot pass as a default.
inline std::string param_file(const std::map<std::string, std::string>& overrides = {},
                              const Code& code = default_code()) {
  struct Item {
    const char* key;
    const char* label;  // nullptr: the value is the whole line
    std::string value;
  };
  std::vector<Item> items = {
      {"code", "code", "5151"},
      {"comment", nullptr, "test run: plain simulation, itert 8"},
      {"kst", "kst", "1"},
      {"kst1", "kst1", "7"},
      {"arate", "arate", "0.5"},
      {"erts", "erts", "0"},
      {"nporpls", "nporpls", "0"},
      {"n2winf", "n2winf", "0"},
      {"kwmay", "kwmay", "0"},
      {"nwvalue", "nwvalue", "0"},
      {"fprk", "fprk", "0"},
      {"nmccd", "nmccd", "0"},
      {"wvar2", "wvar2", "1"},
      {"infind", "infind", "0"},
      {"nabc", "nabc", "1"},
      {"nopt", "nopt", "1"},
      {"vardist", "vardist", "1"},
      {"ndkdd", "ndkdd", "200"},
      {"errlim", "errlim", "100000000"},
      {"ndlt", "ndlt", "100"},
      {"sprt", "sprt", "0"},
      {"dindp", "dindp", "0"},
      {"rcminuse", "rcminuse", "0"},
      {"nvshir", "nvshir", "0"},
      {"nvdlta", "nvdlta", "0"},
      {"totsee", "totsee", "0"},
      {"vbdp", "vbdp", "1"},
      {"minmpd", "minmpd", "4"},
      {"shirdiap", "shirdiap", "2"},
      {"vartotssc", "vartotssc", "13"},
      {"longv", "longv", "0"},
      {"amplch", "amplch", "1"},
      {"jcheck", "jcheck", "0"},
      {"mincheck", "mincheck", "0"},
      {"addJw", "addJw", "0"},
      {"itert", "itert", "8"},
      {"strp", "strp", "0"},
      {"bnd1", "bnd1", "2"},
      {"wcp", "wcp(if=0-curprint)", "1"},
      {"rkk", "rkk", "0"},
      {"nptc", "nptc(if=1 - form tests)", "0"},
      {"nk", "nk", "4"},
      {"nr", "nr", "4"},
      {"nan", "nan", "400"},
      {"nlan", "nlan", "300"},
      {"ndlan", "ndlan", "100"},
      {"nlan2", "nlan", "300"},
      {"ndlan2", "ndlan", "50"},
      {"dindc", "dindc", "0"},
      {"mbmod", "mbmod", "0"},
      {"md2l", "md2l", "4"},
      {"decp", "decp", list(default_decp())},
  };
  std::map<std::string, std::string> line_of, dropped;
  for (const auto& [k, v] : overrides) {
    std::string name = k;
    bool drop = false, whole = false;
    if (!name.empty() && name[0] == '-') drop = true, name.erase(0, 1);
    else if (!name.empty() && name[0] == '=') whole = true, name.erase(0, 1);
    Item* it = nullptr;
    for (Item& x : items)
      if (name == x.key) it = &x;
    if (it == nullptr) throw std::invalid_argument("param_file: unknown item " + k);
    if (drop) dropped[name] = "";
    else if (whole) line_of[name] = v;
    else it->value = v;
  }
  auto value = [&](const char* key) {
    for (const Item& x : items)
      if (std::string(key) == x.key) return x.value;
    return std::string();
  };
  std::string r;
  for (const Item& x : items) {
    std::string key = x.key;
    if (key == "nr") continue;  // written with nk
    if (dropped.count(key) != 0) continue;
    if (line_of.count(key) != 0) {
      r += line_of[key] + "\n";
      continue;
    }
    if (x.label == nullptr) r += x.value + "\n";
    else if (key == "nk") r += "  nk=" + x.value + " nr=" + value("nr") + "\n";
    else if (key == "decp") r += "  decp=\n" + x.value + "\n";
    else r += std::string("  ") + x.label + "=" + x.value + "\n";
  }
  return r + code_text(code);
}

// A search-control file: every kdp entry kdp_all and every switch kdpsw_all, except the
// entries (by entry number 1..8001) listed in kdp and kdpsw.
struct Control {
  int nstep = 2;
  int inmst = 502;
  std::map<int, int> kdp = {};
  std::map<int, int> kdpsw = {};
  int controln = 0;
  int kdp_all = 0;
  int kdpsw_all = -1;
};

inline std::string control_file(const Control& c = {}) {
  std::string r = "nstep=" + std::to_string(c.nstep) + "\ninmst=" + std::to_string(c.inmst) + "\n";
  auto table = [&r](const std::map<int, int>& set, int all) {
    for (const auto& [e, v] : set)
      if (e < 1 || e > 8001) throw std::invalid_argument("control_file: entry out of 1..8001");
    for (int e = 1; e <= 8001; ++e) {
      auto f = set.find(e);
      r += std::to_string(f == set.end() ? all : f->second);
      r += (e % 100 == 0 || e == 8001) ? '\n' : ' ';
    }
  };
  table(c.kdp, c.kdp_all);
  table(c.kdpsw, c.kdpsw_all);
  return r + "controln=" + std::to_string(c.controln) + "\n";
}

// `text` with a letter put right after word `word` (0-based) of line `line` (1-based), and that
// word as it then stands: the value there is no longer a whole number.
struct Lettered {
  std::string text, word;
};
inline Lettered letter_after(const std::string& text, int line, int word) {
  size_t at = 0;
  for (int l = 1; l < line; ++l) at = text.find('\n', at) + 1;
  for (int w = 0; w < word; ++w) at = text.find(' ', at) + 1;
  const size_t end = text.find_first_of(" \n", at);
  std::string broken = text.substr(0, end) + "q" + text.substr(end);
  std::string lettered = broken.substr(at, end + 1 - at);
  return {std::move(broken), std::move(lettered)};
}

}  // namespace fx
