/*
 * Reads and writes whole text files, deletes files and copies directory trees. Reading loads all
 * the bytes, picks a decoder by the byte-order mark and turns UTF-16 or UTF-32 into UTF-8; bytes
 * without a mark are returned unchanged. Both decoders pass each code point through one helper, so
 * malformed units become U+FFFD instead of failing the read. Creating and deleting look at a link
 * itself, not at what it points to.
 */
#include "util/IOUtil.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "runtime/core/Errors.h"
#include "runtime/values/Utf8.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

// Surrogates and values above 0x10FFFF have no valid UTF-8 form, so U+FFFD takes their place
// before the append.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = 0xFFFD;
    }
    rt::Utf8::Append(out, cp);
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    auto unit = [&](size_t i) -> uint32_t {
        auto b0 = static_cast<unsigned char>(bytes[i]),
             b1 = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0);
    };
    // Testing i + 1 against the size, rather than i against size() - 1, keeps empty input from
    // wrapping around.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        uint32_t u = unit(i);
        // A high surrogate joins the next unit only if that is a low one: D83D DE00 gives 0x10000
        // + (0x3D << 10) + 0x200 = 0x1F600. Otherwise it becomes U+FFFD alone, and the next unit
        // is decoded on its own.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, u);
    }
    // A last byte without its partner still leaves a mark in the text.
    if (bytes.size() % 2 != 0) {
        AppendUtf8(out, 0xFFFD);
    }
    return out;
}

std::string FromUtf32(std::string_view bytes, bool bigEndian) {
    std::string out;
    for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
        uint32_t cp = 0;
        for (int k = 0; k < 4; ++k) {
            // Picks the most significant byte first in either order: for little-endian, k = 0
            // reads bytes[i + 3].
            uint32_t b = static_cast<unsigned char>(bytes[i + (bigEndian ? k : 3 - k)]);
            cp = cp << 8 | b;
        }
        AppendUtf8(out, cp);
    }
    // One to three leftover bytes give a single U+FFFD.
    if (bytes.size() % 4 != 0) {
        AppendUtf8(out, 0xFFFD);
    }
    return out;
}

// Compared as the extension a dotted name ends with: ".meta" alone counts,
// though std::filesystem sees no extension in it.
bool IsMeta(const fs::path& file) {
    // The last dot decides: "a.png.META" counts, "a.meta.txt" does not.
    const std::string name = file.filename().string();
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    std::string ext = name.substr(dot);
    for (char& c : ext) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c + 32);
        }
    }
    return ext == ".meta";
}

// The file system's error for this path, from errno after a failed open.
[[noreturn]] void ThrowOpenError(const char* what, const std::string& path) {
    // A code of 0 would read as success, so a failed open that left errno unset is reported as
    // EACCES.
    const int code = errno != 0 ? errno : EACCES;
    throw fs::filesystem_error(what, fs::path(path),
                               std::error_code(code, std::generic_category()));
}

}  // namespace

std::string IOUtil::GetFileText(const std::string& filePath) {
    // A path that names no file (missing, a folder, too long to be one)
    // has no text to read.
    std::error_code code;
    const fs::file_status status = fs::status(filePath, code);
    if (code || !fs::exists(status) || fs::is_directory(status)) {
        return "";
    }
    // Cleared so that ThrowOpenError can't report an error left by an earlier call.
    errno = 0;
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        ThrowOpenError("cannot open file", filePath);
    }
    in.exceptions(std::ios::badbit);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string_view b = bytes;
    if (b.starts_with("\xEF\xBB\xBF")) {
        return std::string(b.substr(3));
    }
    // The UTF-32 marks must be tested before the UTF-16 ones, because FF FE 00 00 also starts with
    // FF FE. The explicit length 4 keeps the zero bytes, which would otherwise end the literal.
    if (b.starts_with(std::string_view("\xFF\xFE\x00\x00", 4))) {
        return FromUtf32(b.substr(4), false);
    }
    if (b.starts_with(std::string_view("\x00\x00\xFE\xFF", 4))) {
        return FromUtf32(b.substr(4), true);
    }
    if (b.starts_with("\xFF\xFE")) {
        return FromUtf16(b.substr(2), false);
    }
    if (b.starts_with("\xFE\xFF")) {
        return FromUtf16(b.substr(2), true);
    }
    return bytes;
}

void IOUtil::CreateTextFile(const std::string& filePath,
                            const std::optional<std::string>& content) {
    std::error_code code;
    // The link itself is examined, so a link to a folder passes the folder test and is then
    // removed, leaving its target alone.
    const fs::file_status status = fs::symlink_status(filePath, code);
    if (!code && fs::is_directory(status)) {
        // Only a file is replaced: a folder there, empty or not, stays.
        throw fs::filesystem_error("cannot create file: a folder is there", fs::path(filePath),
                                   std::make_error_code(std::errc::is_a_directory));
    }
    if (!code && fs::exists(status)) {
        // Removing first makes the open below create a new file instead of writing through a link
        // into its target.
        fs::remove(filePath);
    }
    errno = 0;
    std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
    if (!out) {
        ThrowOpenError("cannot create file", filePath);
    }
    // Tested only after the open, so by now the old file has already been replaced by an empty
    // one.
    if (!content) {
        throw rt::NullReferenceError();  // the stream closes the empty file
    }
    out.exceptions(std::ios::badbit | std::ios::failbit);
    out.write(content->data(), static_cast<std::streamsize>(content->size()));
}

// Removes regular files and links, even dangling ones; a folder or a missing path is passed over
// without an error.
void IOUtil::DeleteFile(const std::string& filePath) {
    std::error_code code;
    const fs::file_status status = fs::symlink_status(filePath, code);
    if (!code && (fs::is_regular_file(status) || fs::is_symlink(status))) {
        fs::remove(filePath);
    }
}

void IOUtil::CopyDirectory(const std::string& sourceDirName, const std::string& destDirName) {
    if (!fs::is_directory(sourceDirName)) {
        throw fs::filesystem_error("source directory not found", fs::path(sourceDirName),
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    }
    // Only a destination made here takes the source folder's permissions; an existing one keeps
    // its own.
    if (!fs::exists(destDirName)) {
        fs::create_directories(destDirName);
        fs::permissions(destDirName, fs::status(sourceDirName).permissions());
    }
    std::string dest = destDirName;
    if (!dest.ends_with('/')) {
        dest += '/';
    }
    // The files of this folder first, then its subfolders.
    std::vector<fs::path> folders;
    // Subfolders are collected and copied after the loop, so the recursion starts once this
    // folder's files are done.
    for (const fs::directory_entry& entry : fs::directory_iterator(sourceDirName)) {
        const fs::path name = entry.path().filename();
        if (entry.is_directory()) {
            folders.push_back(entry.path());
            continue;
        }
        const fs::path target = dest + name.string();
        // Only a file of that name is kept; a folder in its place makes the
        // copy fail, and the caller hears of it.
        if ((fs::exists(target) && !fs::is_directory(target)) || IsMeta(name)) {
            continue;
        }
        fs::copy_file(entry.path(), target);
        // Replaces the mode taken from the source with rw-r--r--, so a copy of a read-only file
        // can be written by its owner.
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write |
                                    fs::perms::group_read | fs::perms::others_read);
    }
    for (const fs::path& folder : folders) {
        CopyDirectory(folder.string(), dest + folder.filename().string());
    }
}

}  // namespace velmora
