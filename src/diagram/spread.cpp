/*
 * Places column centres in order, at least a gap apart and inside a range, as close to their
 * wanted spots as least squares allows. Subtracting each column's packed offset turns the spacing
 * rule into a plain nondecreasing rule. monotone then fits that by pooling adjacent violators,
 * clamping keeps the result in range, and adding the offsets back restores the spacing.
 */
#include "diagram/spread.h"

#include <algorithm>

namespace orrinth {

namespace {

// Least-squares nondecreasing fit (pool adjacent violators).
std::vector<double> monotone(const std::vector<double>& y) {
    // A run of consecutive values replaced by their common mean.
    struct Block {
        double sum;
        int count;
        double mean() const { return sum / count; }
    };
    std::vector<Block> blocks;
    for (double v : y) {
        blocks.push_back({v, 1});
        // Merging continues while the previous block's mean exceeds the newest, so the means stay
        // nondecreasing: inputs 3, 1 pool into one block giving 2, 2.
        while (blocks.size() > 1 && blocks[blocks.size() - 2].mean() > blocks.back().mean()) {
            const Block top = blocks.back();
            blocks.pop_back();
            blocks.back().sum += top.sum;
            blocks.back().count += top.count;
        }
    }
    std::vector<double> out;
    for (const Block& b : blocks)
        out.insert(out.end(), static_cast<std::size_t>(b.count), b.mean());
    return out;
}

}  // namespace

std::vector<double> spread(const std::vector<double>& wanted, const std::vector<double>& half,
                           double gap, double left, double right) {
    const std::size_t n = wanted.size();
    if (n == 0) return {};
    // offset[i]: how far column i stands right of column 0 when packed tight.
    std::vector<double> offset(n, 0);
    // With halves 5 and 5 and a gap of 6, column 1 stands 16 right of column 0.
    for (std::size_t i = 1; i < n; ++i) offset[i] = offset[i - 1] + half[i - 1] + gap + half[i];
    const double lowest = left + half.front();
    const double highest = right - half.back() - offset.back();
    // When the tight row is wider than the range, the offsets are scaled so the first and last
    // columns touch the edges, and the columns then overlap evenly.
    if (highest < lowest) {
        const double squeeze =
            offset.back() > 0 ? (right - left - half.front() - half.back()) / offset.back() : 0;
        std::vector<double> out(n);
        for (std::size_t i = 0; i < n; ++i) out[i] = lowest + offset[i] * std::max(squeeze, 0.0);
        return out;
    }
    std::vector<double> y(n);
    for (std::size_t i = 0; i < n; ++i) y[i] = wanted[i] - offset[i];
    std::vector<double> fitted = monotone(y);
    for (std::size_t i = 0; i < n; ++i)
        fitted[i] = std::clamp(fitted[i], lowest, highest) + offset[i];
    return fitted;
}

}  // namespace orrinth
