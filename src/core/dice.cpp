/*
 * Implements the dice: two seed sources, the reseed that turns one source value into a pcg32 state
 * and stream, and the slow path of randrange for scripted rolls, byte rolls and empty ranges. Only
 * engine dice own a source. Scripted and byte dice are built without one and never touch it.
 */
#include "core/dice.h"

#include <chrono>

namespace orrinth {

// Each call advances the caller's state by one fixed step and returns a mixed form of the new
// state, so repeated calls on one variable give a repeatable stream.
std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

namespace {

class ClockSource final : public SeedSource {
  public:
    std::uint64_t next() override {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        const auto ns = static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
        // The counter term changes at every call, so two calls in the same clock tick still return
        // different values.
        return ns ^ (++counter_ * 0xd1b54a32d192ed03ULL);
    }

  private:
    std::uint64_t counter_ = 0;
};

class MasterSource final : public SeedSource {
  public:
    explicit MasterSource(std::uint64_t master) : state_(master) {}
    std::uint64_t next() override { return splitmix64(state_); }

  private:
    std::uint64_t state_;
};

}  // namespace

std::unique_ptr<SeedSource> clockSeedSource() {
    return std::make_unique<ClockSource>();
}

std::unique_ptr<SeedSource> masterSeedSource(std::uint64_t master) {
    return std::make_unique<MasterSource>(master);
}

Dice::Dice(std::unique_ptr<SeedSource> source) : source_(std::move(source)) {
    reseed();
    reseeds_ = 0;  // the engine's first state is not one of the generation's reseeds
}

Dice Dice::clock() {
    return Dice(clockSeedSource());
}

Dice Dice::seeded(std::uint64_t master) {
    return Dice(masterSeedSource(master));
}

Dice Dice::scripted(std::vector<int> rolls) {
    // The private default constructor leaves source_ empty, which is why reseed() returns before
    // reading the source in these modes.
    Dice dice;
    dice.mode_ = Mode::scripted;
    dice.script_ = std::move(rolls);
    return dice;
}

Dice Dice::frombytes(std::vector<std::uint8_t> bytes) {
    Dice dice;
    dice.mode_ = Mode::bytes;
    dice.bytes_ = std::move(bytes);
    return dice;
}

int Dice::otherrange(int lo, int hi) {
    // The inline fast path in randrange skips ranges with hi <= lo, so in every mode an empty or
    // reversed range ends here and throws.
    if (hi <= lo) {
        throw std::invalid_argument("randrange needs lo < hi, got " + std::to_string(lo) + ", " +
                                    std::to_string(hi));
    }
    // Counted before dispatch, so a scripted draw that then throws still counts and its message
    // names its own draw number.
    ++draws_;
    switch (mode_) {
        case Mode::scripted:
            return scriptedroll(lo, hi);
        case Mode::bytes:
            return byteroll(lo, hi);
        case Mode::engine:
            break;
    }
    // The difference is taken in 64 bits, so a range as wide as the whole int range does not
    // overflow. pcg32's bounded call returns a uniform value in 0..span-1.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
    return lo + static_cast<int>(engine_(span));
}

int Dice::scriptedroll(int lo, int hi) {
    if (next_ >= script_.size()) {
        throw ScriptError("scripted dice ran out at draw " + std::to_string(draws_) + " (range " +
                          std::to_string(lo) + ".." + std::to_string(hi - 1) + ")");
    }
    const int value = script_[next_++];
    if (value < lo || value >= hi) {
        throw ScriptError("scripted roll " + std::to_string(value) + " at draw " +
                          std::to_string(draws_) + " is outside " + std::to_string(lo) + ".." +
                          std::to_string(hi - 1));
    }
    return value;
}

int Dice::byteroll(int lo, int hi) {
    // Two bytes per roll cover every range the game uses (at most 100 values).
    unsigned value = 0;
    // Reads up to two bytes, high byte first. With one byte left, the value is that byte alone;
    // with none left, it is 0, giving lo. For example, bytes 0x01 0x02 give 258, and with lo 1 and
    // hi 7 the span is 6, so 258 % 6 = 0 and the roll is 1.
    for (int i = 0; i < 2 && next_ < bytes_.size(); ++i) value = (value << 8) | bytes_[next_++];
    const auto span = static_cast<unsigned>(static_cast<std::int64_t>(hi) - lo);
    return lo + static_cast<int>(value % span);
}

int Dice::roll(int count, int sides) {
    int sum = 0;
    // A count of zero or less sums nothing and returns 0.
    for (int i = 0; i < count; ++i) sum += d(sides);
    return sum;
}

void Dice::reseed() {
    // Counted in every mode, so scripted and byte dice report the same reseed points as engine
    // dice.
    ++reseeds_;
    if (mode_ != Mode::engine) return;
    // One value is taken from the source per reseed. The state and the stream come from two
    // splitmix64 steps on a local copy, so the source itself advances only once.
    std::uint64_t mix = source_->next();
    const std::uint64_t state = splitmix64(mix);
    const std::uint64_t stream = splitmix64(mix);
    engine_.seed(state, stream);
}

}  // namespace orrinth
