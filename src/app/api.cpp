#include "app/api.h"

#include <stdexcept>

InputError::InputError(std::string file_, int line_, std::string message_, std::vector<Problem> all,
                       const std::string& text)
    : std::runtime_error(text),
      file(std::move(file_)),
      line(line_),
      message(std::move(message_)),
      problems(std::move(all)) {}

namespace {
[[noreturn]] void not_yet(const char* what) { throw std::logic_error(std::string(what) + ": not built yet"); }
}  // namespace

Inputs read_inputs(const std::string&) { not_yet("read_inputs"); }
std::vector<ParamInfo> param_list(const Inputs&) { not_yet("param_list"); }
int32_t get_item(const Inputs&, const std::string&) { not_yet("get_item"); }
void apply_sets(Inputs&, const std::vector<std::string>&) { not_yet("apply_sets"); }
std::vector<std::string> check_inputs(const Inputs&) { not_yet("check_inputs"); }
void write_inputs(const Inputs&, const std::string&, bool) { not_yet("write_inputs"); }
IntArray kdp_values(const Inputs& in) { return {in.tab->kdp.data() + 1, lim::kKdpPos}; }
IntArray kdpsw_values(const Inputs& in) { return {in.tab->kdpsw.data() + 1, lim::kKdpPos}; }
IntArray decp_values(const Inputs& in) { return {in.par.decp.data(), lim::kDecp}; }
std::vector<int32_t> tap_counts(const Inputs&) { not_yet("tap_counts"); }
std::vector<int32_t> tap_delays(const Inputs&) { not_yet("tap_delays"); }
RunResult run_inputs(const Inputs&, const RunOptions&) { not_yet("run_inputs"); }
