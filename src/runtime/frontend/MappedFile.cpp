/*
 * Opens, checks and maps a file within the constructor, keeps only the address and size, and
 * unmaps them in the destructor.
 */
#include "runtime/frontend/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace rt {

MappedFile::MappedFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot read the file " + path + ": " + std::strerror(errno));
    struct stat info {};
    // mmap refuses a length of zero, so an empty file has to be turned away before the mapping.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) {
        ::close(fd);
        throw std::runtime_error("the file " + path + " is empty or not a regular file");
    }
    void* data = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    // The close may overwrite errno, so mmap's reason is kept for the message. The mapping stays
    // valid without the descriptor.
    int mapError = errno;
    ::close(fd);
    if (data == MAP_FAILED)
        throw std::runtime_error("cannot map the file " + path + ": " + std::strerror(mapError));
    m_data = static_cast<unsigned char*>(data);
    m_size = static_cast<size_t>(info.st_size);
}

void MappedFile::Release() const {
    // Only advice: pages that stay resident are still right.
    ::madvise(m_data, m_size, MADV_DONTNEED);
}

MappedFile::~MappedFile() {
    ::munmap(m_data, m_size);
}

}  // namespace rt
