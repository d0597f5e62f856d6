/*
 * Shows the percentage on the error stream only when it changes, and only for terminal runs of at
 * least 1000 systems; finish() ends the line only if something was printed.
 */
#include "cli/progress.h"

namespace orrinth {

namespace {
// Smaller runs finish before a percentage would be worth reading.
constexpr std::uint64_t kShownFrom = 1000;
}  // namespace

Progress::Progress(std::ostream& err, std::uint64_t total, bool terminal)
    : err_(err), total_(total), shown_(terminal && total >= kShownFrom) {}

void Progress::done(std::uint64_t systems) {
    if (!shown_) return;
    // shown_ implies total_ >= 1000, so this never divides by zero; for example, 1234 of 5000
    // gives 24.
    const auto percent = static_cast<int>(static_cast<long double>(systems) * 100 / total_);
    if (percent == percent_) return;
    percent_ = percent;
    err_ << "\rorrinth-gen: " << percent << "% (" << systems << " of " << total_ << " systems)"
         << std::flush;
}

void Progress::finish() {
    if (shown_ && percent_ >= 0) err_ << '\n' << std::flush;
}

}  // namespace orrinth
