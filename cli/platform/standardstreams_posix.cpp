#include "cli/platform/standardstreams.h"

void writeStandardStreamsAsIs() {}
