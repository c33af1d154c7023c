// Opens the layer's exports. The layer is built with hidden visibility; a
// header that declares what host, plug-in or the layer's tests call includes
// this file first and exportsend.h last (neither has an include guard).
// What only the layer's own files declare stays inside the library.
#if defined(__ELF__)
#pragma GCC visibility push(default)
#endif
