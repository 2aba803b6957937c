// Gives the pages of freed heap memory back to the system. The C library keeps them for reuse,
// so after a one-time load (a soundfont, the pictures of a new window size) the game would
// otherwise go on holding megabytes it no longer uses.
#pragma once

namespace tavuri {

void ReturnFreedMemory();

} // namespace tavuri
