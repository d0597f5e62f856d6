/*
 * Builds the sinks a run writes to and the messages for when they fail. The output stream is
 * wrapped so that the errno of its first failed write or flush is kept for finish(). A file output
 * from files/fileoutput.h is wrapped so that its WriteFailure becomes a message naming the path as
 * the user gave it. The locked folder of a many-file run is refused with status 1 when it cannot
 * be opened, or with status 2 when it already holds files and intoexisting was not given.
 */
#include "cli/outputsinks.h"

#include <cerrno>
#include <cstring>

#include "cli/markdownoptions.h"
#include "cli/quote.h"
#include "files/fileoutput.h"

namespace orrinth {

namespace {

constexpr std::size_t kShownPath = 40;  // characters of a folder quoted back

class StreamSink final : public OutputSink {
  public:
    StreamSink(std::ostream& out, bool terminal) : out_(out), terminal_(terminal) {}
    void write(std::string_view bytes) override {
        if (!out_.good()) return;
        errno = 0;  // so a failure's errno is the write's own
        out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out_.good()) errno_ = errno;
    }
    bool ok() const override { return out_.good(); }
    // The stream is flushed only while it is still good, so the recorded errno stays that of the
    // first failure. The reason is appended only when a nonzero errno was recorded.
    bool finish(std::string& error) override {
        if (out_.good()) {
            errno = 0;
            out_.flush();
            if (!out_.good()) errno_ = errno;
        }
        if (out_.good()) return true;
        error = "cannot write the standard output";
        if (errno_ != 0) error += std::string(": ") + std::strerror(errno_);
        return false;
    }
    bool terminal() const override { return terminal_; }

  private:
    std::ostream& out_;
    bool terminal_;
    int errno_ = 0;
};

// Every call goes straight to the FileOutput; finish() only turns its WriteFailure into a one-line
// message naming shown_.
class FileSink final : public OutputSink {
  public:
    FileSink(std::unique_ptr<FileOutput> file, std::string shown)
        : file_(std::move(file)), shown_(std::move(shown)) {}
    void write(std::string_view bytes) override { file_->write(bytes); }
    bool ok() const override { return file_->ok(); }
    bool finish(std::string& error) override {
        WriteFailure failure;
        if (file_->finish(failure)) return true;
        error = cannotwrite(shown_, failure);
        return false;
    }
    bool terminal() const override { return file_->terminal(); }

  private:
    std::unique_ptr<FileOutput> file_;
    std::string shown_;  // the path as the user gave it
};

}  // namespace

// For example, the path out/a.json gives "cannot write 'out/a.json': " followed by
// reasonof(failure).
std::string cannotwrite(const std::string& path, const WriteFailure& failure) {
    return "cannot write " + quoted(path) + ": " + reasonof(failure);
}

std::unique_ptr<OutputSink> streamsink(std::ostream& out, bool terminal) {
    return std::make_unique<StreamSink>(out, terminal);
}

// The sink keeps `path` as given, so a failure found later in finish() names the same text as a
// failure here.
std::unique_ptr<OutputSink> filesink(const std::string& path, LeftoverSweep& sweep,
                                     std::string& error) {
    WriteFailure failure;
    std::unique_ptr<FileOutput> file = openoutput(path, sweep, failure);
    if (!file) {
        error = cannotwrite(path, failure);
        return nullptr;
    }
    return std::make_unique<FileSink>(std::move(file), path);
}

}  // namespace orrinth

namespace orrinth {

std::unique_ptr<OutputFolder> outputfolder(const std::string& path, bool intoexisting,
                                           MissingFolder missing, std::string_view what,
                                           LeftoverSweep& sweep, FolderRefusal& refusal) {
    WriteFailure failure;
    std::unique_ptr<OutputFolder> folder = openfolder(path, missing, sweep, failure);
    if (!folder) {
        refusal = {1, cannotwrite(foldername(path), failure)};
        return nullptr;
    }
    // The test runs on the folder already opened, so what it sees is what the writes will meet.
    // With intoexisting set, holdsfiles() is never called. The folder's path is cut to 40
    // characters so the message stays one line.
    if (!intoexisting && folder->holdsfiles()) {
        refusal = {2, "--output folder " + quoted(folder->path(), kShownPath) +
                          " is not empty: add --into-existing to write " + std::string(what) +
                          " into it"};
        return nullptr;
    }
    return folder;
}

}  // namespace orrinth
