#include "runtime/values/NettleLibrary.h"

#include <stdexcept>

#include "runtime/core/SharedLibrary.h"

namespace rt {

namespace {
constexpr const char* kLibraryFile = "libnettle.so.8";
}  // namespace

std::unique_ptr<NettleLibrary> NettleLibrary::Open(const std::string& file, std::string* error) {
    std::unique_ptr<NettleLibrary> nettle(new NettleLibrary());
    if (!SharedLibrary::Bind(
            file, "Nettle", error, [&](const SharedLibrary& library, std::string& missing) {
                library.Find("nettle_md5_init", nettle->md5Init, missing);
                library.Find("nettle_md5_update", nettle->md5Update, missing);
                library.Find("nettle_md5_digest", nettle->md5Digest, missing);
                library.Find("nettle_hmac_sha256_set_key", nettle->hmacSha256SetKey, missing);
                library.Find("nettle_hmac_sha256_update", nettle->hmacSha256Update, missing);
                library.Find("nettle_hmac_sha256_digest", nettle->hmacSha256Digest, missing);
                library.Find("nettle_memeql_sec", nettle->memeqlSec, missing);
            }))
        return nullptr;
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
