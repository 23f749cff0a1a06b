/*
 * Measures the process's memory through Linux interfaces and turns a level's results into one line
 * of JSON, in which frame times are reduced to percentiles.
 */
#include "playtest/level_report.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#include <algorithm>

namespace gc::playtest {
namespace {

// Sorts a copy and picks one measured value, rounding the index down without interpolating: of 200
// frames, a share of 0.99 takes index 197. No frames give 0.
template <class Measure>
double Percentile(const std::vector<FrameCost>& frames, double share, Measure measure) {
  if (frames.empty()) return 0;

  std::vector<double> values(frames.size());
  std::ranges::transform(frames, values.begin(), measure);
  std::ranges::sort(values);
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

}  // namespace

double LiveMegabytes() {
  long pages = 0;
  long resident = 0;
  // The second field is the resident size in pages. If it cannot be read, the result is 0.
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this figure in kilobytes, so one division is enough.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

std::string LevelReport::ToJson(bool withTimings) const {
  // The object is left open here so that the timings can be added; the last line closes it. A
  // level that has not finished is reported as not won.
  std::string json = fmt::format(
      R"({{"level":{},"won":{},"earned":{},"seconds":{:.1f},"errors":{},"hints":{},"live_mb":{:.0f},"peak_mb":{:.0f})",
      level, won.value_or(false), earned, seconds, errors, hints, LiveMegabytes(), PeakMegabytes());
  if (withTimings) {
    const auto whole = [](const FrameCost& frame) { return frame.logicMs + frame.drawingMs; };
    json += fmt::format(
        R"(,"frame_ms_median":{:.2f},"frame_ms_p99":{:.2f},"logic_ms_p99":{:.2f},"load_ms":{:.0f})",
        Percentile(frames, 0.5, whole), Percentile(frames, 0.99, whole),
        Percentile(frames, 0.99, &FrameCost::logicMs), loadMs);
  }
  return json + "}";
}

}  // namespace gc::playtest
