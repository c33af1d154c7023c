// Closes the layer's exports opened by exportsbegin.h.
#if defined(__ELF__)
#pragma GCC visibility pop
#endif
