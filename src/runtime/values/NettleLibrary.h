#pragma once

#include <nettle/hmac.h>
#include <nettle/md5.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace rt {

// Nettle, loaded when a digest is first asked for instead of at start: the
// connection screen computes none. Calls go through the functions below.
class NettleLibrary {
public:
    // The process's library, loaded once, from any thread; null with the
    // reason when it cannot be loaded.
    static const NettleLibrary* Get(std::string* error = nullptr);
    // As Get, but throws std::runtime_error with the reason.
    static const NettleLibrary& Required();
    // Loads the library from `file` (a name the dynamic loader finds);
    // null with the reason when it is missing or lacks a function.
    static std::unique_ptr<NettleLibrary> Open(const std::string& file, std::string* error);

    void (*md5Init)(md5_ctx*);
    void (*md5Update)(md5_ctx*, size_t, const uint8_t*);
    void (*md5Digest)(md5_ctx*, size_t, uint8_t*);
    void (*hmacSha256SetKey)(hmac_sha256_ctx*, size_t, const uint8_t*);
    void (*hmacSha256Update)(hmac_sha256_ctx*, size_t, const uint8_t*);
    void (*hmacSha256Digest)(hmac_sha256_ctx*, size_t, uint8_t*);
    // Compares in time that does not depend on where the bytes differ.
    int (*memeqlSec)(const void*, const void*, size_t);

    NettleLibrary(const NettleLibrary&) = delete;
    NettleLibrary& operator=(const NettleLibrary&) = delete;

private:
    NettleLibrary() = default;
};

}  // namespace rt
