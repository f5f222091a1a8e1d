#pragma once

#include <optional>
#include <string>

namespace velmora {

// Whole text files and directory copies. File-system failures reach the
// caller as std::filesystem::filesystem_error (or std::ios_base::failure).
class IOUtil {
public:
    IOUtil() = default;

    // The file's text as UTF-8, or "" when there is no file. A byte-order
    // mark for UTF-8, UTF-16 or UTF-32 picks the encoding and is dropped.
    static std::string GetFileText(const std::string& filePath);
    // Replaces any file there with `content` in UTF-8 without a byte-order
    // mark. With no content the new file is left empty and
    // rt::NullReferenceError is thrown.
    static void CreateTextFile(const std::string& filePath,
                               const std::optional<std::string>& content);
    // Deletes the file if there is one.
    static void DeleteFile(const std::string& filePath);
    // Copies the tree without overwriting: files already at the destination
    // are kept, "*.meta" files (any case) are skipped, copies get normal
    // permissions. A failure stops the copy; what was copied stays.
    static void CopyDirectory(const std::string& sourceDirName, const std::string& destDirName);
};

}  // namespace velmora
