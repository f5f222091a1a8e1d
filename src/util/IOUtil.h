#pragma once

#include <optional>
#include <string>

namespace velmora {

// Whole text files and directory copies. File-system failures reach the
// caller as std::filesystem::filesystem_error (or std::ios_base::failure).
class IOUtil {
public:
    IOUtil() = default;

    // The file's text as UTF-8, or "" when no file is there (nothing, a
    // folder, or a path too long to name one). A byte-order mark for UTF-8,
    // UTF-16 or UTF-32 picks the encoding and is dropped.
    static std::string GetFileText(const std::string& filePath);
    // Replaces any file there with `content` in UTF-8 without a byte-order
    // mark; a folder there is left alone and the call fails. With no
    // content the new file is left empty and rt::NullReferenceError is
    // thrown.
    static void CreateTextFile(const std::string& filePath,
                               const std::optional<std::string>& content);
    // Deletes the file if there is one.
    static void DeleteFile(const std::string& filePath);
    // Copies the tree without overwriting: files already at the destination
    // are kept, "*.meta" files (any case, ".meta" itself too) are skipped,
    // copies get normal permissions. The destination's missing parents are
    // made; a folder's files are copied before its subfolders. A failure
    // stops the copy; what was copied stays.
    static void CopyDirectory(const std::string& sourceDirName, const std::string& destDirName);
};

}  // namespace velmora
