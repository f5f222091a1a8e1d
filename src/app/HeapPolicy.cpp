#include "app/HeapPolicy.h"

#include <cstdlib>  // says whether the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velmora {

namespace {
// glibc's own starting thresholds, kept from then on.
constexpr int kMapThreshold = 128 * 1024;
constexpr int kTrimThreshold = 128 * 1024;
// Above any block a picture needs: a window's picture is a few megabytes.
constexpr int kKeepThreshold = 16 * 1024 * 1024;
}  // namespace

void HeapPolicy::ReturnLargeBlocks() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMapThreshold);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
#endif
}

void HeapPolicy::KeepLargeBlocks() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kKeepThreshold);
    mallopt(M_TRIM_THRESHOLD, kKeepThreshold);
#endif
}

void HeapPolicy::GiveBackFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace velmora
