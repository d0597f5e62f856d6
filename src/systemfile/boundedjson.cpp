#include "systemfile/boundedjson.h"

#include <string>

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

// A document builder (nlohmann's own, or none) behind a guard that counts every
// event and stops the parse at a bound. (nlohmann's callback parser, the usual
// way to guard, scans the parent container at every closing bracket: quadratic
// in a flat list.)
template <typename Builder>
class Guarded {
  public:
    Guarded(Builder& builder, const JsonBounds& bounds) : dom_(builder), bounds_(bounds) {}

    bool null() { return admit() && dom_.null(); }
    bool boolean(bool v) { return admit() && dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return admit() && dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return admit() && dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const std::string& s) {
        return admit() && dom_.number_float(v, s);
    }
    bool string(std::string& v) { return admit() && dom_.string(v); }
    bool binary(Json::binary_t& v) { return admit() && dom_.binary(v); }
    bool key(std::string& k) { return admit() && dom_.key(k); }

    bool start_object(std::size_t n) { return open() && dom_.start_object(n); }
    bool start_array(std::size_t n) { return open() && dom_.start_array(n); }
    bool end_object() { return close() && dom_.end_object(); }
    bool end_array() { return close() && dom_.end_array(); }

    template <class Exception>
    bool parse_error(std::size_t byte, const std::string& token, const Exception& ex) {
        return dom_.parse_error(byte, token, ex);
    }

    JsonExceeded exceeded() const { return exceeded_; }
    std::size_t events() const { return events_; }

  private:
    // An event at the current depth.
    bool admit() {
        if (depth_ > bounds_.depth) return stop(JsonExceeded::depth);
        if (++events_ > bounds_.events) return stop(JsonExceeded::events);
        return true;
    }
    bool open() {
        if (!admit()) return false;
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        return admit();
    }
    bool stop(JsonExceeded why) {
        exceeded_ = why;
        return false;
    }

    Builder& dom_;
    const JsonBounds& bounds_;
    int depth_ = 0;
    std::size_t events_ = 0;
    JsonExceeded exceeded_ = JsonExceeded::nothing;
};

template <typename Builder>
void parse(std::string_view text, Builder& builder, const JsonBounds& bounds, BoundedJson& out) {
    Guarded<Builder> guard(builder, bounds);
    Json::sax_parse(text.begin(), text.end(), &guard);
    out.exceeded = guard.exceeded();
    out.events = guard.events();
}

}  // namespace

BoundedJson parsebounded(std::string_view text, const JsonBounds& bounds) {
    BoundedJson out;
    if (text.size() > kCountFirstBytes) {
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
