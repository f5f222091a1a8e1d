#include "runtime/values/NettleLibrary.h"

#include <optional>
#include <stdexcept>

#include "runtime/core/SharedLibrary.h"

namespace rt {

namespace {
constexpr const char* kLibraryFile = "libnettle.so.8";
}  // namespace

std::unique_ptr<NettleLibrary> NettleLibrary::Open(const std::string& file, std::string* error) {
    std::string why;
    std::optional<SharedLibrary> handle = SharedLibrary::Open(file, why);
    if (!handle) {
        if (error)
            *error = "Nettle could not be loaded: " + why;
        return nullptr;
    }
    std::unique_ptr<NettleLibrary> nettle(new NettleLibrary());
    std::string missing;
    handle->Find("nettle_md5_init", nettle->md5Init, missing);
    handle->Find("nettle_md5_update", nettle->md5Update, missing);
    handle->Find("nettle_md5_digest", nettle->md5Digest, missing);
    handle->Find("nettle_hmac_sha256_set_key", nettle->hmacSha256SetKey, missing);
    handle->Find("nettle_hmac_sha256_update", nettle->hmacSha256Update, missing);
    handle->Find("nettle_hmac_sha256_digest", nettle->hmacSha256Digest, missing);
    handle->Find("nettle_memeql_sec", nettle->memeqlSec, missing);
    if (!missing.empty()) {
        handle->Close();
        if (error)
            *error = "Nettle could not be loaded: " + file + " has no " + missing;
        return nullptr;
    }
    return nettle;
}

const NettleLibrary* NettleLibrary::Get(std::string* error) {
    // Never destroyed, so that a digest in a static's destructor still works.
    static auto* failure = new std::string;
    static const NettleLibrary* library = Open(kLibraryFile, failure).release();
    if (!library && error)
        *error = *failure;
    return library;
}

const NettleLibrary& NettleLibrary::Required() {
    std::string error;
    const NettleLibrary* library = Get(&error);
    if (!library)
        throw std::runtime_error(error);
    return *library;
}

}  // namespace rt
