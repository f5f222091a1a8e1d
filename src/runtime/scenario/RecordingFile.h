#pragma once

#include <string>
#include <string_view>

namespace rt {

// A text file written a whole line at a time, each line handed to the
// system in one write as it comes, so that a process that dies keeps every
// line it wrote before and no part of the next one. Made empty on opening.
class RecordingFile {
public:
    RecordingFile() = default;
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;
    ~RecordingFile();

    // False with the reason in `error`; a file open before is closed first.
    bool Open(const std::string& path, std::string* error);
    bool IsOpen() const { return m_fd >= 0; }
    const std::string& Path() const { return m_path; }
    // The line and its line end; false with the reason in `error` (the
    // file stays open: the caller decides).
    bool WriteLine(std::string_view line, std::string* error);
    void Close();

private:
    int m_fd = -1;
    std::string m_path;
};

}  // namespace rt
