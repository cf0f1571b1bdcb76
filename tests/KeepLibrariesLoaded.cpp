// A graphics driver that is unloaded takes its globals along, and the leak checker then reports all that they pointed
// to, with no names to suppress it by. So sanitized programs unload nothing.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif
