// rootscan-cli --check FILE --method ID [--equation TEXT] [--separator C] [--json] -- TOLERANCE.
#pragma once

#include "cli/command_line.h"

namespace rootscan {

// Writes the check to standard output, an input message or an error to standard error;
// returns the exit status: 0 a checked table, 1 an input message (a line that is no row, a
// tolerance that is no positive number), 2 an error (FILE or TEXT cannot be read).
int RunCheckCommand(const CommandLine& commandLine, char separator);

}  // namespace rootscan
