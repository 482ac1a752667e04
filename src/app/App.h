#pragma once

// The `homestead` command: parses the command line and runs the game or a store command.
int RunHomestead(int argc, char** argv);
