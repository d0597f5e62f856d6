#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <pcg_random.hpp>

namespace orrinth {

// Where reseed() takes its 64 bits from. The core never reads the clock or the
// system's entropy itself: a source is handed in.
class SeedSource {
  public:
    virtual ~SeedSource() = default;
    virtual std::uint64_t next() = 0;
};

// The monotonic high-resolution clock mixed with a counter that grows at every
// reseed: two reseeds inside one clock tick must never restart the same sequence.
std::unique_ptr<SeedSource> clockSeedSource();
// A splitmix64 stream from one master seed: a whole generation repeats exactly.
std::unique_ptr<SeedSource> masterSeedSource(std::uint64_t master);

// A scripted roll that falls outside the requested range, or a script that runs
// out, is a broken test: it must fail loudly rather than bend the roll.
class ScriptError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

std::uint64_t splitmix64(std::uint64_t& state);

// The one random source every step rolls on. A seed's systems are its draws in
// order: every step draws and reseeds at fixed points, so moving, adding or
// dropping one draw or reseed changes every seeded system and golden output.
class Dice {
  public:
    explicit Dice(std::unique_ptr<SeedSource> source);
    static Dice clock();
    static Dice seeded(std::uint64_t master);
    // Tests only: the rolls come from the list, in order. Reseeds are counted.
    static Dice scripted(std::vector<int> rolls);
    // Fuzzing: each roll is taken from the next bytes, folded into its range; once the
    // bytes run out every roll is its lowest value. Any byte string is a valid game.
    static Dice frombytes(std::vector<std::uint8_t> bytes);

    // A uniform integer in lo..hi-1.
    int randrange(int lo, int hi) {
        // The engine's draw inline: a system rolls hundreds of dice.
        if (mode_ == Mode::engine && lo < hi) {
            ++draws_;
            return lo + static_cast<int>(engine_(
                            static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo)));
        }
        return otherrange(lo, hi);
    }
    void reseed();

    int d(int sides) { return randrange(1, sides + 1); }
    int roll(int count, int sides);  // NdM

    // Counters, so tests and benchmarks can see the work done.
    std::uint64_t draws() const { return draws_; }
    std::uint64_t reseeds() const { return reseeds_; }
    // Scripted rolls not consumed yet.
    std::size_t remaining() const { return mode_ == Mode::scripted ? script_.size() - next_ : 0; }

  private:
    Dice() = default;

    std::unique_ptr<SeedSource> source_;
    pcg32 engine_;
    enum class Mode { engine, scripted, bytes };
    int otherrange(int lo, int hi);  // scripted and byte rolls, and bad ranges
    int scriptedroll(int lo, int hi);
    int byteroll(int lo, int hi);

    Mode mode_ = Mode::engine;
    std::vector<int> script_;
    std::vector<std::uint8_t> bytes_;
    std::size_t next_ = 0;
    std::uint64_t draws_ = 0;
    std::uint64_t reseeds_ = 0;
};

}  // namespace orrinth
