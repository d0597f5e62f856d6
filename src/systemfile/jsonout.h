#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "systemfile/jsonbytes.h"

namespace orrinth {

// A double as nlohmann writes it ("0.1", "3.0", "1e+20", "null" when not
// finite) at p, which has room for kJsonNumberRoom bytes; returns the end.
inline constexpr std::size_t kJsonNumberRoom = 64;
char* writejsonnumber(char* p, double value);

// The written forms of doubles met before, so that a value seen again skips
// the digit search. Owned by the caller (one per thread) and kept from one
// document to the next.
class JsonNumberCache {
  public:
    // writejsonnumber(), through the cache.
    JsonNumberCache() : entries_(kEntries) {}

    char* write(char* p, double value) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Entry& e = entries_[(bits * 0x9E3779B97F4A7C15ULL) >> (64 - kBits)];
        if (e.size == 0 || e.bits != bits) fill(e, value, bits);
        std::memcpy(p, e.text, sizeof e.text);
        return p + e.size;
    }

  private:
    struct Entry {
        std::uint64_t bits = 0;
        std::uint8_t size = 0;  // 0: empty
        char text[31];
    };
    static void fill(Entry& e, double value, std::uint64_t bits);
    static constexpr int kBits = 12;
    static constexpr std::size_t kEntries = std::size_t{1} << kBits;
    std::vector<Entry> entries_;
};

// Compact JSON written straight into a string, byte for byte as nlohmann's
// dump(-1, ' ', false, error_handler_t::replace) writes the same document:
// the same escapes, the same number forms, U+FFFD for bytes that are not UTF-8.
// Keys are the caller's ASCII names and are written as they are. Bytes gather
// in a small buffer that is appended to the string whenever it fills and at
// finish().
class JsonOut {
  public:
    explicit JsonOut(std::string& out, JsonNumberCache* numbers = nullptr)
        : out_(out), numbers_(numbers) {}
    // Appending may run out of memory, which must reach the caller as an
    // exception, never escape a destructor: callers end with finish(). A
    // writer dropped without it (by an exception on the way) flushes what it
    // can and lets a second failure go.
    ~JsonOut() {
        try {
            flush();
        } catch (...) {  // NOLINT(bugprone-empty-catch): already failing
        }
    }
    void finish() { flush(); }
    JsonOut(const JsonOut&) = delete;
    JsonOut& operator=(const JsonOut&) = delete;

    // Called for every token of a line, so kept inline.
    void beginobject() { open('{'); }
    void endobject() { close('}'); }
    void beginarray() { open('['); }
    // A member whose value is an array, opened in one step.
    template <std::size_t N>
    void beginarray(const char (&name)[N]) {
        char* p = memberstart(name, 1);
        *p++ = '[';
        pos_ = static_cast<std::size_t>(p - buf_.data());
        started_ = false;
    }
    void endarray() { close(']'); }

    // The next member's name; its value follows.
    template <std::size_t N>
    void key(const char (&name)[N]) {
        separate();
        char* p = room(N + 2);
        *p++ = '"';
        std::memcpy(p, name, N - 1);
        p += N - 1;
        *p++ = '"';
        *p++ = ':';
        pos_ += N + 2;
        afterkey_ = true;
    }

    // A name from a table (plain ASCII, nothing to escape).
    void key(std::string_view name) {
        separate();
        char* p = room(name.size() + 3);
        *p++ = '"';
        std::memcpy(p, name.data(), name.size());
        p += name.size();
        *p++ = '"';
        *p++ = ':';
        pos_ += name.size() + 3;
        afterkey_ = true;
    }

    void string(std::string_view text);

    // A whole member, name and value, in one reservation of room: a system
    // writes about a thousand of them.
    template <std::size_t N>
    void member(const char (&name)[N], double value) {
        char* p = memberstart(name, kJsonNumberRoom);
        p = numbers_ ? numbers_->write(p, value) : writejsonnumber(p, value);
        pos_ = static_cast<std::size_t>(p - buf_.data());
    }
    template <std::size_t N>
    void member(const char (&name)[N], std::int64_t value) {
        char* p = memberstart(name, 24);
        if (value >= 0 && value < 10) {
            *p++ = static_cast<char>('0' + value);  // codes, counts and flags
        } else if (value >= 10 && value < 100) {
            *p++ = static_cast<char>('0' + value / 10);  // orbits, gas counts
            *p++ = static_cast<char>('0' + value % 10);
        } else {
            p = std::to_chars(p, p + 24, value).ptr;
        }
        pos_ = static_cast<std::size_t>(p - buf_.data());
    }

    // An array element that is an object of two members, a text and a number
    // (a gas and its share): one reservation of room when the text is short.
    // The names are plain ASCII.
    void pairobject(std::string_view textname, std::string_view text, std::string_view numbername,
                    double value) {
        char block[16];
        if (!jsonbytes::plainshort(text, block)) {
            beginobject();
            key(textname);
            string(text);
            key(numbername);
            number(value);
            endobject();
            return;
        }
        separate();
        char* p = room(textname.size() + numbername.size() + 16 + 10 + kJsonNumberRoom);
        *p++ = '{';
        *p++ = '"';
        std::memcpy(p, textname.data(), textname.size());
        p += textname.size();
        std::memcpy(p, "\":\"", 3);
        p += 3;
        std::memcpy(p, block, 16);
        p += text.size();
        std::memcpy(p, "\",\"", 3);
        p += 3;
        std::memcpy(p, numbername.data(), numbername.size());
        p += numbername.size();
        *p++ = '"';
        *p++ = ':';
        p = numbers_ ? numbers_->write(p, value) : writejsonnumber(p, value);
        *p++ = '}';
        pos_ = static_cast<std::size_t>(p - buf_.data());
    }
    template <std::size_t N>
    void member(const char (&name)[N], bool value) {
        char* p = memberstart(name, 5);
        std::memcpy(p, value ? "true" : "false", 5);
        pos_ = static_cast<std::size_t>(p - buf_.data()) + (value ? 4 : 5);
    }
    template <std::size_t N>
    void member(const char (&name)[N], std::string_view text) {
        char block[16];
        if (jsonbytes::plainshort(text, block)) {
            char* p = memberstart(name, 18);
            *p++ = '"';
            std::memcpy(p, block, 16);
            p[text.size()] = '"';
            pos_ = static_cast<std::size_t>(p - buf_.data()) + text.size() + 1;
            return;
        }
        if (char mid[32]; jsonbytes::plainmid(text, mid)) {
            char* p = memberstart(name, 34);
            *p++ = '"';
            std::memcpy(p, mid, 32);
            p[text.size()] = '"';
            pos_ = static_cast<std::size_t>(p - buf_.data()) + text.size() + 1;
            return;
        }
        key(name);
        string(text);
    }

    // Bytes written since the writer began, counting those of `out` before it.
    std::size_t written() const { return out_.size() + pos_; }
    // A value written before, at written() offsets [from, from + size), again.
    void repeat(std::size_t from, std::size_t size);
    void number(double value) {
        separate();
        char* const begin = room(kJsonNumberRoom);
        char* const end = numbers_ ? numbers_->write(begin, value) : writejsonnumber(begin, value);
        pos_ += static_cast<std::size_t>(end - begin);
    }
    void integer(std::int64_t value) {
        separate();
        // Codes, counts and flags: most are one digit.
        if (value >= 0 && value < 10) {
            *room(1) = static_cast<char>('0' + value);
            ++pos_;
            return;
        }
        char* const begin = room(24);
        pos_ += static_cast<std::size_t>(std::to_chars(begin, begin + 24, value).ptr - begin);
    }
    void unsignedinteger(std::uint64_t value);
    void null() {
        separate();
        std::memcpy(room(4), "null", 4);
        pos_ += 4;
    }
    void boolean(bool value) {
        separate();
        if (value) {
            std::memcpy(room(4), "true", 4);
            pos_ += 4;
        } else {
            std::memcpy(room(5), "false", 5);
            pos_ += 5;
        }
    }

  private:
    // One flag is enough for every level: a level being opened starts empty,
    // and the level a closed one sat in holds at least that entry.
    void open(char bracket) {
        separate();
        *room(1) = bracket;
        ++pos_;
        started_ = false;
    }
    void close(char bracket) {
        *room(1) = bracket;
        ++pos_;
        started_ = true;
    }
    // The comma before an element or member that is not the first of its level.
    void separate() {
        if (afterkey_) {
            afterkey_ = false;
            return;
        }
        if (started_) {
            *room(1) = ',';
            ++pos_;
        }
        started_ = true;
    }
    // The comma a member needs and its quoted name, with `valueroom` bytes of
    // room after them; returns where the value goes.
    template <std::size_t N>
    char* memberstart(const char (&name)[N], std::size_t valueroom) {
        char* p = room(N + 3 + valueroom);
        if (started_) *p++ = ',';
        started_ = true;
        *p++ = '"';
        std::memcpy(p, name, N - 1);
        p += N - 1;
        *p++ = '"';
        *p++ = ':';
        return p;
    }
    // At least n (at most kBuffer) writable bytes at pos_.
    char* room(std::size_t n) {
        if (kBuffer - pos_ < n) flush();
        return buf_.data() + pos_;
    }
    void flush();
    void put(std::string_view bytes);

    // About a page: a few flushes per system, each a short copy.
    static constexpr std::size_t kBuffer = 4000;
    std::string& out_;
    JsonNumberCache* numbers_;
    std::array<char, kBuffer> buf_;
    std::size_t pos_ = 0;
    bool started_ = false;  // whether the level being written already holds an entry
    bool afterkey_ = false;
};

// One JSON string, quoted and escaped, appended to `out`.
void appendjsonstring(std::string& out, std::string_view text);

// A finite double as nlohmann writes it ("0.1", "3.0", "1e+20"); "null" otherwise.
void appendjsonnumber(std::string& out, double value);

}  // namespace orrinth
