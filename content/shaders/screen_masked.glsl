#define MASKED
#include "screen"
