// Linked into every program of the sanitizer build.

/// The desktop bus keeps what it allocates at start-up for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

/// An unloaded graphics driver takes its globals along, and all that they point at would count as leaked.
extern "C" int dlclose(void*) {
    return 0;
}

/// Following the graphics driver's dynamic thread-local blocks goes wrong with this C library: the leak check reads a
/// block at a bogus address and dies, depending only on how the memory happens to lie. Those blocks hold no roots that
/// the game needs.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
