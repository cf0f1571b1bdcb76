// Compiled into every program; it does something only under AddressSanitizer.
#ifdef __SANITIZE_ADDRESS__

/// GCC 12's leak checker guesses the bounds of a loaded library's thread-local storage, and now and then crashes on
/// the Java VM's or the graphics driver's.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// A graphics driver that is unloaded takes its globals along, and the leak checker then reports all that they pointed
/// to, with no names to suppress it by. So nothing is unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

#endif
