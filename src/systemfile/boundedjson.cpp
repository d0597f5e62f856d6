#include "systemfile/boundedjson.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orrinth {

namespace {

using Json = nlohmann::json;

// A text larger than any saved system is counted before anything is built: one
// past a bound is refused without first filling memory with its values (a
// million empty objects take a hundred megabytes as a document).
constexpr std::size_t kCountFirstBytes = std::size_t{1} << 20;

// Takes every event and keeps nothing: the counting pass.
struct NoDocument {
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const std::string&) { return true; }
    bool string(std::string&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool key(std::string&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_object() { return true; }
    bool end_array() { return true; }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& ex) {
        throw ex;
    }
};

using Document = nlohmann::detail::json_sax_dom_parser<Json>;

// The first bound a text goes past, if any: one pass over its bytes.
JsonExceeded overrun(const std::string& text, const TextBounds& bounds) {
    if (text.size() > bounds.bytes) return JsonExceeded::textbytes;
    std::size_t lines = 1;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         end = text.find('\n', start)) {
        if (end - start > bounds.linebytes) return JsonExceeded::linebytes;
        if (++lines > bounds.lines) return JsonExceeded::textlines;
        start = end + 1;
    }
    return text.size() - start > bounds.linebytes ? JsonExceeded::linebytes : JsonExceeded::nothing;
}

std::size_t written(std::string_view text) {
    StringRun run;
    run.feed(text);
    return run.longest();
}

const ListBound* listbound(const JsonBounds& bounds, std::string_view key) {
    for (const ListBound& list : bounds.lists)
        if (list.key == key) return &list;
    return nullptr;
}

// A document builder (nlohmann's own, or none) behind a guard that counts every
// event and stops the parse at a bound. (nlohmann's callback parser, the usual
// way to guard, scans the parent container at every closing bracket: quadratic
// in a flat list.)
template <typename Builder>
class Guarded {
  public:
    Guarded(Builder& builder, const JsonBounds& bounds) : dom_(builder), bounds_(bounds) {}

    bool null() { return value() && dom_.null(); }
    bool boolean(bool v) { return value() && dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return value() && dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return value() && dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const std::string& s) {
        return value() && dom_.number_float(v, s);
    }
    bool string(std::string& v) { return value() && text(v) && dom_.string(v); }
    bool binary(Json::binary_t& v) { return value() && dom_.binary(v); }
    bool key(std::string& k) {
        if (!admit() || !text(k)) return false;
        key_.assign(k);
        return dom_.key(k);
    }

    bool start_object(std::size_t n) { return open(false) && dom_.start_object(n); }
    bool start_array(std::size_t n) { return open(true) && dom_.start_array(n); }
    bool end_object() { return close() && dom_.end_object(); }
    bool end_array() { return close() && dom_.end_array(); }

    template <class Exception>
    bool parse_error(std::size_t byte, const std::string& token, const Exception& ex) {
        return dom_.parse_error(byte, token, ex);
    }

    void report(BoundedJson& out) const {
        out.exceeded = exceeded_;
        out.events = events_;
        switch (exceeded_) {
            case JsonExceeded::list:
                out.key = open_.back().key;
                out.list = open_.back().bound;
                break;
            case JsonExceeded::textbytes:
            case JsonExceeded::textlines:
            case JsonExceeded::linebytes:
                out.key = where();
                break;
            default:
                break;
        }
    }

  private:
    // A container open around the values that follow.
    struct Open {
        bool list = false;
        std::size_t entries = 0;
        std::size_t most = kUnbounded;
        std::string key;
        const ListBound* bound = nullptr;
    };

    // An event at the current depth.
    bool admit() {
        if (open_.size() > static_cast<std::size_t>(bounds_.depth))
            return stop(JsonExceeded::depth);
        if (++events_ > bounds_.events) return stop(JsonExceeded::events);
        return true;
    }
    // A value, which in a list is one more entry.
    bool value() {
        if (!admit()) return false;
        if (open_.empty() || !open_.back().list) return true;
        Open& list = open_.back();
        return ++list.entries <= list.most || stop(JsonExceeded::list);
    }
    bool text(const std::string& v) {
        const JsonExceeded over = overrun(v, bounds_.texts);
        return over == JsonExceeded::nothing || stop(over);
    }
    bool open(bool list) {
        if (!value()) return false;
        Open opened;
        opened.list = list;
        if (list) {
            opened.key = where();
            opened.bound = inlist() ? nullptr : listbound(bounds_, opened.key);
            opened.most = opened.bound ? opened.bound->entries : bounds_.otherlists;
        }
        open_.push_back(std::move(opened));
        return true;
    }
    bool close() {
        open_.pop_back();
        return admit();
    }
    bool stop(JsonExceeded why) {
        exceeded_ = why;
        return false;
    }

    bool inlist() const { return !open_.empty() && open_.back().list; }
    // The key a value is under: its member's, or its list's.
    std::string where() const {
        if (open_.empty()) return {};
        return open_.back().list ? open_.back().key : key_;
    }

    Builder& dom_;
    const JsonBounds& bounds_;
    std::vector<Open> open_;
    std::string key_;
    std::size_t events_ = 0;
    JsonExceeded exceeded_ = JsonExceeded::nothing;
};

template <typename Builder>
void parse(std::string_view text, Builder& builder, const JsonBounds& bounds, BoundedJson& out) {
    Guarded<Builder> guard(builder, bounds);
    Json::sax_parse(text.begin(), text.end(), &guard);
    guard.report(out);
}

}  // namespace

void StringRun::feed(std::string_view piece) {
    std::size_t start = 0;  // where the open string's bytes begin in this piece
    for (std::size_t at = piece.find('"'); at != std::string_view::npos;
         at = piece.find('"', at + 1)) {
        std::size_t slashes = 0;
        while (slashes < at && piece[at - 1 - slashes] == '\\') ++slashes;
        if (slashes == at) slashes += slashes_;
        if (slashes % 2 == 1) continue;  // a quote inside the string
        if (open_) {
            longest_ = std::max(longest_, run_ + (at - start));
        } else {
            run_ = 0;
            start = at + 1;
        }
        open_ = !open_;
    }
    if (open_) {
        run_ += piece.size() - start;
        longest_ = std::max(longest_, run_);
    }
    const std::size_t last = piece.find_last_not_of('\\');
    const std::size_t trailing =
        last == std::string_view::npos ? piece.size() : piece.size() - last - 1;
    slashes_ = trailing == piece.size() ? slashes_ + trailing : trailing;
}

BoundedJson parsebounded(std::string_view text, const JsonBounds& bounds) {
    BoundedJson out;
    if (text.size() > kCountFirstBytes) {
        // Tens of megabytes in one text are refused before the parse reads them.
        if (bounds.texts.bytes < kUnbounded / 6 && written(text) > 6 * bounds.texts.bytes) {
            out.exceeded = JsonExceeded::textbytes;
            return out;
        }
        NoDocument counter;
        parse(text, counter, bounds, out);
        if (out.exceeded != JsonExceeded::nothing) return out;
    }
    Document document(out.value);
    parse(text, document, bounds, out);
    if (out.exceeded != JsonExceeded::nothing) out.value = nullptr;
    return out;
}

}  // namespace orrinth
