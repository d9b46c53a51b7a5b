/// Takes the place of the system's. Were the graphics driver unloaded when a window closes, the
/// leak check would report everything that the driver's globals still pointed to.
extern "C" int dlclose(void*) { return 0; }
