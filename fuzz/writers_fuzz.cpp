// Arbitrary star names and box texts through the combined text and the writers:
// nothing may crash, the RTF stays 7-bit with balanced groups, and reading it
// back gives the text as a reader would show it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "readout/fillup.h"
#include "readout/plaintext.h"
#include "readout/rtf.h"
#include "core/utf8.h"
#include "rtfread.h"
#include "systemfile/systemjson.h"

namespace {

// The text after invalid UTF-8 became U+FFFD and every line break became CR LF.
std::string expected(std::string_view text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '\r' || c == '\n') {
            pos += (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
            out += "\r\n";
        } else {
            orrinth::appendutf8(out, orrinth::nextcodepoint(text, pos));
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orrinth;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Ten texts separated by NUL bytes: the two of the stellar box and four label/box pairs.
    ResultsTexts texts;
    std::string* fields[10] = {
        &texts.label1,   &texts.systemdetails, &texts.labels[0], &texts.boxes[0],  &texts.labels[1],
        &texts.boxes[1], &texts.labels[2],     &texts.boxes[2],  &texts.labels[3], &texts.boxes[3]};
    std::size_t start = 0;
    for (std::string* field : fields) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        if (start < input.size()) *field = std::string(input.substr(start, end - start));
        start = end + 1;
    }
    const std::string combined = combinedtext(texts);
    const std::string plain = plaintextdocument(combined);
    const std::string rtf = rtfdocument(combined);
    const std::string_view header = rtfheader();
    const std::string_view footer = rtffooter();
    if (rtf.compare(0, header.size(), header) != 0) __builtin_trap();
    if (rtf.size() < header.size() + footer.size()) __builtin_trap();
    const std::string_view body(rtf.data() + header.size(),
                                rtf.size() - header.size() - footer.size());
    std::string readback;
    if (!fuzz::readbody(body, readback)) __builtin_trap();
    if (readback != expected(combined)) __builtin_trap();
    if (jsonline(nlohmann::ordered_json(combined)).empty()) __builtin_trap();
    (void)plain;
    return 0;
}
