// Linked into every program of the sanitizer build.

/// The desktop bus keeps what it allocates at start-up for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

/// An unloaded graphics driver takes its globals along, and all that they point at would count as leaked.
extern "C" int dlclose(void*) {
    return 0;
}
