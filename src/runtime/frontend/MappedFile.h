#pragma once

#include <cstddef>
#include <string>

namespace rt {

// A file mapped read-only into memory: its pages are read from disk only
// when touched, and they count as the file's, not as the process's own
// memory, so a large font of which a few glyphs are used costs little.
class MappedFile {
public:
    // Throws std::runtime_error when the file cannot be opened, is empty or
    // cannot be mapped.
    explicit MappedFile(const std::string& path);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    const unsigned char* Data() const { return m_data; }
    size_t Size() const { return m_size; }
    // Lets go of the pages read so far; touched again, they are read again
    // (from the page cache, as a rule). The contents never change.
    void Release() const;

private:
    unsigned char* m_data = nullptr;
    size_t m_size = 0;
};

}  // namespace rt
