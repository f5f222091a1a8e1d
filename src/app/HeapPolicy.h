#pragma once

namespace velmora {

// How the C library's allocator gives memory back, set once as the process
// starts.
class HeapPolicy {
public:
    // Large blocks (decoded images, pictures) are mapped on their own and
    // returned to the system when freed. By default glibc raises that
    // threshold to the largest block freed so far, so that every later block
    // of that size comes from the heap and its pages stay resident after it
    // is freed: the first picture left half a megabyte of them behind.
    static void ReturnLargeBlocks();
    // Until ReturnLargeBlocks: blocks of any size come from the heap, and
    // what is freed stays there for the next ones.
    static void KeepLargeBlocks();
    // Gives the system back every whole page the heap holds free.
    static void GiveBackFreePages();
};

}  // namespace velmora
