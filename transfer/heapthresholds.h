// How the process's allocator treats the large blocks Qt's HTTP layer allocates for a body.
#pragma once

// Keeps freed transfer blocks in the heap for the next piece of a body instead of handing them back
// to the kernel. Call once at the start of a program that downloads, before any transfer.
void keepTransferBlocksInHeap();
