#pragma once

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

namespace velmora {

// The file a run's trace goes to, which remembers the first reason a write
// failed (a full disk, most often), so that the run can end saying it.
class TraceFile : public std::streambuf {
public:
    // Creates or empties the file; null with the reason when it cannot.
    // `append` keeps what an earlier run of the same session wrote.
    static std::unique_ptr<TraceFile> Open(const std::string& path, bool append,
                                           std::string* error);
    ~TraceFile() override;
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    std::ostream& Stream() { return m_stream; }
    // Writes what is held and closes the file; false, with a message naming
    // the file and the reason, when any of the trace could not be written.
    bool Finish(std::string* error);
    // The reason of the first failed write so far; empty while none failed.
    const std::string& Failure() const { return m_failure; }
    const std::string& Path() const { return m_path; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int sync() override;

private:
    TraceFile(int fd, std::string path);
    bool Drain();

    int m_fd = -1;
    std::string m_path;
    std::string m_held;
    std::string m_failure;
    std::ostream m_stream{this};
};

}  // namespace velmora
