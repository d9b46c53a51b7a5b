/// The graphics driver is unloaded when the window closes, and what its globals pointed to then
/// looks leaked. None of our own code is ever in an unloaded module.
extern "C" const char* __lsan_default_suppressions() { return "leak:<unknown module>\n"; }
