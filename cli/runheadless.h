// The headless mode as a whole: the downloads of a command line, told on the terminal, ended by their
// exit status.
#pragma once

#include "commandline/options.h"

namespace Net {
class Network;
}

class Terminal;

// Runs the event loop of the QCoreApplication already made until every address was tried or the
// program was interrupted; returns the exit status.
int runHeadless(const CommandLine &line, Net::Network &network, Terminal &terminal);
