#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few tables until the program ends. Were it unloaded first, they would look like leaks.
extern "C" int dlclose(void*) { return 0; }
#endif
