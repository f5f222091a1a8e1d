#include "app/HeapPolicy.h"

#include <cstdlib>  // says whether the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velmora {

namespace {
// glibc's own starting threshold, kept from then on.
constexpr int kMapThreshold = 128 * 1024;
}  // namespace

void HeapPolicy::ReturnLargeBlocks() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMapThreshold);
#endif
}

}  // namespace velmora
