#include "platform/gl/DriverLeakSuppressions.h"
