#pragma once

namespace wp::app {

/// Hands the pages of the memory freed since (a left screen's pictures) back to the system,
/// where the C library keeps them otherwise (glibc returns only the top of its heap by itself),
/// so that a long game's resident memory follows what its screen draws rather than the most
/// it ever held. A walk through the heap's free lists: call it every few seconds, not a frame.
void ReturnFreedMemory();

}  // namespace wp::app
