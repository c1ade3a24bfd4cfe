#include "heapthresholds.h"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

// Qt's HTTP layer allocates a fresh block of up to several MiB for every piece of a body. With
// glibc's sliding thresholds most of them are mapped, or trimmed from the heap, on release and
// faulted in anew: some 40,000 page faults per GiB, which made a download 1.5 times slower than
// curl. Fixed thresholds keep that memory in the heap for the next piece; glibc's own upper
// limits (32 MiB for mapping, twice that for trimming) bound what is held back.
void keepTransferBlocksInHeap()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}
